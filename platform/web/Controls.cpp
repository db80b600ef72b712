/*
 * Ties the program's tree of controls to the elements of the web page. A control takes a numeric
 * id as it is constructed, creates or adopts the element of that id through Dom, and from then on
 * passes its changes of place, visibility and accessible name on to it. The shared registry leads
 * from an id back to its control. A parent owns its children, so destroying one control takes down
 * the whole branch below it.
 */
#include "platform/Controls.h"

#include "Dom.h"
#include "WebColors.h"

#include <string>

namespace {

// Every control by its id, the form's element being id 0; ids index the
// page's elements.
std::vector<TControl*>& Registry() {
    static std::vector<TControl*> all;
    return all;
}

// The id is the new entry's index. Destroyed controls leave a null entry rather than being erased,
// so later ids never shift and none is handed out again here.
int Register(TControl* c) {
    Registry().push_back(c);
    return static_cast<int>(Registry().size()) - 1;
}

} // namespace

// On an empty registry the control lands at index 0 whatever `id` says; otherwise it replaces the
// entry at `id`, which must already exist because the index is not checked.
TControl::TControl(int id) : IdValue(id) {
    if (Registry().empty()) {
        Registry().push_back(this);
    } else {
        Registry()[static_cast<std::size_t>(id)] = this;
    }
}

TControl::TControl(TControl* parent, TControlClass cls, const TControlProps& props)
    : IdValue(Register(this)), Bounds{props.Left, props.Top, props.Left + props.Width,
                                      props.Top + props.Height},
      VisibleValue(props.Visible), Focusable(props.Focusable), Name(props.AccessibleName),
      HintText(props.Hint) {
    ParentControl = parent;
    const std::string fontColor = CssColorByName(props.FontColorName);
    const std::string color = CssColorByName(props.ColorName);
    // The element needs the id, so registration comes first, in the initializer list. Without a
    // parent it goes under id 0, the form's element.
    Dom::CreateControl(IdValue, parent != nullptr ? parent->Id() : 0, cls, props.Name, props.Left,
                       props.Top, props.Width, props.Height, props.Visible, fontColor.c_str(),
                       color.c_str(), props.Look);
    if (props.Focusable) {
        Dom::SetAttribute(IdValue, "tabindex", "0");
    }
    if (parent != nullptr) {
        // From here the parent deletes this control, so it must have been made with new and must
        // not be deleted elsewhere.
        parent->Children.emplace_back(this);
    }
}

// Takes over an element the page already has. Its place and size are not read, so Bounds keeps its
// default until something sets it.
TControl::TControl(TControl* parent, const char* element, const std::string& name)
    : IdValue(Register(this)), Focusable(true), Name(name) {
    ParentControl = parent;
    Dom::AdoptElement(IdValue, element);
    Dom::SetAttribute(IdValue, "tabindex", "0");
    if (parent != nullptr) {
        parent->Children.emplace_back(this);
    }
}

TControl::~TControl() {
    // Children go first, each clearing its own entry.
    Children.clear();
    auto& all = Registry();
    // Another control may have taken the slot through the constructor with an id, and its entry
    // must survive this one's end.
    if (static_cast<std::size_t>(IdValue) < all.size() &&
        all[static_cast<std::size_t>(IdValue)] == this) {
        all[static_cast<std::size_t>(IdValue)] = nullptr;
    }
}

TControl* TControl::ById(int id) {
    const auto& all = Registry();
    // Null also stands for a control that has been destroyed, so an id kept for later has to be
    // tested again.
    return id >= 0 && static_cast<std::size_t>(id) < all.size() ? all[static_cast<std::size_t>(id)]
                                                                : nullptr;
}

void TControl::SetAccessibleName(const std::string& name) {
    Name = name;
    Dom::SetAttribute(IdValue, "aria-label", name.c_str());
}

void TControl::SetAccessibleDescription(const std::string& description) {
    Dom::SetAttribute(IdValue, "aria-description", description.c_str());
}

bool TControl::IsAncestorOf(const TControl* c) const {
    // The walk starts at the parent, so a control is not its own ancestor, and null gives false.
    for (const TControl* p = c != nullptr ? c->ParentControl : nullptr; p != nullptr;
         p = p->ParentControl) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

TPoint TControl::FormOrigin() const {
    TPoint at{0, 0};
    // Stops before the root, whose own offset does not count: a button at (10, 5) in a panel at
    // (100, 20) of the form gives (110, 25).
    for (const TControl* c = this; c->ParentControl != nullptr; c = c->ParentControl) {
        at.X += c->Left();
        at.Y += c->Top();
    }
    return at;
}

bool TControl::Showing() const {
    for (const TControl* c = this; c != nullptr; c = c->ParentControl) {
        if (!c->VisibleValue) {
            return false;
        }
    }
    return true;
}

// Being focusable and showing is not enough: the page must also name this very control at its
// middle pixel. With an origin of 10 and a width of 4 that is 10 + 3 / 2 = 11.
bool TControl::KeyboardReachable() const {
    if (!Focusable || !Showing()) {
        return false;
    }
    const TPoint at = FormOrigin();
    // The centre as the desktop takes it: the middle pixel, rounded down.
    return Dom::ControlAt(at.X + (Width() - 1) / 2, at.Y + (Height() - 1) / 2) == IdValue;
}

void TControl::CollectDescendants(std::vector<TControl*>& out) {
    // Appends each child before its own descendants and does not empty `out` first.
    for (const auto& child : Children) {
        out.push_back(child.get());
        child->CollectDescendants(out);
    }
}

void TControl::SetVisible(bool v) {
    if (v == VisibleValue) {
        return;
    }
    VisibleValue = v;
    Dom::Show(IdValue, v);
}

void TControl::SetLeft(int left) {
    // Read before Left changes, so that the width survives: a control from 10 to 40 moved to 50
    // ends at 80.
    const int w = Width();
    Bounds.Left = left;
    Bounds.Right = left + w;
    PlaceElement();
}

void TControl::SetTop(int top) {
    const int h = Height();
    Bounds.Top = top;
    Bounds.Bottom = top + h;
    PlaceElement();
}

void TControl::SetHeight(int height) {
    Bounds.Bottom = Bounds.Top + height;
    PlaceElement();
}

void TControl::PlaceElement() {
    Dom::Place(IdValue, Bounds.Left, Bounds.Top, Width(), Height());
}

void TControl::TakeMeasuredSizes() {
    for (const auto& child : Children) {
        // Width and height come packed in one int, the width in the upper 16 bits: 0x0050000F is
        // 80 by 15. The sizes come from the page, so nothing is sent back to it.
        const int size = Dom::MeasuredSize(child->IdValue);
        child->Bounds.Right = child->Bounds.Left + (size >> 16);
        child->Bounds.Bottom = child->Bounds.Top + (size & 0xffff);
        child->TakeMeasuredSizes();
    }
}
