#pragma once

#include <QAbstractButton>

// A push button with a glyph beside, above or below its caption, in the
// class library's 3-D look. It takes no keyboard focus.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    virtual void PaintFocus(QPainter& /*p*/) {}

  private:
    bool Hovered = false;
};
