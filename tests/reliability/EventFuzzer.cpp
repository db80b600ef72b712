// Long random sequences of everything the user, the window system and time can
// do to the real form, with what must always hold checked after every event.
//
//   event_fuzz [--seed S] [--seeds K] [--events N] [--dpr R] [--trace]
// or LUMIGRAM_FUZZ_SEED, LUMIGRAM_FUZZ_SEEDS, LUMIGRAM_FUZZ_EVENTS, LUMIGRAM_FUZZ_DPR
// (the screen's device pixel ratio, 1 by default). Runs K forms,
// seeds S … S+K-1, N events each; a failure prints its seed and the events
// before it, and rerunning with that seed repeats it.
#include "FormDriver.h"
#include "Invariants.h"
#include "OffscreenScreen.h"
#include "Reactions.h"
#include "platform/Application.h"
#include "platform/Focus.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <sstream>
#include <string>

namespace {

// The defaults give three forms of 1500 events each, with seeds 1, 2 and 3. The environment
// overrides them, and the command line overrides both.
struct TFuzzConfig {
    std::uint64_t Seed = 1;
    int Seeds = 3;
    long Events = 1500;
    double Dpr = 1.0;
    bool Trace = false;
};

// An unset variable leaves the field as it was. Numbers are read as decimal, and text that does
// not start with one reads as 0.
void FromEnv(TFuzzConfig& c) {
    if (const char* v = std::getenv("LUMIGRAM_FUZZ_SEED")) {
        c.Seed = std::strtoull(v, nullptr, 10);
    }
    if (const char* v = std::getenv("LUMIGRAM_FUZZ_SEEDS")) {
        c.Seeds = std::atoi(v);
    }
    if (const char* v = std::getenv("LUMIGRAM_FUZZ_EVENTS")) {
        c.Events = std::atol(v);
    }
    if (const char* v = std::getenv("LUMIGRAM_FUZZ_DPR")) {
        c.Dpr = std::atof(v);
    }
}

// The environment is read first so that an argument wins over it; of an option given twice, the
// last counts. An unknown argument, or an option at the end with its value missing, is passed over
// without a message.
TFuzzConfig ReadConfig(int argc, char** argv) {
    TFuzzConfig c;
    FromEnv(c);
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--trace") == 0) {
            c.Trace = true;
        } else if (hasValue && std::strcmp(argv[i], "--seed") == 0) {
            c.Seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (hasValue && std::strcmp(argv[i], "--seeds") == 0) {
            c.Seeds = std::atoi(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--events") == 0) {
            c.Events = std::atol(argv[++i]);
        } else if (hasValue && std::strcmp(argv[i], "--dpr") == 0) {
            c.Dpr = std::atof(argv[++i]);
        }
    }
    return c;
}

// What a key met: the window as it was when the key came.
struct TBeforeKey {
    bool Active;
    bool Chooser;
    bool About;
    QWidget* Focus;
    // The program looks before it handles the key, and a press can open a
    // panel over the control it pressed.
    bool FocusReachable;
    // A deep copy, so that drawing during the key cannot change what the page is compared with
    // afterwards.
    QImage Page;
};

// Lets a click on a child, such as a label inside a control, count as a click on the control. With
// a null `w` the loop never runs and the answer is false, so a click that hit nothing belongs to
// no control.
bool IsAncestorOrSelf(const QWidget* maybeAncestor, const QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        if (w == maybeAncestor) {
            return true;
        }
    }
    return false;
}

// One form with one random sequence. Every choice is drawn from Rng, so the seed and the order of
// the draws decide the run: adding, dropping or moving a draw changes what an old seed replays.
class TEventFuzzer {
  public:
    TEventFuzzer(std::uint64_t seed, bool trace) : React(Driver.Form()), Rng(seed), Trace(trace) {}

    // Runs the events; false, with the failure printed, when something broke.
    bool Run(std::uint64_t seed, long events);

  private:
    std::string Step();
    std::string RandomClick(std::string& fault);
    std::string ClickControl(std::string& fault);
    std::string ClickAnywhere(std::string& fault);
    std::string ClickBarePart(std::string& fault);
    std::string ChangeState();
    std::string RandomResize();
    std::string Ticks();
    std::string KeyPress(std::string& fault);
    [[nodiscard]] TBeforeKey BeforeKey() const;
    std::string CheckKeyEffect(int kind, const TBeforeKey& before, bool repainted);
    std::string ClickAt(QPoint pos, std::string& fault);
    std::string ClickOnce(QPoint pos, TClickTiming timing, std::string& fault);

    // Both ends are included, and `lo` must not be above `hi`. The standard leaves the
    // distribution's algorithm to the library, so a seed may give another sequence with another
    // standard library.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
    // True for the lowest `percent` of 100 equal values: Chance(4) holds for 0 to 3.
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    QSize RandomSize();

    // Declared before React, whose constructor takes the driver's form; members are built in the
    // order of declaration and destroyed in reverse.
    TFormDriver Driver;
    TReactions React;
    std::mt19937_64 Rng;
    bool Trace;
    std::deque<std::string> Recent;
};

// `seed` is only printed here, since Rng was seeded in the constructor. The caller has to pass the
// same value to both, or the command printed for repeating a failure names the wrong run.
bool TEventFuzzer::Run(std::uint64_t seed, long events) {
    for (long i = 0; i < events; ++i) {
        std::string fault;
        std::string what = Step();
        // Splits what Step() returned at the first bar: "key Tab|some fault; " leaves "key Tab"
        // for the log and "some fault; " as the start of the fault text. Without a bar the event
        // found no fault of its own, and only the general checks below can add one.
        const std::size_t bar = what.find('|');
        if (bar != std::string::npos) {
            fault = what.substr(bar + 1);
            what.resize(bar);
        }
        fault += CheckAll(Driver.Form(), React.Presses());
        if (Trace) {
            std::printf("%ld: %s\n", i, what.c_str());
        }
        // Added before the fault is looked at, so the failing event itself is the last of the up
        // to 40 that are printed.
        Recent.push_back(what);
        if (Recent.size() > 40) {
            Recent.pop_front();
        }
        if (!fault.empty()) {
            std::printf("event_fuzz: FAILED at seed %llu, event %ld: %s\nlast events:\n",
                        static_cast<unsigned long long>(seed), i, fault.c_str());
            for (const std::string& e : Recent) {
                std::printf("  %s\n", e.c_str());
            }
            const TJForm& f = Driver.Form();
            std::printf("form: client %dx%d, frame %d,%d %dx%d, state %d\n", f.width(), f.height(),
                        f.Left(), f.Top(), f.Width(), f.Height(),
                        static_cast<int>(f.windowState().toInt()));
            // Events count from 0, so a failure at event 12 asks for 13 events, the failing one
            // being the last.
            std::printf("repeat with: event_fuzz --seed %llu --seeds 1 --events %ld --trace\n",
                        static_cast<unsigned long long>(seed), i + 1);
            return false;
        }
    }
    return true;
}

// Picks one kind of event by weight; a click's own fault follows a '|'.
std::string TEventFuzzer::Step() {
    // Out of 100: 50 clicks, 6 changes of state, 6 resizes, 18 keys and 20 runs of timer ticks.
    // Only clicks and keys judge their own effect; the others rely on the checks Run() makes after
    // every event.
    const int roll = Uniform(0, 99);
    if (roll < 50) {
        std::string fault;
        std::string what = RandomClick(fault);
        return fault.empty() ? what : what + "|" + fault;
    }
    if (roll < 56) {
        return ChangeState();
    }
    if (roll < 62) {
        return RandomResize();
    }
    if (roll < 80) {
        std::string fault;
        std::string what = KeyPress(fault);
        return fault.empty() ? what : what + "|" + fault;
    }
    return Ticks();
}

std::string TEventFuzzer::RandomClick(std::string& fault) {
    // Out of 100: 65 aimed at a control, 20 at any point and 15 at the edges where an error of one
    // pixel would show.
    const int roll = Uniform(0, 99);
    if (roll < 65) {
        return ClickControl(fault);
    }
    if (roll < 85) {
        return ClickAnywhere(fault);
    }
    return ClickBarePart(fault);
}

std::string TEventFuzzer::ClickControl(std::string& fault) {
    const auto& all = React.Controls();
    // Hidden controls are drawn too: a click where one lies must not make it react, which
    // ClickOnce() checks.
    QWidget* target = all[static_cast<std::size_t>(Uniform(0, static_cast<int>(all.size()) - 1))];
    const QRect r = target->rect();
    // The last pixel inside is at width - 1. The max() keeps the range valid for an empty control:
    // width 0 would give 0 to -1, and becomes 0 to 0.
    const QPoint inside(Uniform(0, std::max(0, r.width() - 1)),
                        Uniform(0, std::max(0, r.height() - 1)));
    const QPoint pos = target->mapTo(&Driver.Form(), inside);
    return "on " + target->objectName().toStdString() + (target->isVisible() ? "" : " (hidden)") +
           ": " + ClickAt(pos, fault);
}

std::string TEventFuzzer::ClickAnywhere(std::string& fault) {
    const QSize s = Driver.Form().size();
    // Reaches 8 pixels past each side, so a form 100 wide gets x from -8 to 108 and clicks outside
    // it are tried as well.
    const QPoint pos(Uniform(-8, s.width() + 8), Uniform(-8, s.height() + 8));
    return ClickAt(pos, fault);
}

// Edges, corners, the rim of the page and the far side of the control column.
std::string TEventFuzzer::ClickBarePart(std::string& fault) {
    const TJForm& f = Driver.Form();
    const int w = f.width();
    const int h = f.height();
    const int panel = f.ButtonPanel->x();
    // Neighbouring values lie on the two sides of a border: w - 1 is the last column inside the
    // form and w the first outside. The x and the y are drawn independently, so corners and mixed
    // cases come up too.
    const int xs[] = {0,
                      1,
                      w - 1,
                      w,
                      -1,
                      f.PageRect.Right - 1,
                      f.PageRect.Right,
                      panel - 1,
                      panel,
                      panel + f.ButtonPanel->width() - 1,
                      w - 2};
    const int ys[] = {0,
                      1,
                      h - 1,
                      h,
                      -1,
                      f.ButtonPanel->height(),
                      f.ButtonPanel->height() + 1,
                      f.PaletteOrigin.Y + 124,
                      h - 2,
                      f.Center.Y};
    const QPoint pos(xs[Uniform(0, std::size(xs) - 1)], ys[Uniform(0, std::size(ys) - 1)]);
    return "bare " + ClickAt(pos, fault);
}

// A single click, or now and then a double click: two clicks checked one by one,
// since the first may show or hide what the second hits.
std::string TEventFuzzer::ClickAt(QPoint pos, std::string& fault) {
    if (!Chance(4)) {
        return ClickOnce(pos, ctSingle, fault);
    }
    // The first click gets a statement of its own because the operands of + have no fixed order,
    // and the second must find the form as the first left it.
    std::string what = "double " + ClickOnce(pos, ctSingle, fault);
    return what + ", " + ClickOnce(pos, ctDoubleClickEnd, fault);
}

std::string TEventFuzzer::ClickOnce(QPoint pos, TClickTiming timing, std::string& fault) {
    TJForm& form = Driver.Form();
    // Looked up before the click, which may move or hide what was there. Null means outside the
    // form or on its bare surface, where no control may react.
    QWidget* hit = form.rect().contains(pos) ? form.childAt(pos) : nullptr;
    const int roll = Uniform(0, 99);
    const Qt::MouseButton button = roll < 85   ? Qt::LeftButton
                                   : roll < 95 ? Qt::RightButton
                                               : Qt::MiddleButton;
    const Qt::KeyboardModifiers mods = Chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
    // Taken before the click too: a control that the click itself brings up was hidden when the
    // button went down, and so must not have reacted.
    std::vector<QWidget*> visibleBefore;
    for (QWidget* w : React.Controls()) {
        if (w->isVisible()) {
            visibleBefore.push_back(w);
        }
    }
    if (hit != nullptr && !hit->isVisible()) {
        fault += "hit-testing found a hidden control; ";
    }
    // Starts the record for this event. It has to come right before the click, so that the
    // reactions read below are this click's and not an earlier event's.
    React.BeginEvent();
    Driver.Click(pos, button, mods, timing);
    int controls = 0;
    for (QWidget* w : React.ReactedControls()) {
        // The form handles clicks on its bare parts itself, so its own reaction is neither a fault
        // nor counted as a control's.
        if (w == &form) {
            continue;
        }
        ++controls;
        if (std::find(visibleBefore.begin(), visibleBefore.end(), w) == visibleBefore.end()) {
            fault += "a hidden control reacted: " + w->objectName().toStdString() + "; ";
        }
        // The control may be the widget that was hit or an ancestor of it. When nothing was hit,
        // any control that reacted fails here.
        if (!IsAncestorOrSelf(w, hit)) {
            fault +=
                "a control reacted to a click beside it: " + w->objectName().toStdString() + "; ";
        }
    }
    // Catches what the test above lets through: with one control inside another, both are
    // ancestors of the hit widget, yet only one may take the click.
    if (controls > 1) {
        fault += "more than one control reacted to one click; ";
    }
    std::ostringstream out;
    out << "click " << static_cast<int>(button) << " at (" << pos.x() << "," << pos.y() << ") hit "
        << (hit != nullptr ? hit->objectName().toStdString() : "-");
    return out.str();
}

std::string TEventFuzzer::ChangeState() {
    // The combined states are a minimized window that remembers being maximized or full screen,
    // which it returns to once the minimized flag is cleared.
    static const Qt::WindowStates States[] = {
        Qt::WindowNoState,
        Qt::WindowMaximized,
        Qt::WindowMinimized,
        Qt::WindowFullScreen,
        Qt::WindowMinimized | Qt::WindowMaximized,
        Qt::WindowMinimized | Qt::WindowFullScreen,
    };
    const int i = Uniform(0, std::size(States) - 1);
    // Clears just the one flag: minimized and maximized becomes maximized. On a window that is not
    // minimized it asks for the state it already has.
    if (Chance(20)) {
        // Restoring from the task bar: back to the state before minimizing.
        Driver.SetState(Driver.Form().windowState() & ~Qt::WindowMinimized);
        return "unminimize";
    }
    Driver.SetState(States[i]);
    return "state " + std::to_string(static_cast<int>(States[i]));
}

QSize TEventFuzzer::RandomSize() {
    // Drawn from 1000 rather than 100 so that the last case can have a share of 0.5 percent. The
    // rest are 25 percent tiny sizes, 35 ordinary ones, 10 with a side of one pixel, 15 long
    // strips and 14.5 around the special heights.
    const int roll = Uniform(0, 999);
    if (roll < 250) {
        return {Uniform(0, 40), Uniform(0, 40)};
    }
    if (roll < 600) {
        return {Uniform(40, 1600), Uniform(40, 1400)};
    }
    if (roll < 700) {
        return Chance(50) ? QSize(1, Uniform(0, 8192)) : QSize(Uniform(0, 8192), 1);
    }
    // Long but thin: even 8192 by 64 is only about half a million pixels.
    if (roll < 850) {
        return Chance(50) ? QSize(Uniform(2000, 8192), Uniform(0, 64))
                          : QSize(Uniform(0, 64), Uniform(2000, 8192));
    }
    if (roll < 995) {
        // Around the page heights where the shape counts change sign and
        // where the hexagon build reaches its cap.
        const int h = Chance(50) ? Uniform(0, 130) : Uniform(1290, 1420);
        return {Uniform(0, 1600), h};
    }
    // Any size at all, up to 8192 by 8192 or 67 million pixels, which is why it comes up only 5
    // times in 1000.
    return {Uniform(0, 8192), Uniform(0, 8192)};
}

std::string TEventFuzzer::RandomResize() {
    const QSize s = RandomSize();
    Driver.Resize(s);
    // Read back because the form need not take the size it was asked for; the log shows both.
    const QSize got = Driver.Form().size();
    std::ostringstream out;
    out << "resize " << s.width() << "x" << s.height() << " -> " << got.width() << "x"
        << got.height();
    return out.str();
}

std::string TEventFuzzer::Ticks() {
    TJForm& form = Driver.Form();
    const int n = Uniform(1, 8);
    const int which = Uniform(0, 2);
    for (int i = 0; i < n; ++i) {
        // A `which` of 2 passes both tests, so the two timers take turns, Timer1 first. `n` counts
        // rounds: "3 ticks of both" is six ticks in all.
        if (which != 1) {
            Driver.Tick(form.Timer1);
        }
        if (which != 0) {
            Driver.Tick(form.Timer2);
        }
    }
    return std::to_string(n) + " ticks of " +
           (which == 0   ? "Timer1"
            : which == 1 ? "Timer2"
                         : "both");
}

// The keys by what they do: walk the focus, press the focused control, choose
// a design, close a panel, blank the page, take back or do again an earlier
// event's page and panels, quit, or nothing at all.
enum TKeyKind : unsigned char {
    kkWalk,
    kkPress,
    kkDesign,
    kkEscape,
    kkNewPage,
    // Stands for redo as well: Ctrl+Shift+Z and Ctrl+Y have this kind too.
    kkUndo,
    kkQuit,
    kkOther
};

// Kind decides what CheckKeyEffect() allows and demands of the key, so it has to agree with what
// the form does on it. Name is only for the log.
struct TKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    TKeyKind Kind;
    const char* Name;
};

// Rows are drawn with equal chance, so a repeated row is a weight: Tab has 2 of 29. The kkOther
// rows include near misses of real commands, such as plain q, Alt+1 and 5, which must change
// nothing.
constexpr TKey Keys[] = {
    {Qt::Key_Tab, Qt::NoModifier, kkWalk, "Tab"},
    {Qt::Key_Tab, Qt::NoModifier, kkWalk, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, kkWalk, "Shift+Tab"},
    {Qt::Key_Down, Qt::NoModifier, kkWalk, "Down"},
    {Qt::Key_Left, Qt::NoModifier, kkWalk, "Left"},
    {Qt::Key_Space, Qt::NoModifier, kkPress, "Space"},
    {Qt::Key_Space, Qt::NoModifier, kkPress, "Space"},
    {Qt::Key_Return, Qt::NoModifier, kkPress, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, kkPress, "Enter"},
    {Qt::Key_1, Qt::NoModifier, kkDesign, "1"},
    {Qt::Key_2, Qt::NoModifier, kkDesign, "2"},
    {Qt::Key_3, Qt::KeypadModifier, kkDesign, "keypad 3"},
    {Qt::Key_4, Qt::NoModifier, kkDesign, "4"},
    {Qt::Key_Escape, Qt::NoModifier, kkEscape, "Escape"},
    {Qt::Key_Escape, Qt::NoModifier, kkEscape, "Escape"},
    {Qt::Key_N, Qt::ControlModifier, kkNewPage, "Ctrl+N"},
    {Qt::Key_Z, Qt::ControlModifier, kkUndo, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier, kkUndo, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, kkUndo, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, kkUndo, "Ctrl+Y"},
    {Qt::Key_Q, Qt::ControlModifier, kkQuit, "Ctrl+Q"},
    {Qt::Key_5, Qt::NoModifier, kkOther, "5"},
    {Qt::Key_A, Qt::NoModifier, kkOther, "a"},
    {Qt::Key_Q, Qt::NoModifier, kkOther, "q"},
    {Qt::Key_1, Qt::AltModifier, kkOther, "Alt+1"},
    {Qt::Key_Tab, Qt::ControlModifier, kkOther, "Ctrl+Tab"},
    {Qt::Key_F1, Qt::NoModifier, kkOther, "F1"},
    {Qt::Key_F11, Qt::NoModifier, kkOther, "F11"},
    {Qt::Key_Home, Qt::NoModifier, kkOther, "Home"},
};

std::string TEventFuzzer::KeyPress(std::string& fault) {
    TJForm& form = Driver.Form();
    std::string what;
    // Only half the time, so that keys are also tried on an inactive window. The draw happens only
    // when the window is inactive. Activation settles before the state is recorded below, or
    // Active would be out of date.
    if (!form.windowHandle()->isActive() && Chance(50)) {
        form.activateWindow(); // the user comes back to the window
        Driver.Settle();
        what = "activate, ";
    }
    const TKey& k = Keys[static_cast<std::size_t>(Uniform(0, std::size(Keys) - 1))];
    // Has to come before the key: every check afterwards compares with this record.
    const TBeforeKey before = BeforeKey();
    // A paint or a layout that the window system had pending may run during
    // the key; the page is then not the key's to keep.
    QSignalSpy paints(&form, &TForm::painted);
    // The spies live from just before the key to the end of this call, so any signal they hold
    // came while the key was handled.
    QSignalSpy layouts(&form, &TForm::resized);
    React.BeginEvent();
    Driver.Key(k.Key, k.Mods);
    fault += CheckKeyEffect(k.Kind, before, !paints.isEmpty() || !layouts.isEmpty());
    // Tells the focus as it was before the key, not where a walking key moved it.
    return what + "key " + k.Name + (before.Active ? "" : " (inactive)") + " focus " +
           (before.Focus != nullptr ? before.Focus->objectName().toStdString() : "-");
}

TBeforeKey TEventFuzzer::BeforeKey() const {
    const TJForm& form = Driver.Form();
    // The form's own record of its focused child, which Qt keeps even while the window is
    // inactive; QApplication::focusWidget() would then be null.
    QWidget* focus = form.focusWidget();
    // A focus on the form itself counts as not reachable, as does none at all: there is no control
    // for a press key to click.
    return {
        // Keys and shortcuts go to the window the platform calls active.
        .Active = form.windowHandle()->isActive(),
        .Chooser = form.ChoosePanel->isVisible(),
        .About = form.AboutPanel->isVisible(),
        .Focus = focus,
        .FocusReachable = focus != nullptr && focus != &form && KeyboardReachable(*focus, form),
        .Page = form.PageImage().copy(),
    };
}

// What a key must have done, from what was there before it.
std::string TEventFuzzer::CheckKeyEffect(int kind, const TBeforeKey& before, bool repainted) {
    TJForm& form = Driver.Form();
    std::string fault;
    // The form is left out as in ClickOnce(), so an empty list means that no control was clicked
    // by the key.
    std::vector<QWidget*> reacted;
    for (QWidget* w : React.ReactedControls()) {
        if (w != &form) {
            reacted.push_back(w);
        }
    }
    // Pressed: the control with the focus, once, if the keyboard could reach
    // it when the key came; and a press key must press it then.
    if (!reacted.empty() &&
        (kind != kkPress || reacted.size() != 1 || reacted.front() != before.Focus)) {
        fault += "a key clicked a control it should not: " +
                 reacted.front()->objectName().toStdString() + "; ";
    }
    // A paint or layout during the key excuses this check and the next, since it can change which
    // controls are reachable after FocusReachable was recorded.
    if (!reacted.empty() && !before.FocusReachable && !repainted) {
        fault += "a key pressed a control the keyboard could not reach; ";
    }
    if (kind == kkPress && before.FocusReachable && !repainted && reacted.empty()) {
        fault += "a press key did not click the focused control; ";
    }
    QWidget* now = form.focusWidget();
    // Qt moves the focus off a control it hides only while it tracks the focus.
    const bool tracked = QApplication::focusWidget() != nullptr;
    // The form itself may have the focus, and so may nothing; only a child that is hidden breaks
    // the rule.
    if (tracked && now != nullptr && now != &form && !now->isVisible()) {
        fault += "the focus is on a hidden control: " + now->objectName().toStdString() + "; ";
    }
    if (kind == kkWalk && now != nullptr && now != &form && !KeyboardReachable(*now, form)) {
        fault +=
            "Tab reached a control a click could not: " + now->objectName().toStdString() + "; ";
    }
    // Safe either way: a key can still arrive while the window is on its way
    // to active.
    if (kind == kkUndo) {
        // Done before the test for a command, so it also happens when the window was inactive,
        // unlike ForgetPresses() below, which only a command reaches.
        React.LosePresses();
    }
    // A command may change the page or the panels by itself, and only in an active window. Escape
    // counts only if it had a panel to close. Press keys are not commands: their effect is that of
    // the control they click, so `reacted` excuses them.
    const bool command =
        before.Active && (kind == kkDesign || kind == kkNewPage || kind == kkUndo ||
                          (kind == kkEscape && (before.Chooser || before.About)));
    // Compares whole images, so one changed pixel is enough to fail. Quit, the walking keys and
    // commands sent to an inactive window are held to this too.
    if (!command && reacted.empty() && !repainted && form.PageImage() != before.Page) {
        fault += "a key that draws nothing changed the page; ";
    }
    if (!command) {
        // A repaint is no excuse here: painting or laying out must not open or close a panel.
        if (reacted.empty() && (form.ChoosePanel->isVisible() != before.Chooser ||
                                form.AboutPanel->isVisible() != before.About)) {
            fault += "a key that opens and closes nothing did; ";
        }
        return fault;
    }
    // Undo and redo can bring back any earlier page and set of panels, so there is no one result
    // to demand here. Run() still makes its general checks.
    if (kind == kkUndo) {
        return fault;
    }
    // False only for Escape with the about panel open, which closes that panel and leaves the rest
    // alone. A design key, a new page, and Escape on the chooser alone all make the recorded
    // presses void.
    const bool resets = kind != kkEscape || !before.About;
    if (resets) {
        React.ForgetPresses();
    }
    // Escape gets here without the about panel only if the chooser was open, and must then end in
    // the same state as choosing a design.
    if (kind == kkDesign || (kind == kkEscape && !before.About)) {
        QWidget* const panels[] = {form.CBoxPanel, form.CHexPanel, form.CTri2Panel,
                                   form.CAll1Panel};
        // The order of `panels` has to follow the values of Design, which is compared with the
        // index: for Design 2 only CTri2Panel may show, and the other three must be hidden.
        for (std::size_t d = 0; d < std::size(panels); ++d) {
            if (panels[d]->isVisible() != (d == form.Design)) {
                fault += "not just the tool panel of the design shows; ";
            }
        }
        if (form.ChoosePanel->isVisible() || form.AboutPanel->isVisible() ||
            form.Cursor() != crHandPoint) {
            fault += "choosing a design left a panel open or the arrow cursor; ";
        }
    }
    // With both panels open, Escape takes away only the about panel: the chooser has to stay as it
    // was, open or closed.
    if (kind == kkEscape && before.About &&
        (form.AboutPanel->isVisible() || form.ChoosePanel->isVisible() != before.Chooser)) {
        fault += "Escape on the about panel did not close just it; ";
    }
    return fault;
}

} // namespace

// Returns 0 when all seeds passed, 1 at the first failure and 2 when the screen could not be set
// up.
int main(int argc, char** argv) {
    const TFuzzConfig config = ReadConfig(argc, argv);
    // Set up before the application is made, so that its configuration is in place when Qt starts
    // and creates its screens.
    TOffscreenScreen screen(QSize(1024, 768), config.Dpr);
    if (!screen.Ready()) {
        std::fprintf(stderr, "event_fuzz: cannot write the screen configuration\n");
        return 2;
    }
    // Outlives every fuzzer below, as Qt widgets may exist only while the application object does.
    TApplication app(argc, argv);
    app.Initialize();
    long total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < config.Seeds; ++k) {
        // Seed 5 with three seeds runs 5, 6 and 7. Each gets a new form and generator, so a
        // failing seed can be repeated without those before it.
        const std::uint64_t seed = config.Seed + static_cast<std::uint64_t>(k);
        std::printf("event_fuzz: seed %llu, %ld events\n", static_cast<unsigned long long>(seed),
                    config.Events);
        // Written out at once, so that the seed is known even if the run then crashes or hangs.
        std::fflush(stdout);
        TEventFuzzer fuzzer(seed, config.Trace);
        if (!fuzzer.Run(seed, config.Events)) {
            // The first failure ends the program, and the later seeds are not run.
            return 1;
        }
        total += config.Events;
    }
    // The steady clock is not moved by changes to the system time, so the duration cannot come out
    // negative.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("event_fuzz: %ld events over %d seeds from %llu, no failure (%.1f s)\n", total,
                config.Seeds, static_cast<unsigned long long>(config.Seed), seconds);
    return 0;
}
