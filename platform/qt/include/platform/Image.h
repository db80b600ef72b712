#pragma once

#include <QLabel>

// A picture from the resources, drawn at the control's size.
class TImage : public QLabel {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
