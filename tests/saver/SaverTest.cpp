// The hack on a real X server: what it shows in a window the test made is
// the design's whole run as the page of that size shows it, and it ends as
// a hack must.
#include "XvfbServer.h"
#include "canvas/Canvas.h"
#include "show/ShowPage.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// After gtest: Xlib's None is a macro.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The form in which a window id is handed to the program, 0x200001 for example.
std::string Hex(Window w) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", w);
    return text;
}

// The window's pixels, as 0xffRRGGBB.
std::vector<std::uint32_t> Pixels(Display* d, Window w, int width, int height) {
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(d, w, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // A failed read gives an empty vector, which equals no rendered run.
    if (image == nullptr) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The server's 24-bit pixels carry no alpha, so the top byte is set to opaque to
            // compare equal with the canvas's pixels.
            out.push_back(0xff000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y)));
        }
    }
    XDestroyImage(image);
    return out;
}

// The expected picture, drawn in this process by the page's own code. Width and height are real
// pixels at any ratio; the ratio only changes the scale of what is drawn in them, and must be set
// before the run.
std::vector<std::uint32_t> RenderedRun(TDesign design, int colour, int width, int height,
                                       int ratio = 1) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    TCanvas canvas(TSurface{pixels.data(), width, height, width});
    canvas.SetScale(ratio);
    RenderRun(canvas, design, colour);
    return pixels;
}

} // namespace

// Gives each test a server and a connection of its own, so a test may change root properties or
// kill the server without touching the next one.
class SaverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Server.Running()) {
            GTEST_SKIP() << "no Xvfb";
        }
        Dpy = XOpenDisplay(Server.Display().c_str());
        ASSERT_NE(Dpy, nullptr) << Server.Display();
    }
    void TearDown() override {
        // Null when SetUp skipped or failed, and when a test has closed the connection itself. The
        // close comes before the Server member's destructor ends the server.
        if (Dpy != nullptr) {
            XCloseDisplay(Dpy);
        }
    }

    // A plain window of the test's own, with no background of its own the
    // server would paint over the hack's drawing.
    Window MakeWindow(int width, int height) {
        XSetWindowAttributes a{};
        a.background_pixmap = None;
        const Window w =
            XCreateWindow(Dpy, DefaultRootWindow(Dpy), 0, 0, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixmap, &a);
        XMapWindow(Dpy, w);
        // The program under test is another client, so the window must exist on the server before
        // its id is passed on; XSync waits until the server has handled the requests.
        XSync(Dpy, False);
        return w;
    }

    [[nodiscard]] std::vector<std::string>
    Environment(const char* screensaverWindow = nullptr) const {
        // This is the program's whole environment, as nothing is inherited from the test. Leak
        // detection is off because its report would go to the standard error that the tests
        // compare.
        std::vector<std::string> env{"DISPLAY=" + Server.Display(), "ASAN_OPTIONS=detect_leaks=0"};
        if (screensaverWindow != nullptr) {
            env.push_back(std::string("XSCREENSAVER_WINDOW=") + screensaverWindow);
        }
        return env;
    }

    // Polls the window until it shows `expected` (the page stays as the run
    // left it for half the long pause), or a minute has gone.
    bool Shows(Window w, int width, int height, const std::vector<std::uint32_t>& expected) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < until) {
            // Compares all pixels exactly, so a half-drawn page does not count and the polling
            // goes on.
            if (Pixels(Dpy, w, width, height) == expected) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    TXvfbServer Server;
    Display* Dpy = nullptr;
};

// Each case draws in a window given by -window-id, or by XSCREENSAVER_WINDOW
// as the screensaver gives it, and is ended by one of the stop signals.
TEST_F(SaverTest, WindowShowsTheDesignsWholeRunThenEndsOnASignal) {
    struct TCase {
        int Design;
        int Colour;
        int Width;
        int Height;
        bool FromEnvironment;
        int Signal;
    };
    for (const TCase c :
         {TCase{3, 5, 640, 480, false, SIGTERM}, TCase{2, 12, 333, 517, true, SIGINT},
          TCase{1, 0, 1024, 768, false, SIGINT}, TCase{4, 9, 800, 200, true, SIGTERM}}) {
        SCOPED_TRACE("design " + std::to_string(c.Design) + " at " + std::to_string(c.Width) + "x" +
                     std::to_string(c.Height));
        const Window w = MakeWindow(c.Width, c.Height);
        // The long pause keeps the finished page in place while Shows is still polling for it.
        std::vector<std::string> args{LUMIGRAM_SAVER,
                                      "-designs",
                                      std::to_string(c.Design),
                                      "-colors",
                                      std::to_string(c.Colour),
                                      "-pause",
                                      "600"};
        if (!c.FromEnvironment) {
            args.insert(args.end(), {"-window-id", Hex(w)});
        }
        // Environment copies the text into its own string, so the temporary from Hex need only
        // last for this statement.
        TProgram saver(args, Environment(c.FromEnvironment ? Hex(w).c_str() : nullptr));
        // The option counts designs from 1 and TDesign from 0, so design 3 is compared with
        // TDesign value 2. Colours have the same number in both.
        EXPECT_TRUE(
            Shows(w, c.Width, c.Height,
                  RenderedRun(static_cast<TDesign>(c.Design - 1), c.Colour, c.Width, c.Height)));
        saver.Signal(c.Signal);
        // Status 0 means the program caught the signal and left by itself; had SIGTERM killed it,
        // Wait would return 128 + 15 = 143.
        EXPECT_EQ(saver.Wait(), 0) << saver.Errors();
        EXPECT_EQ(saver.Errors(), "");
        XDestroyWindow(Dpy, w);
    }
}

// The page's ratio comes from the X resources' Xft.dpi, which -ratio overrides.
TEST_F(SaverTest, DrawsAtTheRatioOfXftDpiUnlessTheOptionSaysOtherwise) {
    struct TCase {
        const char* Resources;
        std::vector<std::string> Args;
        int Ratio;
    };
    // The usual 96 dpi is ratio 1, so 192 gives 2. In the second case 288 would give 3, but the
    // option forces 1; the third has no dpi at all.
    const TCase cases[] = {{"Xft.dpi:\t192\n", {}, 2},
                           {"Xft.antialias:\t1\nXft.dpi:\t288\n", {"-ratio", "1"}, 1},
                           {"", {"-ratio", "3"}, 3}};
    const Window root = DefaultRootWindow(Dpy);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Resources);
        const std::string resources = c.Resources;
        // Must come before the program starts, because Xlib fetches this property when a display
        // is opened. The XSync in MakeWindow also pushes this request out to the server.
        XChangeProperty(Dpy, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()),
                        static_cast<int>(resources.size()));
        const Window w = MakeWindow(480, 360);
        std::vector<std::string> args{LUMIGRAM_SAVER, "-window-id", Hex(w),   "-designs", "2",
                                      "-colors",      "8",          "-pause", "600"};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        TProgram saver(args, Environment());
        EXPECT_TRUE(Shows(w, 480, 360, RenderedRun(dkHex, 8, 480, 360, c.Ratio)));
        saver.Signal(SIGTERM);
        EXPECT_EQ(saver.Wait(), 0) << saver.Errors();
        XDestroyWindow(Dpy, w);
    }
    XDeleteProperty(Dpy, root, XA_RESOURCE_MANAGER);
}

TEST_F(SaverTest, EndsWhenItsWindowGoesAway) {
    const Window w = MakeWindow(320, 240);
    TProgram saver({LUMIGRAM_SAVER, "-window-id", Hex(w)}, Environment());
    // Drawn into first, so the hack has the window before it goes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const std::vector<std::uint32_t> blank = Pixels(Dpy, w, 320, 240);
    // Any change from the first picture will do, since the test needs a program that is drawing
    // and not a particular page.
    while (Pixels(Dpy, w, 320, 240) == blank && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyWindow(Dpy, w);
    // Nothing later in the test talks to the server, so without this the destroy request would
    // stay in the client's buffer while Wait runs.
    XSync(Dpy, False);
    // Xlib's default handler would print the error for the lost window and exit with 1, so status
    // 0 with no output shows that the program deals with it itself.
    EXPECT_EQ(saver.Wait(), 0) << saver.Errors();
    EXPECT_EQ(saver.Errors(), "");
}

TEST_F(SaverTest, AServerThatGoesAwayIsOneLineAndStatusOne) {
    TProgram saver({LUMIGRAM_SAVER, "-root"}, Environment());
    // Once it draws, it holds its connection.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const Window root = DefaultRootWindow(Dpy);
    // A 64 x 64 corner of the root window is enough to notice drawing, and cheap to fetch every 20
    // ms.
    const std::vector<std::uint32_t> blank = Pixels(Dpy, root, 64, 64);
    while (Pixels(Dpy, root, 64, 64) == blank && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The test's own connection goes first: Xlib ends the process when it finds a connection
    // broken, which would here be the test itself. The null then keeps TearDown from closing it
    // twice.
    XCloseDisplay(Dpy);
    Dpy = nullptr;
    Server.Kill();
    EXPECT_EQ(saver.Wait(), 1);
    EXPECT_EQ(saver.Errors(), "lumigram-saver: the X server went away\n");
}

// Refused before anything is drawn: one line, status 2.
TEST_F(SaverTest, ABadOptionOrWindowIsOneLineAndStatusTwo) {
    struct TCase {
        std::vector<std::string> Args;
        const char* ScreensaverWindow;
        std::string Line;
    };
    // A null ScreensaverWindow leaves the variable unset. The window id 0x7654321 is well formed
    // but names no window, unlike 'junk', which is no number; -pause is tried on both sides of its
    // range, and --designs is reported with a single dash.
    const TCase cases[] = {
        {{"-window-id", "0x7654321"}, nullptr, "no window 0x7654321 on the display"},
        {{}, "0x7654321", "no window 0x7654321 on the display"},
        {{}, "junk", "XSCREENSAVER_WINDOW is not a window id: 'junk'"},
        {{"-window-id", "0"}, nullptr, "-window-id does not take '0'"},
        {{"-window-id", "12ab"}, nullptr, "-window-id does not take '12ab'"},
        {{"-bogus"}, nullptr, "unknown option '-bogus'"},
        {{"picture.png"}, nullptr, "unexpected argument 'picture.png'"},
        {{"-designs", "15"}, nullptr, "-designs does not take '15'"},
        {{"--designs", ""}, nullptr, "-designs does not take ''"},
        {{"-pause", "-1"}, nullptr, "-pause does not take '-1'"},
        {{"-pause", "3601"}, nullptr, "-pause does not take '3601'"},
        {{"-colors", "14"}, nullptr, "-colors does not take '14'"},
        {{"-ratio", "0"}, nullptr, "-ratio does not take '0'"},
        {{"-pause"}, nullptr, "-pause needs a value"},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args{LUMIGRAM_SAVER};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        TProgram saver(args, Environment(c.ScreensaverWindow));
        EXPECT_EQ(saver.Wait(), 2) << c.Line;
        const std::string prefix = "lumigram-saver: " + c.Line;
        // Only the start is compared, so the program may add more to the line after the expected
        // words.
        EXPECT_EQ(saver.Errors().substr(0, prefix.size()), prefix);
        // The first newline must be the last character, which makes the output exactly one line.
        // For empty output both sides are npos and equal, so it is the prefix check above that
        // catches a silent program.
        EXPECT_EQ(saver.Errors().find('\n'), saver.Errors().size() - 1) << saver.Errors();
    }
}
