#pragma once

#include <QLabel>
#include <QTimer>

// The message line: one short sentence over the page's bottom edge for a few
// seconds. A child window of its own, so it is never part of the page image
// nor of a recording; assistive technology has it as an alert, told when it
// shows, which screen readers speak. Its last text stays once it hides.
class TMessageLine final : public QLabel {
    Q_OBJECT
  public:
    explicit TMessageLine(QWidget* parent);

    // Shows `text` along the bottom edge of `page` (client pixels).
    void Show(const QString& text, const QRect& page);

  private:
    QTimer HideLater;
};
