/*
 * Hooks itself into the signals of a form's widgets, so a test can see which controls an event
 * reached and how many step presses followed the last reset. The constructor walks the children
 * that exist at that moment, and Listen ties the clickable ones to OnClicked, which appends to
 * Reacted and updates Count by the control's object name. Reacted grows until BeginEvent clears
 * it, while Count carries over from event to event.
 */
#include "Reactions.h"

#include "ComboUnit/ComboUnit.h"
#include "platform/PageControl.h"

#include <QAbstractButton>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The controls whose handlers reset the sequencers or advance one of them,
// by the handler the form resource binds to them.
constexpr std::array<std::string_view, 6> ResetControls = {
    "NewPageButton", "BoxCirc", "HexCirc", "CTri2Button", "All1Button", "ChoosePanel"};
constexpr std::array<std::string_view, 4> CircleButtons = {"BoxCircleButton", "HexCircleButton",
                                                           "SpeedButton3", "CircTri2Button"};
constexpr std::array<std::string_view, 2> SquareButtons = {"BoxButton", "SpeedButton2"};
constexpr std::array<std::string_view, 1> HexButtons = {"HexButton"};
constexpr std::array<std::string_view, 2> TriangleButtons = {"Tri2Button", "SpeedButton1"};

template <std::size_t N>
bool Named(const QWidget* w, const std::array<std::string_view, N>& names) {
    const QByteArray name = w->objectName().toUtf8();
    const std::string_view n(name.constData(), static_cast<std::size_t>(name.size()));
    // Whole names are compared, so BoxCirc, which resets, is not taken for BoxCircleButton, which
    // counts a circle.
    return std::find(names.begin(), names.end(), n) != names.end();
}

} // namespace

TReactions::TReactions(TJForm& form) : Form(form) {
    for (QWidget* w : form.findChildren<QWidget*>()) {
        All.push_back(w);
        Listen(w);
    }
    // Connected after the resource's own binding, so this runs after FormResize.
    QObject::connect(&form, &TForm::resized, &form, [this] { Count = {}; });
    QObject::connect(&form, &TForm::mouseDown, &form,
                     [this](TMouseButton, TShiftState, int, int) { Reacted.push_back(&Form); });
}

void TReactions::Listen(QWidget* control) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        // The form is the context object, so the connection ends with the form and not with this
        // listener, which must therefore outlive any signal the form's controls still send.
        QObject::connect(b, &QAbstractButton::clicked, &Form, [this, b] { OnClicked(b); });
    } else if (auto* l = qobject_cast<TLabel*>(control)) {
        QObject::connect(l, &TLabel::clicked, &Form, [this, l] { OnClicked(l); });
    } else if (auto* p = qobject_cast<TPanel*>(control)) {
        QObject::connect(p, &TPanel::clicked, &Form, [this, p] { OnClicked(p); });
    } else if (auto* page = qobject_cast<TPageControl*>(control)) {
        // The keyboard's press of the page, which then clicks the form.
        QObject::connect(page, &TPageControl::pressed, &Form,
                         [this, page] { Reacted.push_back(page); });
    }
}

void TReactions::OnClicked(QWidget* control) {
    Reacted.push_back(control);
    if (Named(control, ResetControls)) {
        // A fresh TPressCount also has Known set to true again, so counting resumes here after an
        // undo or a redo.
        Count = {};
    } else if (Named(control, CircleButtons)) {
        ++Count.Circles;
    } else if (Named(control, SquareButtons)) {
        ++Count.Squares;
    } else if (Named(control, HexButtons)) {
        ++Count.Hexagons;
    } else if (Named(control, TriangleButtons)) {
        ++Count.Triangles;
    }
}
