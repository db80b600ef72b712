// lumigram-saver: the designs as an X screensaver hack.
#include "Options.h"
#include "XPage.h"
#include "XWindow.h"
#include "show/Show.h"

#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

// A signal writes a byte here, which wakes the wait for the next tick.
int WakePipe[2] = {-1, -1};

// Runs inside a signal handler, so it may call only async-signal-safe functions such as write. The
// result is dropped because a full pipe already holds a byte that makes it readable.
void Stop(int /*signal*/) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(WakePipe[1], &byte, 1);
}

bool CatchStopSignals() {
    // The pipe must exist before the handlers are installed, since Stop writes to it. Non-blocking
    // keeps Stop from hanging on a full pipe.
    if (pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    struct sigaction action {};
    action.sa_handler = Stop;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

// Xlib would end the process itself if this returned. _Exit skips atexit handlers and static
// destructors, so nothing of that kind runs with the connection dead.
[[noreturn]] int ServerGone(Display* /*display*/) {
    std::fprintf(stderr, "lumigram-saver: the X server went away\n");
    std::_Exit(1);
}

// What the show draws on, for the window's size as it is now. The show lays
// its page out at its first tick, at the canvas's ratio by then.
struct TStage {
    // The order of the members matters: the canvas is built on the page's surface and the show on
    // the canvas, and they are destroyed in reverse.
    TXPage Page;
    TCanvas Canvas;
    TShow Show;
    TStage(Display* d, const TXWindow& w, int ratio, const TShowOptions& o)
        : Page(d, w.Id, w.Attributes), Canvas(Page.Surface()), Show(Canvas, o) {
        Canvas.SetScale(ratio);
    }
};

void PutWhole(TStage& stage) {
    const TSurface s = stage.Page.Surface();
    stage.Page.Put({0, 0, s.Width, s.Height});
}

enum class TAfterEvents : unsigned char { GoOn, Resized, WindowGone };

// Drains the queue without blocking. A resize is only remembered, so several in a row lead to one
// rebuild, while a window that has gone ends the loop at once.
TAfterEvents TakeEvents(Display* display, const TXWindow& window, TStage& stage) {
    TAfterEvents after = TAfterEvents::GoOn;
    while (XPending(display) > 0) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == DestroyNotify && e.xdestroywindow.window == window.Id) {
            return TAfterEvents::WindowGone;
        }
        if (e.type == ClientMessage && window.DeleteWindow != 0 &&
            static_cast<Atom>(e.xclient.data.l[0]) == window.DeleteWindow) {
            return TAfterEvents::WindowGone;
        }
        // A ConfigureNotify comes for a mere move too, so the size is compared with the one last
        // read by ReadAttributes.
        if (e.type == ConfigureNotify && e.xconfigure.window == window.Id &&
            (e.xconfigure.width != window.Attributes.width ||
             e.xconfigure.height != window.Attributes.height)) {
            after = TAfterEvents::Resized;
        }
        // The count is how many Expose events of the same series still follow; waiting for 0 gives
        // one whole copy instead of one a rectangle.
        if (e.type == Expose && e.xexpose.count == 0) {
            PutWhole(stage);
        }
    }
    return after;
}

// Copies what the tick changed to the window, tile by tile.
void ShowChanges(Display* display, TStage& stage) {
    for (const TRect& r : stage.Canvas.TakeDamage()) {
        stage.Page.Put(r);
    }
    // The tick that follows draws into the same surface, which the server may read directly, so
    // its reading must be over before this returns.
    XSync(display, False);
}

// Waits until the next tick is due; false when a stop signal came.
bool WaitForTick(Display* display, TClock::time_point due) {
    for (;;) {
        // Rounded up: with 0.3 ms left, rounding down would give 0 and return early, and Run would
        // spin until the tick was due.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - TClock::now());
        // Events that Xlib has already read into its queue no longer make the socket readable, so
        // poll alone would sleep past them.
        if (left.count() <= 0 || XPending(display) > 0) {
            return true;
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
        // After EINTR the revents are still the zeros set above, so the loop goes round and the
        // next poll sees the byte that Stop wrote.
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            return true;
        }
        // Looked at before the connection, so a stop wins when both are readable. The byte is
        // never read, so the pipe stays readable from then on.
        if ((fds[1].revents & POLLIN) != 0) {
            return false;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            return true;
        }
    }
}

// Alternates between handling events and ticking. A window that goes away is a normal end with
// status 0; only a lack of memory at the start gives 1.
int Run(Display* display, TXWindow& window, const TSaverOptions& options) {
    const int ratio = PageRatio(display, options);
    auto stage = std::make_unique<TStage>(display, window, ratio, options.Show);
    if (!stage->Page.Ready()) {
        std::fprintf(stderr, "lumigram-saver: no memory for a %dx%d page\n",
                     window.Attributes.width, window.Attributes.height);
        return 1;
    }
    auto due = TClock::now();
    while (WaitForTick(display, due)) {
        const TAfterEvents after = TakeEvents(display, window, *stage);
        if (after == TAfterEvents::WindowGone || WindowFailed()) {
            return 0;
        }
        if (after == TAfterEvents::Resized) {
            if (!ReadAttributes(display, window)) {
                return 0;
            }
            // The old stage goes before the new one is made, so the two pages are never held at
            // once. The new show starts again at its first design.
            stage.reset();
            stage = std::make_unique<TStage>(display, window, ratio, options.Show);
        }
        // The wait also ends early for X events, so the clock decides whether a tick is due;
        // otherwise moving or uncovering the window would speed the show up.
        if (TClock::now() >= due) {
            stage->Show.Tick();
            ShowChanges(display, *stage);
            // Counting from the due time keeps the pace even: due at 1000 ms and done at 1010, the
            // next is due at 1040. Done at 1070, it is due at 1070.
            due += std::chrono::milliseconds(ShowTickMilliseconds);
            // A tick that took longer than the tick does not make the next ones hurry.
            due = std::max(due, TClock::now());
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    TSaverCommandLine line = ParseSaverCommandLine(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
    if (line.Asked == TAsked::Help) {
        PrintSaverHelp();
        // Output is buffered, so a failed write, to a full disk for example, may show only at the
        // flush.
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
    }
    if (line.Asked == TAsked::Refused) {
        std::fprintf(stderr, "lumigram-saver: %s; try 'lumigram-saver -help'\n",
                     line.Fault.c_str());
        return 2;
    }
    // The time counts whole seconds; mixing in the process id lets savers started within the same
    // second differ.
    line.Options.Show.Seed =
        static_cast<std::uint32_t>(std::time(nullptr)) ^ static_cast<std::uint32_t>(getpid());
    // A null name makes Xlib take the display from the DISPLAY variable.
    const char* name = line.Options.Display.empty() ? nullptr : line.Options.Display.c_str();
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        const std::string shown = XDisplayName(name);
        std::fprintf(stderr, "lumigram-saver: cannot open display %s\n",
                     shown.empty() ? "(DISPLAY is not set)" : ("'" + shown + "'").c_str());
        return 1;
    }
    XSetIOErrorHandler(ServerGone);
    if (!CatchStopSignals()) {
        std::fprintf(stderr, "lumigram-saver: cannot catch SIGTERM\n");
        return 1;
    }
    TXWindow window;
    if (const std::string fault = FindWindow(display, line.Options, window); !fault.empty()) {
        std::fprintf(stderr, "lumigram-saver: %s\n", fault.c_str());
        XCloseDisplay(display);
        return 2;
    }
    const int status = Run(display, window, line.Options);
    XCloseDisplay(display);
    return status;
}
