// What reaches the screen: after every flush the window shows the page image,
// however little of it each flush copies.
#include "FormFixture.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>

namespace {

class ScreenCopyTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        StopTimers();
    }

    // Lets Qt repaint what was asked for and copy it to the window's backing
    // store, the offscreen platform's screen.
    static void DeliverUpdates() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
        }
    }

    // The window's backing store at device resolution: what the platform
    // shows on the screen.
    [[nodiscard]] QImage Screen() const {
        QBackingStore* store = Form->backingStore();
        const auto* image =
            store != nullptr ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        return image != nullptr ? image->convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The controls that lie on the form, in device pixels.
    [[nodiscard]] QRegion Controls() const {
        QRegion r;
        const TScale s = Form->PageScale();
        for (QObject* child : Form->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w != nullptr && w->isVisible()) {
                const QRect g = w->geometry();
                const TRect d = ClientToDevice({g.left(), g.top(), g.right() + 1, g.bottom() + 1},
                                               s, 1 << 20, 1 << 20);
                r += QRect(d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top);
            }
        }
        return r;
    }

    // The screen against the page image, device pixel by device pixel, but
    // where a control lies on top.
    void ExpectScreenShowsPage(const char* when) {
        // The application flushes its main form after every message; the
        // test's form is not the application's, so it is flushed here.
        Form->FlushToScreen();
        DeliverUpdates();
        const QImage screen = Screen();
        const QImage& page = Form->PageImage();
        ASSERT_EQ(screen.size(), page.size()) << when;
        const QRegion controls = Controls();
        for (int y = 0; y < page.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                if (a[x] != b[x] && !controls.contains(QPoint(x, y))) {
                    ADD_FAILURE() << when << ": screen differs from the page at device pixel (" << x
                                  << ", " << y << ")";
                    return;
                }
            }
        }
    }
};

TEST_F(ScreenCopyTest, EveryTickOfEveryAnimationReachesTheScreen) {
    struct Case {
        void (TJForm::*Command)();
        const char* Name;
    };
    const Case cases[] = {{&TJForm::BoxCircClick, "box"},
                          {&TJForm::HexCircClick, "hex"},
                          {&TJForm::CTri2ButtonClick, "tri2"},
                          {&TJForm::ChoosePanelClick, "bunch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (Form.get()->*c.Command)();
        Settle();
        StopTimers();
        ExpectScreenShowsPage("after the repaint");
        // The ticks are delivered by hand with the timers stopped, so that no
        // timer of the message loop draws between a flush and the check.
        for (int i = 0; i < 200; ++i) {
            Form->Timer2->Tick();
            ExpectScreenShowsPage("after a design tick");
            if (Form->Timer2->Tag == 0) {
                break;
            }
        }
        Form->Timer1->Tag = 0;
        while (Form->Timer1->Tag <= Form->LastStep + 1) {
            Form->Timer1->Tick();
            ExpectScreenShowsPage("after a circle tick");
        }
    }
}

TEST_F(ScreenCopyTest, ClicksThatDrawReachTheScreen) {
    Form->BoxCircClick();
    Settle();
    StopTimers();
    Click(Form->BoxButton);
    Click(Form->BoxCircleButton);
    ExpectScreenShowsPage("after the step buttons");
    ClickAt({Form->Center.X + 3, Form->Center.Y});
    ExpectScreenShowsPage("after a flood erase");
    ClickAt({5, Form->Center.Y});
    ExpectScreenShowsPage("after a flood erase of the background");
    Click(Form->reverseLabel);
    ExpectScreenShowsPage("after the colour reverse");
}

TEST_F(ScreenCopyTest, UndoAndRedoReachTheScreen) {
    Form->HexCircClick();
    Settle();
    StopTimers();
    Click(Form->HexButton);
    Click(Form->reverseLabel);
    Click(Form->tealLabel);
    StopTimers();
    ExpectScreenShowsPage("after the colour pick");
    for (const char* step : {"undone once", "undone twice"}) {
        Form->UndoKeyPress();
        ExpectScreenShowsPage(step);
    }
    Form->RedoKeyPress();
    ExpectScreenShowsPage("redone");
}

} // namespace
