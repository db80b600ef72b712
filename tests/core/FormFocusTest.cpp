// The form's focus rules on a scripted toolkit: a tree of controls with
// boxes, shown or hidden, taking the focus or not.
#include "platform/core/FormFocus.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A control of the scripted tree. It is an aggregate that Node() fills by position, so the order
// of the fields matters: a field put in the middle would shift the values after it.
struct TNode {
    std::string Name;
    TNode* Parent = nullptr;
    TRect Box;
    bool Visible = true;
    bool TakesFocus = true;
};

class TScriptedToolkit {
  public:
    // Form is set by calling Node(), which appends to Nodes. That works only because Nodes is
    // declared before Form and so is already built; swapping the two would use a vector that does
    // not exist yet.
    TScriptedToolkit() : Form(Node("form", nullptr, {0, 0, 400, 300}, false)) {}

    TNode* Node(const std::string& name, TNode* parent, TRect box, bool takesFocus = true) {
        // Each node has its own allocation, so its address stays the same when the vector grows.
        // Parent, Form, Focused and the fixture's members are raw pointers that rely on this.
        Nodes.push_back(std::make_unique<TNode>(TNode{name, parent, box, true, takesFocus}));
        return Nodes.back().get();
    }
    // A node shows only if it and all its ancestors are visible, so hiding a panel hides its
    // controls while their own Visible stays true.
    [[nodiscard]] static bool Showing(const TNode& n) {
        for (const TNode* at = &n; at != nullptr; at = at->Parent) {
            if (!at->Visible) {
                return false;
            }
        }
        return true;
    }
    // The lambdas that capture this read the live tree on each call, so a test can change a node
    // and see the effect at the next step. The toolkit must outlive whatever holds them.
    [[nodiscard]] TFocusPrimitives<TNode> Primitives() {
        return {
            .Controls =
                [this] {
                    std::vector<TNode*> all;
                    for (const auto& n : Nodes) {
                        // The form is the root and no stop for Tab. The others come in creation
                        // order.
                        if (n.get() != Form) {
                            all.push_back(n.get());
                        }
                    }
                    return all;
                },
            .IsAncestor =
                [](const TNode& area, const TNode& c) {
                    // The climb starts at the parent, so no control counts as its own ancestor.
                    for (const TNode* at = c.Parent; at != nullptr; at = at->Parent) {
                        if (at == &area) {
                            return true;
                        }
                    }
                    return false;
                },
            .Reachable = [](const TNode& c) { return c.TakesFocus && Showing(c); },
            .Showing = [](const TNode& c) { return Showing(c); },
            .Box = [](const TNode& c) { return c.Box; },
            .Focused = [this] { return Focused; },
            .Focus = [this](TNode& c, TFocusCause /*cause*/) { Focused = &c; },
            .Show = [](TNode& c, bool shown) { c.Visible = shown; },
            .MarkDialog = [this](TNode& c) { Dialogs.push_back(c.Name); },
        };
    }
    [[nodiscard]] std::string FocusName() const {
        return Focused != nullptr ? Focused->Name : "none";
    }

    std::vector<std::unique_ptr<TNode>> Nodes;
    std::vector<std::string> Dialogs; // the panels marked as dialogs
    TNode* Form;
    TNode* Focused = nullptr;
};

// The form's layout: a tool panel on the right with two buttons, the page
// on the left, an about panel that traps Tab, and a quit button of the form.
struct FormFocusTest : ::testing::Test {
    // Members are built in the order they are declared: the toolkit before its nodes, a parent
    // before its children, and Focus last, since it takes the form and the primitives.
    TScriptedToolkit Kit;
    TNode* Page = Kit.Node("page", Kit.Form, {0, 0, 300, 300});
    TNode* Tools = Kit.Node("tools", Kit.Form, {300, 0, 400, 200}, false);
    // Lower is created before Upper though its box lies beneath (top 100 against 10). The walk
    // expects "upper" first, so creation order alone cannot pass the test.
    TNode* Lower = Kit.Node("lower", Tools, {300, 100, 400, 150});
    TNode* Upper = Kit.Node("upper", Tools, {300, 10, 400, 50});
    TNode* Quit = Kit.Node("quit", Kit.Form, {300, 250, 400, 290});
    TNode* About = Kit.Node("about", Kit.Form, {50, 50, 250, 250}, false);
    TNode* Ok = Kit.Node("ok", About, {100, 200, 150, 230});
    // A form's focus, as a front end's form derives it.
    struct TScriptedFocus : TFormFocus<TNode> {
        using TFormFocus::SetPageStop;
        using TFormFocus::TFormFocus;
    };
    TScriptedFocus Focus{*Kit.Form, Kit.Primitives()};

    void SetUp() override {
        About->Visible = false;
        Focus.SetFocusAreas({Tools});
        Focus.SetPageStop(Page);
    }
    // Takes the steps from wherever the focus is now and notes the holder after each one, so
    // successive walks in a test continue from each other.
    std::vector<std::string> Walk(TFocusStep step, int steps) {
        std::vector<std::string> names;
        for (int i = 0; i < steps; ++i) {
            Focus.FocusStep(step);
            names.push_back(Kit.FocusName());
        }
        return names;
    }
};

TEST_F(FormFocusTest, TabWalksTheAreasInOrderThenThePageThenTheFormsOwnAndWraps) {
    EXPECT_EQ(Walk(TFocusStep::Next, 5),
              (std::vector<std::string>{"upper", "lower", "page", "quit", "upper"}));
    // The last walk ended on "upper", the first stop, so a step back wraps to "quit" and the next
    // reaches "page".
    EXPECT_EQ(Walk(TFocusStep::Previous, 2), (std::vector<std::string>{"quit", "page"}));
    // One button refuses the focus and the other is hidden, which leaves only "page" and "quit".
    // From "page" the walk goes to "quit" and wraps back.
    Upper->TakesFocus = false;
    Lower->Visible = false;
    EXPECT_EQ(Walk(TFocusStep::Next, 2), (std::vector<std::string>{"quit", "page"}));
}

// However it was opened (a click before any Tab leaves the focus nowhere, or
// on the form), a dialog takes the focus and gives it back to its opener.
TEST_F(FormFocusTest, ADialogTakesTheFocusHoweverOpenedAndGivesItBackToItsOpener) {
    Focus.SetDialogs({About});
    EXPECT_EQ(Kit.Dialogs, std::vector<std::string>{"about"}) << "marked before it first shows";
    // The cast gives the braced list a single element type; a bare nullptr beside TNode pointers
    // would not compile.
    for (TNode* before : {static_cast<TNode*>(nullptr), Kit.Form, Quit}) {
        const std::string name = before != nullptr ? before->Name : "nothing";
        Kit.Focused = before;
        Focus.OpenPanel(About, Quit);
        EXPECT_TRUE(About->Visible) << name;
        EXPECT_EQ(Kit.FocusName(), "ok") << name;
        // "ok" is the only control in the panel that takes the focus, so each step comes back to
        // it.
        EXPECT_EQ(Walk(TFocusStep::Next, 2), (std::vector<std::string>{"ok", "ok"}))
            << name << ": the trap keeps Tab inside";
        Focus.ClosePanel(About);
        EXPECT_FALSE(About->Visible) << name;
        EXPECT_EQ(Kit.FocusName(), "quit") << name;
    }
}

TEST_F(FormFocusTest, APanelThatIsNoDialogTakesTheFocusOnlyFromAControl) {
    // Nothing has the focus yet, and without SetDialogs the panel may not claim it. Only the
    // second opening, from "quit", moves it to "ok".
    Focus.OpenPanel(About, Quit);
    EXPECT_EQ(Kit.Focused, nullptr) << "the form held it, and keeps it";
    Focus.ClosePanel(About);
    Kit.Focused = Quit;
    Focus.OpenPanel(About, Quit);
    EXPECT_EQ(Kit.FocusName(), "ok");
    EXPECT_NE(Walk(TFocusStep::Next, 1), std::vector<std::string>{"ok"}) << "Tab leaves it";
    EXPECT_TRUE(Kit.Dialogs.empty());
}

TEST_F(FormFocusTest, AControlHiddenWithTheFocusHandsItToTheForm) {
    Focus.FocusFirstIn(Tools);
    EXPECT_EQ(Kit.FocusName(), "upper");
    EXPECT_FALSE(Focus.HandHiddenFocusToForm());
    // The panel is hidden, not the focused button. Focused still points at "upper", so the loss
    // shows only through the ancestors.
    Tools->Visible = false;
    EXPECT_TRUE(Focus.HandHiddenFocusToForm());
    EXPECT_EQ(Kit.Focused, Kit.Form);
    EXPECT_FALSE(Focus.ControlFocused());
    EXPECT_FALSE(Focus.HasFocusIn(Kit.Form)) << "the form holding it is no control's focus";
}

TEST_F(FormFocusTest, WithNothingToReachAStepGivesTheFocusToTheForm) {
    // "ok" needs no change: its panel is hidden, so it is already out of reach.
    for (TNode* n : {Page, Lower, Upper, Quit}) {
        n->TakesFocus = false;
    }
    Kit.Focused = Quit;
    Focus.FocusStep(TFocusStep::Next);
    EXPECT_EQ(Kit.Focused, Kit.Form);
}

} // namespace
