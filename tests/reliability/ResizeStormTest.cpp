// Long runs of state changes and resizes end with the placement and the layout
// of the final size, without a resize loop, also when the window system
// refuses the sizes the form asks for.
#include "FormDriver.h"
#include "Invariants.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

namespace {

struct TStateCase {
    const char* Name;
    std::vector<Qt::WindowStates> States;
    friend void PrintTo(const TStateCase& c, std::ostream* os) { *os << c.Name; }
};

// Every way into the normal state ends at the 800 x 600 home size, laid out for it.
class StateSequenceTest : public ::testing::TestWithParam<TStateCase> {};

TEST_P(StateSequenceTest, NormalStateEndsAtHomeSizeAndLayout) {
    TFormDriver d;
    for (Qt::WindowStates s : GetParam().States) {
        d.SetState(s);
    }
    d.SetState(Qt::WindowNoState);
    const TJForm& f = d.Form();
    EXPECT_EQ(f.Width(), 800);
    EXPECT_EQ(f.Height(), 600);
    EXPECT_EQ(CheckLayout(f), "");
    EXPECT_EQ(CheckPageAndCanvas(f), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, StateSequenceTest,
    ::testing::Values(
        TStateCase{"FromMaximized", {}}, TStateCase{"FromMinimized", {Qt::WindowMinimized}},
        TStateCase{"FromFullScreen", {Qt::WindowFullScreen}},
        TStateCase{"FromMinimizedMaximized", {Qt::WindowMinimized | Qt::WindowMaximized}},
        TStateCase{"FullScreenAfterNormal", {Qt::WindowNoState, Qt::WindowFullScreen}},
        TStateCase{"MinimizedFullScreen", {Qt::WindowMinimized | Qt::WindowFullScreen}}),
    [](const ::testing::TestParamInfo<TStateCase>& p) { return std::string(p.param.Name); });

} // namespace

namespace {

// A window manager that never lets the window take the home size: whenever
// the window gets it, the manager puts the window back, a moment later, at
// the size it last gave. The form's own size requests are thus always refused.
class TRefusingWindowManager : public QObject {
  public:
    TRefusingWindowManager(TJForm& form, QSize given) : Form(form), Given(given) {
        form.installEventFilter(this);
    }
    void Give(QSize s) { Given = s; }
    [[nodiscard]] int Refusals() const { return Count; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override {
        if (e->type() == QEvent::Resize && Form.size() != Given &&
            QSize(Form.Width(), Form.Height()) == QSize(Form.HomeWidth, Form.HomeHeight)) {
            ++Count;
            const QSize back = Given;
            QMetaObject::invokeMethod(
                &Form, [this, back] { Form.resize(back); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    TJForm& Form;
    QSize Given;
    int Count = 0;
};

enum TWindowManagerKind { wmHonours, wmRefuses };

class ResizeStormTest : public ::testing::TestWithParam<TWindowManagerKind> {
  protected:
    void SetUp() override {
        QObject::connect(&D.Form(), &TForm::resized, &D.Form(), [this] { ++Resizes; });
    }

    // One storm event without waiting for the repaint, as they come when the
    // user drags and clicks faster than the window paints.
    void StormEvent(std::mt19937& rng, TRefusingWindowManager* wm) {
        std::uniform_int_distribution<int> kind(0, 2);
        std::uniform_int_distribution<int> side(0, 1400);
        static const Qt::WindowStates States[] = {Qt::WindowNoState, Qt::WindowMaximized,
                                                  Qt::WindowMinimized, Qt::WindowFullScreen};
        if (kind(rng) == 0) {
            D.Form().setWindowState(States[std::uniform_int_distribution<int>(0, 3)(rng)]);
        } else {
            const QSize s(side(rng), side(rng));
            if (wm != nullptr) {
                wm->Give(s);
            }
            D.Form().resize(s);
        }
        QCoreApplication::processEvents();
    }

    // The layout of the size the window has in the end, and a form at rest.
    void ExpectFinalLayout() {
        const TJForm& f = D.Form();
        EXPECT_FALSE(f.PaintPending());
        EXPECT_EQ(CheckLayout(f), "");
        EXPECT_EQ(CheckPageAndCanvas(f), "");
        EXPECT_EQ(CheckSequencers(f), "");
        EXPECT_EQ(CheckHexagonIndices(f), "");
        EXPECT_EQ(f.Design, dkBox);
        EXPECT_TRUE(f.CBoxPanel->isVisible());
        EXPECT_FALSE(f.CHexPanel->isVisible() || f.CTri2Panel->isVisible() ||
                     f.CAll1Panel->isVisible());
    }

    TFormDriver D;
    int Resizes = 0;
};

TEST_P(ResizeStormTest, ThousandChangesEndWithTheFinalLayoutAndNoLoop) {
    std::unique_ptr<TRefusingWindowManager> wm;
    if (GetParam() == wmRefuses) {
        wm = std::make_unique<TRefusingWindowManager>(D.Form(), D.Form().size());
    }
    std::mt19937 rng(20261220);
    constexpr int Events = 1000;
    for (int i = 0; i < Events; ++i) {
        StormEvent(rng, wm.get());
    }
    D.Settle();
    ExpectFinalLayout();
    // Each change runs the layout a few times at most (nested runs for our own
    // size requests), never without end.
    EXPECT_LT(Resizes, 6 * Events);
    const int settled = Resizes;
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(Resizes, settled) << "the layout keeps running after the storm";
    if (wm != nullptr) {
        EXPECT_GT(wm->Refusals(), 0) << "the storm never asked for the home size";
    }
}

// The last change of a storm being a restore: the home size when the window
// system grants it, the size it keeps otherwise, laid out either way.
TEST_P(ResizeStormTest, StormEndingInRestoreLaysOutTheSizeTheWindowGets) {
    std::unique_ptr<TRefusingWindowManager> wm;
    if (GetParam() == wmRefuses) {
        wm = std::make_unique<TRefusingWindowManager>(D.Form(), QSize(700, 500));
    }
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        StormEvent(rng, wm.get());
    }
    D.Form().setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    if (wm != nullptr) {
        wm->Give(QSize(700, 500));
    }
    D.Form().setWindowState(Qt::WindowNoState);
    D.Settle();
    ExpectFinalLayout();
    if (wm == nullptr) {
        EXPECT_EQ(QSize(D.Form().Width(), D.Form().Height()), QSize(800, 600));
    } else {
        EXPECT_NE(QSize(D.Form().Width(), D.Form().Height()), QSize(800, 600));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ResizeStormTest, ::testing::Values(wmHonours, wmRefuses),
                         [](const ::testing::TestParamInfo<TWindowManagerKind>& p) {
                             return std::string(p.param == wmHonours ? "Honours" : "Refuses");
                         });

} // namespace
