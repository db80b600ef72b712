#include "platform/Hints.h"

#include <QApplication>
#include <QWidget>

namespace {

bool IsHint(const QObject* o) {
    return o->isWidgetType() && static_cast<const QWidget*>(o)->windowType() == Qt::ToolTip;
}

// On the widget before its native window exists (a hint is polished as it is
// made): the flag set on a window already made would be lost when the X11
// platform makes it again at the first show, as it does for every hint whose
// flags lack staying on top, which it adds to hints itself.
void PassClicks(QWidget& hint) {
    hint.overrideWindowFlags(hint.windowFlags() | Qt::WindowStaysOnTopHint |
                             Qt::WindowTransparentForInput);
}

class THintFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish && IsHint(o)) {
            PassClicks(*static_cast<QWidget*>(o));
        }
        return false;
    }
};

} // namespace

void LetClicksThroughHints(QApplication& app) {
    app.installEventFilter(new THintFilter(&app));
}
