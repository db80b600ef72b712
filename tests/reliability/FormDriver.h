#pragma once

#include "ComboUnit/ComboUnit.h"

#include <QPoint>
#include <memory>

// A click on its own, or the second click of a double click: one that follows
// the previous click within the double-click interval.
enum TClickTiming { ctSingle, ctDoubleClickEnd };

// The real main form, shown maximized on the offscreen platform, driven the
// way the user and the window system drive it. Its timers never tick on
// their own: Tick() delivers their ticks, so a run depends only on its events.
class TFormDriver {
  public:
    TFormDriver();
    ~TFormDriver();
    TFormDriver(const TFormDriver&) = delete;
    TFormDriver& operator=(const TFormDriver&) = delete;

    TJForm& Form() { return *FormPtr; }
    [[nodiscard]] const TJForm& Form() const { return *FormPtr; }

    // Runs the message loop until no repaint is pending (bounded).
    void Settle();
    // A press and release as the user makes it: through the window, hit-tested.
    void Click(QPoint clientPos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier, TClickTiming timing = ctSingle);
    // A key press and release, to the window as the window system sends it.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void Resize(QSize client);
    void SetState(Qt::WindowStates state);
    // One tick of each given timer that is running, as the message loop delivers it.
    void Tick(TTimer* timer);

  private:
    std::unique_ptr<TJForm> FormPtr;
};
