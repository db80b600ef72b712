// Every control of the form resource, as the user meets it after start-up.
#include "FormFixture.h"
#include "platform/Label.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSvgRenderer>

namespace {

// Holds the form, as it stands after start-up, against a table of expected controls, then checks
// what a table row can't express. One test walks the table, finds each control by object name and
// compares class, parent, size, place, caption and hint. The others cover the window's start
// state, clicks on labels, and the SVG pictures behind the buttons. The table is constant and
// gtest builds a fresh fixture object for each test, so the tests need no order among themselves.
struct TControl {
    const char* Name;
    // Checked with QObject::inherits, which also accepts a subclass of the named class.
    const char* Class;
    const char* Parent;
    QRect Geometry; // resource geometry; only size is checked where the layout moves it
    bool Moved;     // placed by the layout at every resize
    // A null pointer skips the check, as for Label3 to Label5, while an empty string demands that
    // the control shows no text.
    const char* Caption;
    const char* ToolTip; // empty where no hint is shown
};

// Rows are looked up by name, so their order is free, but their number is not: the 59 rows plus
// the page's own control must make the 60 widgets found on the form. A control added to the form
// or taken from it needs its row changed too. Positions are relative to the parent, and a width of
// 0 marks a label whose size follows its text.
const TControl Controls[] = {
    {"redLabel", "TLabel", "JForm", {136, 520, 28, 28}, true, "red", ""},
    {"tealLabel", "TLabel", "JForm", {160, 520, 28, 28}, true, "teal", ""},
    {"maroonLabel", "TLabel", "JForm", {184, 517, 28, 28}, true, "maro", ""},
    {"aquaLabel", "TLabel", "JForm", {224, 517, 28, 28}, true, "aqua", ""},
    {"blueLabel", "TLabel", "JForm", {288, 517, 28, 28}, true, "blue", ""},
    {"oliveLabel", "TLabel", "JForm", {320, 517, 28, 28}, true, "olive", ""},
    {"navyLabel", "TLabel", "JForm", {352, 517, 28, 28}, true, "navy", ""},
    {"yellowLabel", "TLabel", "JForm", {392, 517, 28, 28}, true, " yell", ""},
    {"fuchsiaLabel", "TLabel", "JForm", {144, 541, 28, 28}, true, "fuch", ""},
    {"greenLabel", "TLabel", "JForm", {184, 541, 28, 28}, true, "green", ""},
    {"limeLabel", "TLabel", "JForm", {256, 541, 28, 28}, true, "lime", ""},
    {"purpleLabel", "TLabel", "JForm", {224, 541, 28, 28}, true, "purp", ""},
    {"blackLabel", "TLabel", "JForm", {288, 541, 28, 28}, true, "black", ""},
    {"whiteLabel", "TLabel", "JForm", {344, 541, 28, 28}, true, "white", ""},
    {"reverseLabel",
     "TLabel",
     "JForm",
     {512, 368, 126, 49},
     true,
     " COLOR  REVERSE ",
     "Reverse the colors"},
    {"CLRLabel", "TLabel", "JForm", {576, 392, 0, 0}, true, "COLOR", "Reverse the colors"},
    {"palLabel",
     "TLabel",
     "JForm",
     {512, 520, 122, 32},
     true,
     "Choose Color",
     "Click on color above"},
    {"ButtonPanel", "TPanel", "JForm", {498, 0, 134, 297}, true, "", ""},
    {"QuitButton", "TSpeedButton", "ButtonPanel", {12, 6, 36, 36}, false, "", ""},
    {"Bevel2", "TBevel", "ButtonPanel", {16, 96, 102, 3}, false, "", ""},
    {"Bevel3", "TBevel", "ButtonPanel", {12, 46, 110, 3}, false, "", ""},
    {"NewPageButton", "TSpeedButton", "ButtonPanel", {8, 52, 64, 40}, false, "", "Blank page"},
    {"Bevel5", "TBevel", "ButtonPanel", {7, 288, 120, 3}, false, "", ""},
    {"StartCirclesButton",
     "TSpeedButton",
     "ButtonPanel",
     {78, 52, 48, 40},
     false,
     "",
     "draw lots of circles"},
    {"ChooseButton", "TSpeedButton", "ButtonPanel", {54, 6, 66, 36}, false, "?", ""},
    {"CBoxPanel", "TPanel", "JForm", {360, 100, 120, 186}, true, "", ""},
    {"BoxCircleButton", "TSpeedButton", "CBoxPanel", {10, 100, 44, 44}, false, "", "draw a circle"},
    {"BoxButton", "TSpeedButton", "CBoxPanel", {66, 100, 44, 44}, false, "", "draw a square"},
    {"BoxWowButton", "TSpeedButton", "CBoxPanel", {31, 20, 56, 56}, false, "", "all"},
    {"CHexPanel", "TPanel", "JForm", {120, 100, 120, 186}, true, "", ""},
    {"HexButton", "TSpeedButton", "CHexPanel", {66, 104, 44, 44}, false, "", "draw a hexagon"},
    {"HexWowButton", "TSpeedButton", "CHexPanel", {32, 20, 56, 56}, false, "", "all"},
    {"HexCircleButton", "TSpeedButton", "CHexPanel", {10, 104, 44, 44}, false, "", "draw a circle"},
    {"CAll1Panel", "TPanel", "JForm", {240, 100, 120, 186}, true, "", ""},
    {"SpeedButton1",
     "TSpeedButton",
     "CAll1Panel",
     {66, 88, 44, 44},
     false,
     "",
     "draw two triangles"},
    {"SpeedButton2", "TSpeedButton", "CAll1Panel", {10, 88, 44, 44}, false, "", "draw a square"},
    {"AllWowButton", "TSpeedButton", "CAll1Panel", {32, 24, 56, 56}, false, "", ""},
    {"SpeedButton3", "TSpeedButton", "CAll1Panel", {38, 136, 44, 44}, false, "", "draw a circle"},
    {"CTri2Panel", "TPanel", "JForm", {0, 100, 120, 186}, true, "", ""},
    {"CircTri2Button", "TSpeedButton", "CTri2Panel", {10, 104, 44, 44}, false, "", "draw a circle"},
    {"Tri2WowButton", "TSpeedButton", "CTri2Panel", {32, 20, 56, 56}, false, "", "all"},
    {"Tri2Button",
     "TSpeedButton",
     "CTri2Panel",
     {66, 104, 44, 44},
     false,
     "",
     "draw two triangles"},
    {"ChoosePanel", "TPanel", "JForm", {39, 280, 378, 265}, true, "", ""},
    {"CTri2Button",
     "TSpeedButton",
     "ChoosePanel",
     {12, 117, 114, 114},
     false,
     "",
     "Triangles and Circles"},
    {"AboutButton", "TSpeedButton", "ChoosePanel", {284, 10, 36, 36}, false, "", "How to"},
    {"All1Button", "TSpeedButton", "ChoosePanel", {73, 16, 105, 26}, false, "A BUNCH", ""},
    {"BoxCirc", "TBitBtn", "ChoosePanel", {133, 77, 114, 114}, false, "", "Rectangles and Circles"},
    {"HexCirc", "TBitBtn", "ChoosePanel", {253, 117, 114, 114}, false, "", "Hexagons and Circles"},
    {"AboutPanel", "TPanel", "JForm", {351, 12, 346, 212}, true, "", ""},
    {"Bevel1", "TBevel", "AboutPanel", {0, 0, 346, 161}, false, "", ""},
    {"Label3", "TLabel", "AboutPanel", {103, 8, 0, 0}, false, nullptr, ""},
    {"Label4", "TLabel", "AboutPanel", {167, 24, 0, 0}, false, nullptr, ""},
    {"Label5", "TLabel", "AboutPanel", {125, 40, 0, 0}, false, nullptr, ""},
    {"Bevel4", "TBevel", "AboutPanel", {14, 66, 320, 2}, false, "", ""},
    {"Label6",
     "TLabel",
     "AboutPanel",
     {8, 104, 0, 0},
     false,
     "Reverse the colors or change to a different pair of colors.",
     ""},
    {"Label7",
     "TLabel",
     "AboutPanel",
     {8, 128, 0, 0},
     false,
     "Use the hand to erase parts of the design.",
     ""},
    {"Label8",
     "TLabel",
     "AboutPanel",
     {8, 80, 0, 0},
     false,
     "Draw lots of shapes with the shapes buttons.",
     ""},
    {"Image1", "TImage", "AboutPanel", {48, 20, 32, 32}, false, "", ""},
    {"OkLabel", "TLabel", "AboutPanel", {145, 167, 59, 30}, false, " OK ", ""},
};

// Gives a null string for a widget that is neither label nor button. Qt treats null and empty
// strings as equal, so such a widget passes against a caption of "" in the table.
QString CaptionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    return {};
}

} // namespace

// The ASSERT checks guard the pointers used after them and end the whole test, so rows after a
// missing control go unchecked. The EXPECT checks report and go on to the next property.
TEST_F(FormTest, EveryControlOfTheResourceExistsAsItsTableSays) {
    for (const TControl& c : Controls) {
        SCOPED_TRACE(c.Name);
        auto* w = Form->findChild<QWidget*>(QLatin1String(c.Name));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.Class));
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.Parent));
        if (c.Geometry.width() > 0) { // sized to its text otherwise
            EXPECT_EQ(w->size(), c.Geometry.size());
        }
        // For redLabel the size 28 by 28 is checked but the corner 136, 520 is not, since the
        // layout has already moved it.
        if (!c.Moved) {
            EXPECT_EQ(w->pos(), c.Geometry.topLeft());
        }
        if (c.Caption != nullptr) {
            EXPECT_EQ(CaptionOf(w), QString::fromUtf8(c.Caption));
        }
        // Unlike the caption, this can't be skipped: an empty entry demands that the control has
        // no hint.
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.ToolTip));
    }
    // Those of the resource, and the page's own control.
    EXPECT_EQ(Form->findChildren<QWidget*>().size(),
              static_cast<qsizetype>(std::size(Controls)) + 1);
    EXPECT_EQ(Form->windowTitle(),
              QStringLiteral("Lumigram V3.1        a Wickerfen Entertainment"));
    // Intervals are in milliseconds, so 40 allows at most 25 ticks a second.
    EXPECT_EQ(Form->Timer1->Interval(), 40);
    EXPECT_EQ(Form->Timer2->Interval(), 40);
}

TEST_F(FormTest, StartsMaximizedWithButtonColumnAndBoxToolsOnly) {
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    EXPECT_FALSE(Form->HasMaximizeButton());
    EXPECT_EQ(Form->Cursor(), crHandPoint);
    EXPECT_EQ(Form->cursor().shape(), Qt::PointingHandCursor);
    // isVisible is true only if every ancestor shows too, so this also proves that the form is
    // shown and that the panels checked next are hidden in their own right.
    for (const char* panel : {"ButtonPanel", "CBoxPanel"}) {
        EXPECT_TRUE(Form->findChild<QWidget*>(QLatin1String(panel))->isVisible()) << panel;
    }
    for (QWidget* hidden :
         {static_cast<QWidget*>(Form->CHexPanel), static_cast<QWidget*>(Form->CAll1Panel),
          static_cast<QWidget*>(Form->CTri2Panel), static_cast<QWidget*>(Form->ChoosePanel),
          static_cast<QWidget*>(Form->AboutPanel)}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
}

// Qt passes a mouse event that a widget ignores on to its parent, so a label or bevel that let a
// click through would make the form emit mouseDown, which the spy counts.
TEST_F(FormTest, ClicksOnLabelsNeverReachThePage) {
    StopTimers();
    QSignalSpy pageClicks(Form.get(), &TForm::mouseDown);
    // This panel starts hidden, and Label6, Image1 and Bevel1 lie on it, so it must show before
    // they are clicked.
    Form->AboutPanel->setVisible(true);
    Form->ChoosePanel->setVisible(true);
    for (QWidget* label :
         {static_cast<QWidget*>(Form->CLRLabel), static_cast<QWidget*>(Form->palLabel),
          static_cast<QWidget*>(Form->Label6), static_cast<QWidget*>(Form->Image1),
          static_cast<QWidget*>(Form->Bevel1)}) {
        Click(label);
    }
    EXPECT_EQ(pageClicks.count(), 0);
    EXPECT_TRUE(Form->AboutPanel->isVisible());
    // The counter-check: a click on the bare page is counted, so the zero above doesn't come from
    // a spy that hears nothing.
    ClickAt({5, 5});
    EXPECT_EQ(pageClicks.count(), 1);
}

// A path that leads to no readable SVG makes the renderer invalid. Empty paths are skipped, so
// only the count at the end catches a picture that was lost.
TEST_F(FormTest, EveryGlyphAndPictureIsAValidVectorResource) {
    int pictures = 0;
    for (const QWidget* w : Form->findChildren<QWidget*>()) {
        for (const char* property : {"glyph", "picture"}) {
            // For a name the widget doesn't have, property() gives an invalid QVariant, which
            // turns into an empty string, so plain panels and labels drop out here without a class
            // check.
            const QString path = w->property(property).toString();
            if (path.isEmpty()) {
                continue;
            }
            SCOPED_TRACE(w->objectName().toStdString() + " " + path.toStdString());
            EXPECT_TRUE(QSvgRenderer(path).isValid());
            // The table has 22 speed and bitmap buttons; without All1Button that leaves 21, and
            // Image1 brings the total to 22.
            ++pictures;
        }
    }
    // Every speed and bitmap button but All1Button has a glyph, and Image1 a picture.
    EXPECT_EQ(pictures, 22);
    EXPECT_FALSE(Form->windowIcon().isNull());
}
