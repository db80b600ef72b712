#pragma once

#include "platform/Control.h"

#include <QAbstractButton>

// A push button with a glyph beside, above or below its caption, in the
// class library's 3-D look. Tab gives it the focus (a click never does), and
// Space or Return then press it as a click would.
class TSpeedButton : public TControlOf<QAbstractButton> {
    Q_OBJECT
  public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    bool Hovered = false;
};
