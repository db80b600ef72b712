#pragma once

#include <QFrame>

// A decorative rule or frame; it takes no clicks of its own.
class TBevel : public QFrame {
    Q_OBJECT
  public:
    explicit TBevel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
