// What assistive technology is told: every control's role, name and action,
// the window and the page, through the interfaces Qt's bridges read.
#include "ComboUnit/Swatches.h"
#include "FormFixture.h"
#include "platform/PageControl.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Qt keeps the interface in its own cache and owns it, so callers never delete it. The result can
// be null, which is why the tests assert on it before they read a role or a name.
QAccessibleInterface* Of(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// A control without an action interface simply counts as one that cannot be pressed. The interface
// passed in must not be null, as it is used unchecked.
bool CanPress(QAccessibleInterface* a) {
    QAccessibleActionInterface* actions = a->actionInterface();
    return actions != nullptr &&
           actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// One expected row. The role does double duty: it is compared with the control's own role, and it
// also decides whether a press action is expected.
struct TNamed {
    const char* Control;
    QAccessible::Role Role;
    const char* Name;
};

// The names a user hears, from the hints and captions.
const TNamed Named[] = {
    {"QuitButton", QAccessible::Button, "Quit"},
    {"ChooseButton", QAccessible::Button, "Choose a design"},
    {"NewPageButton", QAccessible::Button, "New page"},
    {"StartCirclesButton", QAccessible::Button, "Lots of circles"},
    {"BoxCircleButton", QAccessible::Button, "Circle"},
    {"HexButton", QAccessible::Button, "Hexagon"},
    {"SpeedButton1", QAccessible::Button, "Two triangles"},
    {"BoxWowButton", QAccessible::Button, "All"},
    {"BoxCirc", QAccessible::Button, "Rectangles and circles"},
    {"All1Button", QAccessible::Button, "A bunch"},
    {"AboutButton", QAccessible::Button, "How to"},
    {"redLabel", QAccessible::Button, "Red"},
    {"fuchsiaLabel", QAccessible::Button, "Hot pink"},
    {"yellowLabel", QAccessible::Button, "Yellow"},
    {"reverseLabel", QAccessible::Button, "Colour reverse"},
    {"OkLabel", QAccessible::Button, "OK"},
    // Labels that do nothing stay labels.
    {"CLRLabel", QAccessible::StaticText, "COLOR"},
    {"palLabel", QAccessible::StaticText, "Choose Color"},
    {"Label7", QAccessible::StaticText, "Use the hand to erase parts of the design."},
    {"Image1", QAccessible::Graphic, "Smiling face"},
    // The panels that take the focus and keep Tab inside are dialogs.
    {"ChoosePanel", QAccessible::Dialog, "Design chooser"},
    {"AboutPanel", QAccessible::Dialog, "How to"},
};

} // namespace

TEST_F(FormTest, EveryControlHasItsRoleAndName) {
    for (const TNamed& n : Named) {
        SCOPED_TRACE(n.Control);
        // The lookup goes by object name and finds hidden children too, so controls on closed
        // panels are checked without opening them.
        auto* w = Form->findChild<QWidget*>(QLatin1String(n.Control));
        ASSERT_NE(w, nullptr);
        QAccessibleInterface* a = Of(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), n.Role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(n.Name));
        // The comparison works both ways: a button must offer the press action, and the label,
        // graphic and dialog rows must not.
        EXPECT_EQ(CanPress(a), n.Role == QAccessible::Button);
    }
}

// Whatever the keyboard can reach, in every state, is a button (or the page,
// a graphic) with a name, a description that says more than the name again,
// and a press action.
TEST_F(FormTest, EveryControlTheKeyboardReachesIsANamedButton) {
    // The states run one after another on the same form, so each starts from what the one before
    // left. The empty first entry looks at the form just as SetUp leaves it, and AboutButtonClick
    // runs with the chooser already open.
    const std::function<void()> states[] = {[] {},
                                            [this] { Form->HexCircClick(); },
                                            [this] { Form->ChoosePanelClick(); },
                                            [this] { Form->CTri2ButtonClick(); },
                                            [this] { Form->ChooseButtonClick(); },
                                            [this] { Form->AboutButtonClick(); },
                                            [this] { Form->BoxCircClick(); }};
    // Counts visits, not distinct controls, so that empty focus orders cannot let the loop pass
    // without checking anything. With the rings KeyboardTest lists, four states of 23 stops, one
    // of 24, the chooser's 5 and the about panel's 1 come to 122, comfortably over the bound of
    // 100.
    int seen = 0;
    for (const auto& enter : states) {
        enter();
        Settle();
        for (QWidget* w : Form->FocusOrder()) {
            SCOPED_TRACE(w->objectName().toStdString());
            QAccessibleInterface* a = Of(w);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(),
                      w == &Form->PageControl() ? QAccessible::Graphic : QAccessible::Button);
            const QString name = a->text(QAccessible::Name).trimmed();
            const QString description = a->text(QAccessible::Description).trimmed();
            EXPECT_FALSE(name.isEmpty());
            EXPECT_FALSE(description.isEmpty());
            // Both texts are trimmed and lowered first, so a description that differs from the
            // name only in case or outer spaces still counts as a repeat.
            EXPECT_NE(description.toLower(), name.toLower()) << description.toStdString();
            EXPECT_TRUE(CanPress(a));
            EXPECT_TRUE(a->state().focusable);
            ++seen;
        }
    }
    EXPECT_GT(seen, 100);
}

TEST_F(FormTest, TheWindowIsAFrameNamedByItsCaptionWithThePageInside) {
    StopTimers();
    QAccessibleInterface* window = Of(Form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), Form->windowTitle());
    // The page comes after the controls, each child at its own index.
    for (int i = 0; i < window->childCount(); ++i) {
        // Looks each child up by index and asks for its index back, so a child reported twice or
        // under another index fails here.
        EXPECT_EQ(window->indexOfChild(window->child(i)), i);
    }
    // The last index is the page's by the order rule above. The busy test finds the page in the
    // same way, so a new child placed after it would break both.
    QAccessibleInterface* page = window->child(window->childCount() - 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->object(), &Form->PageControl());
    EXPECT_EQ(page->role(), QAccessible::Graphic);
    EXPECT_EQ(page->parent(), window);
    EXPECT_EQ(page->text(QAccessible::Name), QStringLiteral("Page"));
    // Accessible geometry is in screen coordinates, hence the mapping from client to global. The
    // hit test needs a point that no control covers, or childAt would answer with that control
    // instead of the page.
    const QPoint inPage = Form->mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(window->childAt(inPage.x(), inPage.y()), page);
    EXPECT_EQ(page->rect().topLeft(), Form->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(page->rect().width(), Form->PageRect.Right);
    // The description follows the design and the colours.
    EXPECT_EQ(
        page->text(QAccessible::Description),
        QStringLiteral("Rectangles and circles, white pen on a black page, colours reversed"));
    // The same page interface is asked again after each command, so its description has to be
    // worked out from the form's present state and not kept from the first reading.
    Form->HexCircClick();
    Click(Form->redLabel);
    EXPECT_EQ(page->text(QAccessible::Description),
              QStringLiteral("Hexagons and circles, teal pen on a red page, colours reversed"));
    Click(Form->reverseLabel);
    EXPECT_EQ(page->text(QAccessible::Description),
              QStringLiteral("Hexagons and circles, teal pen on a red page"));
}

// A screen reader waits for the page's words while the page is busy: until
// the paint has run and neither animation is drawing any more.
TEST_F(FormTest, ThePageIsBusyWhileItDrawsByItself) {
    QAccessibleInterface* window = Of(Form.get());
    QAccessibleInterface* page = window->child(window->childCount() - 1);
    ASSERT_EQ(page->text(QAccessible::Name), QStringLiteral("Page"));
    const auto busy = [page] { return page->state().busy; };
    StopTimers();
    Settle();
    EXPECT_FALSE(busy());
    // From here each cause of being busy is raised on its own: first the pending paint, then the
    // design run on Timer2, then the circles run on Timer1. The message loop is not run in
    // between, so nothing else can change the answer.
    Form->Invalidate();
    EXPECT_TRUE(busy()) << "a paint is pending";
    Form->ProcessPendingPaint();
    ASSERT_TRUE(Form->Timer2->Enabled()) << "the paint starts the design run";
    EXPECT_TRUE(busy()) << "the design run draws";
    StopTimers();
    EXPECT_FALSE(busy());
    Form->Timer1->SetEnabled(true);
    EXPECT_TRUE(busy()) << "the circles run draws";
}

TEST_F(FormTest, ThePressActionRunsTheHandlerOfAClick) {
    StopTimers();
    // Starts from black so that the press on white has a change to show. The second StopTimers
    // halts an animation the click's repaint may have started.
    Click(Form->blackLabel);
    StopTimers();
    ASSERT_EQ(Form->Color(), 0x000000u);
    Of(Form->whiteLabel)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(Form->Color(), 0xFFFFFFu);
    // A button's press animates the click, then runs its handler.
    const int circle = Form->CircleNext;
    Of(Form->BoxCircleButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The handler runs only some time after doAction returns, so one Settle would not be a sure
    // wait. This runs events until the sequencer moves, for two seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->CircleNext != circle; }, 2000));
}

// A screen reader hears the page's words change, once a change, and after NEW
// they say the page is blank.
TEST_F(FormTest, AChangeOfThePagesWordsIsSentOnce) {
    StopTimers();
    Settle();
    // The platform's bridge hears the event only where one runs (the AT-SPI
    // test); the signal goes with it.
    std::vector<QString> heard;
    QObject::connect(Form.get(), &TForm::pageWordsChanged,
                     [&heard](const QString& words) { heard.push_back(words); });
    // Returns a copy of what one action sent. The list is emptied first, so words from earlier
    // steps do not count, and the second Settle collects what is still pending once the timers are
    // stopped. Comparing the whole list is what proves "once": the same words sent twice would
    // give two entries and fail.
    const auto hear = [&](const std::function<void()>& act) {
        heard.clear();
        act();
        Settle();
        StopTimers();
        Settle();
        return heard;
    };
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::keyClick(Form->windowHandle(), k, mods);
    };
    const QString hexagons =
        QStringLiteral("Hexagons and circles, white pen on a black page, colours reversed");
    const QString blank = QStringLiteral("Blank page, white pen on a black page, colours reversed");
    // Brings the page to the colours both expected texts name. Whatever this click sends is
    // dropped when the first call of hear empties the list.
    Click(Form->blackLabel);
    Settle();
    EXPECT_EQ(hear([&] { key(Qt::Key_2, Qt::NoModifier); }), std::vector<QString>{hexagons});
    EXPECT_EQ(hear([&] { key(Qt::Key_N, Qt::ControlModifier); }), std::vector<QString>{blank});
    EXPECT_TRUE(hear([&] { key(Qt::Key_N, Qt::ControlModifier); }).empty()) << "no change";
    EXPECT_TRUE(hear([&] { key(Qt::Key_Escape, Qt::NoModifier); }).empty()) << "nothing open";
    EXPECT_EQ(hear([&] { Click(Form->HexButton); }), std::vector<QString>{hexagons})
        << "a shape on the blank page brings the design's words back";
}

TEST_F(FormTest, ThePagesPressActionSaysWhatItDoesAndErasesAtTheCrosshair) {
    StopTimers();
    Settle();
    QAccessibleActionInterface* actions = Of(&Form->PageControl())->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(actions->actionNames().contains(press));
    EXPECT_TRUE(actions->localizedActionDescription(press).contains(QLatin1String("crosshair")));
    // Gives the plain repainted page: the paint is run at once and the run it starts is stopped
    // before a tick can draw. The test uses it both for its reference and to undo the first
    // erasure.
    const auto redraw = [this] {
        Form->Invalidate();
        Form->ProcessPendingPaint();
        StopTimers();
        Settle();
        return Snapshot();
    };
    const QImage before = redraw();
    ASSERT_TRUE(Form->PageControl().Crosshair().OnPage());
    const TPoint at = Form->PageControl().Crosshair().At();
    ClickAt({at.X, at.Y});
    const QImage clicked = Snapshot();
    // Without this check the last comparison could pass with both erasures doing nothing. The
    // redraw after it puts the page back, so the press action starts from the same picture as the
    // click did.
    ASSERT_NE(clicked, before) << "a click at the crosshair erases";
    ASSERT_EQ(redraw(), before);
    actions->doAction(press);
    Settle();
    EXPECT_EQ(Snapshot(), clicked);
}

// A screen reader walks the window's children in their order, so the
// swatches come row by row, left to right, as they show.
TEST_F(FormTest, TheSwatchesComeInTheOrderTheyShow) {
    StopTimers();
    QAccessibleInterface* window = Of(Form.get());
    ASSERT_NE(window, nullptr);
    std::vector<QWidget*> swatches;
    // SwatchLabel holds pointers to members of TJForm, not widgets, so each is resolved against
    // this test's form.
    for (TLabel* TJForm::*label : SwatchLabel) {
        swatches.push_back(Form.get()->*label);
    }
    std::vector<QWidget*> heard;
    for (int i = 0; i < window->childCount(); ++i) {
        // The cast gives null for a child that is not a widget, and null is not among the
        // swatches, so such children are passed over.
        auto* w = qobject_cast<QWidget*>(window->child(i)->object());
        if (std::find(swatches.begin(), swatches.end(), w) != swatches.end()) {
            heard.push_back(w);
        }
    }
    std::vector<QWidget*> shown = swatches;
    // Sorts by y first and x second: a label at x 50, y 10 comes before one at x 5, y 30. Labels
    // of one row must share exactly the same y, and the positions compare only among labels of one
    // parent.
    std::sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair{a->y(), a->x()} < std::pair{b->y(), b->x()};
    });
    const auto names = [](const std::vector<QWidget*>& ws) {
        QStringList out;
        for (const QWidget* w : ws) {
            out << w->objectName();
        }
        return out.join(' ').toStdString();
    };
    // Names are compared in place of pointers so that a failure can be read. A swatch the window
    // does not list shortens the first string and fails as well.
    EXPECT_EQ(names(heard), names(shown));
}
