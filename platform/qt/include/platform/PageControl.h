#pragma once

#include "platform/core/PageStop.h"

#include <QWidget>

class TForm;

// The page as a control for the keyboard and assistive technology: a Tab stop
// over the form's page, under every panel, that passes the mouse on to the
// form. With the focus it shows the focus mark and the crosshair, both in its
// own paint, never in the page image; the arrows move the crosshair (Shift:
// ten pixels), and Space or Return flood-erases there as a click does.
class TPageControl : public QWidget, public TPageStop {
    Q_OBJECT
  public:
    explicit TPageControl(TForm* form);

  signals:
    void pressed();

  protected:
    void Place(const TRect& page) override;
    void CrossLeaves() override { UpdateCross(); }
    void CrossShown() override { UpdateCross(); }
    void Pressed(TPoint at) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void UpdateCross();
    [[nodiscard]] QRect CrossArea() const;

    TForm* Form;
};
