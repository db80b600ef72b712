/*
 * Writes timestamped lines about windows, mouse buttons, clicks and painting to stderr when the
 * environment asks for it. A single tracer object gets its input as the application's event
 * filter, from signals connected by name and from one event posted to itself; the helpers turn
 * each into words, and TraceMark prints them. TraceWindowEvents has to run before TraceControls,
 * which connects nothing while there is no tracer.
 */
#include "platform/Trace.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Only the exact value "1" turns tracing on; an unset variable, "true" or "01" leaves it off.
bool ReadTracing() {
    const char* value = std::getenv("LUMIGRAM_TRACE");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

QByteArray NameOf(const QObject* o) {
    return o->objectName().isEmpty() ? QByteArray(o->metaObject()->className())
                                     : o->objectName().toUtf8();
}

void Mark(const QObject* o, const QByteArray& what) {
    // The joined bytes are a temporary that lives until the call ends, so TraceMark may use the
    // pointer but not keep it.
    TraceMark((NameOf(o) + ' ' + what).constData());
}

// The caller must have checked the type with IsMouseButton, as the cast is unchecked. A double
// click counts as a press with a suffix: the left button at (12.6, 40.2) gives "press 1 at 13,40
// (double)".
QByteArray MouseWords(const QEvent* e) {
    const auto* m = static_cast<const QMouseEvent*>(e);
    const char* kind = e->type() == QEvent::MouseButtonRelease ? "release" : "press";
    const QPoint at = m->position().toPoint();
    return QByteArray(kind) + ' ' + QByteArray::number(static_cast<int>(m->button())) + " at " +
           QByteArray::number(at.x()) + ',' + QByteArray::number(at.y()) +
           (e->type() == QEvent::MouseButtonDblClick ? " (double)" : "");
}

bool IsMouseButton(const QEvent* e) {
    const QEvent::Type t = e->type();
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick;
}

QByteArray SurfaceWords(const QWindow* w, const QEvent* e) {
    const auto* s = static_cast<const QPlatformSurfaceEvent*>(e);
    if (s->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
        // winId() can itself create a native window, so it is asked only once one is reported as
        // created.
        return "native window 0x" + QByteArray::number(static_cast<qulonglong>(w->winId()), 16) +
               " created";
    }
    return "native window about to be destroyed";
}

void TraceWindow(const QWindow* w, const QEvent* e) {
    switch (e->type()) {
    case QEvent::PlatformSurface:
        Mark(w, SurfaceWords(w, e));
        break;
    case QEvent::Expose:
        Mark(w, w->isExposed() ? "exposed" : "unexposed");
        break;
    default:
        break;
    }
}

QByteArray SizeWords(const QWidget* w) {
    return "resized to " + QByteArray::number(w->width()) + 'x' + QByteArray::number(w->height());
}

QByteArray StateWords(const QWidget* w) {
    const Qt::WindowStates s = w->windowState();
    // The flags can combine, as in "state minimized maximized"; "normal" needs all of them clear.
    return QByteArray("state") + (s.testFlag(Qt::WindowMinimized) ? " minimized" : "") +
           (s.testFlag(Qt::WindowMaximized) ? " maximized" : "") +
           (s.testFlag(Qt::WindowFullScreen) ? " full screen" : "") +
           (s == Qt::WindowNoState ? " normal" : "");
}

const char* FixedWords(QEvent::Type type) {
    switch (type) {
    case QEvent::Show:
        return "shown";
    case QEvent::Hide:
        return "hidden";
    case QEvent::WindowActivate:
        return "active";
    case QEvent::WindowDeactivate:
        return "inactive";
    default:
        return nullptr;
    }
}

// Top-level widgets only: a paint is traced the first time, as the page
// animation repaints every tick. Being active matters to hints and keys.
void TraceTopLevel(const QWidget* w, const QEvent* e, bool& painted) {
    // A null result means the event has no fixed wording, and the branches below try the types
    // whose words depend on the widget.
    if (const char* words = FixedWords(e->type())) {
        Mark(w, words);
    } else if (e->type() == QEvent::Resize) {
        Mark(w, SizeWords(w));
    } else if (e->type() == QEvent::WindowStateChange) {
        Mark(w, StateWords(w));
    } else if (e->type() == QEvent::Paint && !painted) {
        // The flag belongs to the tracer and is shared by all top-level widgets, so only the first
        // paint among them is marked.
        painted = true;
        Mark(w, "first paint to the screen");
    }
}

// Qt hands out a number no other registered event has, so event() cannot mistake another event for
// this one.
const QEvent::Type LoopRunning = static_cast<QEvent::Type>(QEvent::registerEventType());

// One object, a child of the application, sees the events (as the
// application's filter), the click signals of the controls (through the
// meta-object, so tracing needs nothing from the controls themselves) and
// an event posted to it before the loop starts.
class TTracer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    bool event(QEvent* e) override {
        if (e->type() == LoopRunning) {
            TraceMark("message loop running");
            return true;
        }
        return QObject::event(e);
    }

  public slots:
    // sender() is known only while a signal is calling the slot, so a direct call would have no
    // object to name.
    void Clicked() { Mark(sender(), "click handler runs"); }
    void Painted() {
        if (!PaintHandlerSeen) {
            PaintHandlerSeen = true;
            Mark(sender(), "first paint handler runs");
        }
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Tested first, so buttons are traced for every receiver, child controls included; the
        // other events count only for windows and top-level widgets.
        if (IsMouseButton(e)) {
            Mark(o, MouseWords(e));
        } else if (o->isWindowType()) {
            TraceWindow(static_cast<QWindow*>(o), e);
        } else if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) {
            TraceTopLevel(static_cast<QWidget*>(o), e, ScreenPainted);
        }
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }

  private:
    bool ScreenPainted = false;
    bool PaintHandlerSeen = false;
};

TTracer* Tracer = nullptr;

void ConnectByName(QObject* from, const char* signal, QObject* to, const char* slot) {
    const QMetaObject* m = from->metaObject();
    const int index = m->indexOfSignal(signal);
    // A control without the signal gives -1 and is skipped, which lets TraceControls offer every
    // child widget. The slot gets no such check, so it must be one that `to` declares.
    if (index >= 0) {
        QObject::connect(from, m->method(index), to,
                         to->metaObject()->method(to->metaObject()->indexOfSlot(slot)));
    }
}

} // namespace

bool Tracing() {
    // Read once, at the first call; later changes of the environment have no effect.
    static const bool on = ReadTracing();
    return on;
}

void TraceMark(const char* what) {
    if (!Tracing()) {
        return;
    }
    // A steady clock never jumps back, so differences between lines are reliable, but the number
    // is not a time of day.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(now).count();
    std::fprintf(stderr, "lumigram-trace %.6f %s\n", seconds, what);
    std::fflush(stderr);
}

void TraceWindowEvents(QApplication& app) {
    if (Tracing()) {
        Tracer = new TTracer(&app);
        app.installEventFilter(Tracer);
        // Posted, not sent, so it waits until events are processed; Qt then deletes it, hence the
        // plain new.
        QCoreApplication::postEvent(Tracer, new QEvent(LoopRunning));
    }
}

void TraceControls(QWidget& form) {
    if (Tracer == nullptr) {
        return;
    }
    ConnectByName(&form, "painted()", Tracer, "Painted()");
    // The search takes in nested controls, but only those that exist now; one added later is not
    // connected.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        // A button's clicked(bool) answers to this name too.
        ConnectByName(control, "clicked()", Tracer, "Clicked()");
    }
}

#include "Trace.moc"
