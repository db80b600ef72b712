// The conformance rows on the desktop form: the real main form, made as the
// program makes it, on the offscreen platform, with the user's events sent
// to its window.
#include "ComboUnit/ComboUnit.h"
#include "FrontEnd.h"
#include "Settle.h"
#include "platform/Application.h"
#include "platform/PageControl.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Longer than any test: only Settle() and Tick() make the timers tick.
constexpr int ManualTimerInterval = 24 * 60 * 60 * 1000;
// Far more ticks than the longest run takes.
constexpr int MaxTicks = 10000;

// Gives Qt's code for a key as the rows name it. Shift+Tab is settled before the table, because Qt
// reports that key as Key_Backtab and the table would answer Key_Tab.
Qt::Key QtKey(const TKeyStroke& k) {
    static const std::map<std::string, Qt::Key, std::less<>> Named = {
        {"Tab", Qt::Key_Tab},       {"Space", Qt::Key_Space},     {"Return", Qt::Key_Return},
        {"Escape", Qt::Key_Escape}, {"ArrowLeft", Qt::Key_Left},  {"ArrowRight", Qt::Key_Right},
        {"ArrowUp", Qt::Key_Up},    {"ArrowDown", Qt::Key_Down},  {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},       {"PageUp", Qt::Key_PageUp},   {"PageDown", Qt::Key_PageDown},
        {"F10", Qt::Key_F10},       {"ContextMenu", Qt::Key_Menu}};
    if (k.Key == "Tab" && k.Shift) {
        return Qt::Key_Backtab;
    }
    if (const auto named = Named.find(k.Key); named != Named.end()) {
        return named->second;
    }
    // "z" and "Z" both give Key_Z, so the letter's case says nothing and only the stroke's Shift
    // does.
    if (k.Key.size() == 1) {
        // Qt's codes of letters and digits are their upper-case characters.
        return static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(k.Key[0])));
    }
    // The failure is not fatal: the row is marked failed and Press still sends Key_unknown.
    ADD_FAILURE() << "no key " << k.Key;
    return Qt::Key_unknown;
}

// Holds the form by reference, so it must go before the form does. The helper is called as
// ::Settle because the plain name would find the member, which also runs the animations out.
class TQtFrontEnd : public TFrontEnd {
  public:
    explicit TQtFrontEnd(TJForm& form) : Form(form) {}

    void Press(const TKeyStroke& k) override {
        Qt::KeyboardModifiers mods;
        mods.setFlag(Qt::ControlModifier, k.Ctrl);
        mods.setFlag(Qt::ShiftModifier, k.Shift);
        // Sent to the window and not to a widget, so that Qt's own focus handling picks the
        // receiver.
        QTest::keyClick(Form.windowHandle(), QtKey(k), mods);
        ::Settle(Form);
    }
    void Click(const std::string& control) override {
        QWidget* w = Widget(control);
        // Leaves Click only; the row's remaining steps still run.
        ASSERT_NE(w, nullptr) << "no control " << control;
        const QPoint at = w->mapTo(&Form, w->rect().center());
        QTest::mouseClick(Form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        ::Settle(Form);
    }
    void ClickPage(const TPageClick& c) override {
        // The centre is halved as in CrosshairFromCentre, so a click's DX DY and a crosshair's two
        // numbers count from one origin. With left edge 100 and width 401 the centre is 100 + 200
        // = 300, and DX 30 clicks at 330.
        const QRect b = Form.PageControl().geometry();
        const QPoint at(b.x() + b.width() / 2 + c.DX, b.y() + b.height() / 2 + c.DY);
        QTest::mouseClick(Form.windowHandle(),
                          c.Button == TPageButton::Right ? Qt::RightButton : Qt::LeftButton,
                          c.Shift ? Qt::ShiftModifier : Qt::NoModifier, at);
        ::Settle(Form);
    }
    // Posted, so that it comes through the application's event delivery,
    // which ends every event, as a timer's timeout does.
    void Tick(TAnimation animation) override {
        TTimer* timer = animation == TAnimation::Circles ? Form.Timer1 : Form.Timer2;
        EXPECT_TRUE(timer->Enabled()) << "the animation does not run";
        QMetaObject::invokeMethod(
            &Form,
            [timer] {
                // Asked again here, as calls posted to the form earlier are delivered first and
                // may have stopped the timer.
                if (timer->Enabled()) {
                    timer->Tick();
                }
            },
            Qt::QueuedConnection);
        // Delivers the call before Tick returns. Nothing settles afterwards, so the flushes that
        // Do counts around Tick are not mixed with those of settling.
        QCoreApplication::sendPostedEvents(&Form, QEvent::MetaCall);
    }
    void Settle() override {
        ::Settle(Form);
        // Each round ticks both timers at most once and settles the form; the limit ends the loop
        // if an animation never stops.
        for (int i = 0; i < MaxTicks && (Form.Timer1->Enabled() || Form.Timer2->Enabled()); ++i) {
            for (TTimer* t : {Form.Timer1, Form.Timer2}) {
                // The first timer's tick may have stopped the second, so each is asked just before
                // its own tick.
                if (t->Enabled()) {
                    t->Tick();
                }
            }
            ::Settle(Form);
        }
    }

    [[nodiscard]] std::string Focused() const override {
        // The focus is the whole application's; "-" stands for none, so a row can expect "focus
        // -".
        const QWidget* w = QApplication::focusWidget();
        return w == nullptr ? "-" : w->objectName().toStdString();
    }
    [[nodiscard]] bool Shown(const std::string& control) const override {
        const QWidget* w = Widget(control);
        // An unknown name counts as not shown, and so does a control inside a hidden parent.
        return w != nullptr && w->isVisible();
    }
    [[nodiscard]] std::string PageWords() const override {
        // Read through the accessibility interface, so the check sees the description that
        // assistive tools are given.
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&Form.PageControl());
        return page == nullptr ? "" : page->text(QAccessible::Description).toStdString();
    }
    [[nodiscard]] std::string LastMessage() const override {
        auto* line = Form.findChild<QWidget*>(QStringLiteral("MessageLine"));
        QAccessibleInterface* alert =
            line == nullptr ? nullptr : QAccessible::queryAccessibleInterface(line);
        // A line without the alert role reads as no message. ParseExpectation refuses an
        // expectation without text, so "" can never match one.
        return alert == nullptr || alert->role() != QAccessible::AlertMessage
                   ? ""
                   : alert->text(QAccessible::Name).toStdString();
    }
    [[nodiscard]] std::pair<int, int> CrosshairFromCentre() const override {
        const TPageControl& page = Form.PageControl();
        const TPoint at = page.Crosshair().At();
        const QRect b = page.geometry();
        return {at.X - (b.x() + b.width() / 2), at.Y - (b.y() + b.height() / 2)};
    }
    [[nodiscard]] std::vector<std::uint32_t> PagePixels() const override {
        const QImage& image = Form.PageImage();
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(image.width()) *
                       static_cast<std::size_t>(image.height()));
        // Copied row by row, since an image's scan lines may be padded. Reading them as QRgb needs
        // a 32-bit image format.
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            pixels.insert(pixels.end(), row, row + image.width());
        }
        return pixels;
    }
    [[nodiscard]] int Flushes() const override { return Form.FlushCount(); }

  private:
    [[nodiscard]] QWidget* Widget(const std::string& name) const {
        const QString n = QString::fromStdString(name);
        // findChild looks at descendants only, so the form's own name is compared first.
        return n == Form.objectName() ? &Form : Form.findChild<QWidget*>(n);
    }

    TJForm& Form;
};

// The main form as the program makes it: the application's main form, whose
// end of every event the application runs.
class QtConformance : public ::testing::TestWithParam<TRow> {
  protected:
    void SetUp() override {
        FirstPaintDone = 0;
        TApplication::Instance()->CreateForm(JForm);
        // The fixture owns the form from here on; the global JForm only points to it.
        Form.reset(JForm);
        // Set before the form is shown, so that no timeout of its own can tick an animation during
        // a row.
        Form->Timer1->SetInterval(ManualTimerInterval);
        Form->Timer2->SetInterval(ManualTimerInterval);
        Form->setWindowState(Qt::WindowMaximized);
        Form->show();
        // The form has a window handle, which Press and the clicks use, only once its native
        // window exists.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        FrontEnd = std::make_unique<TQtFrontEnd>(*Form);
        // Lets the opening run out, so that a row without start steps takes its page 0 from a form
        // at rest.
        FrontEnd->Settle();
    }
    // Also runs when an assertion in SetUp failed, so either pointer may be empty. The front end
    // goes first, as it refers to the form, and JForm is cleared before the form it points to is
    // deleted.
    void TearDown() override {
        FrontEnd.reset();
        JForm = nullptr;
        Form.reset();
    }

    std::unique_ptr<TJForm> Form;
    std::unique_ptr<TQtFrontEnd> FrontEnd;
};

} // namespace

TEST_P(QtConformance, Row) {
    RunRow(*FrontEnd, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, QtConformance, ::testing::ValuesIn(Table().Rows),
                         [](const ::testing::TestParamInfo<TRow>& row) {
                             return TestName(row.param);
                         });
