// The page's element tree: the controls' elements as the program created and
// placed them, what a click at a point reaches, and the focus.
#include "platform/Controls.h"
#include "platform/HeadlessDocument.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

THeadlessDocument* Current = nullptr;

bool Contains(const TRect& box, int x, int y) {
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

// Bevels and images let clicks through (pointer-events: none), and so does
// everything inside them.
constexpr std::string_view CanvasElement = "page";

bool TakesClicks(int cls) {
    return cls != ccBevel && cls != ccImage;
}

} // namespace

THeadlessDocument::THeadlessDocument(TBrowserWindow window)
    : Previous(Current), WindowValue(window) {
    // The form's element is in the page before the program starts.
    TDocumentElement form;
    form.Class = ccForm;
    form.Name = "form";
    form.Box = {0, 0, window.Width, window.Height};
    Elements.emplace(0, std::move(form));
    Current = this;
}

THeadlessDocument::~THeadlessDocument() {
    if (Current == this) {
        Current = Previous;
    }
}

THeadlessDocument* THeadlessDocument::InUse() {
    return Current;
}

TDocumentElement* THeadlessDocument::Find(int id) {
    const auto at = Elements.find(id);
    return at == Elements.end() ? nullptr : &at->second;
}

const TDocumentElement* THeadlessDocument::Element(int id) const {
    const auto at = Elements.find(id);
    return at == Elements.end() ? nullptr : &at->second;
}

void THeadlessDocument::CreateElement(TDocumentElement element) {
    if (element.Id <= 0) {
        return;
    }
    // Created again under the same id, the old element leaves the page and
    // the id names the new one.
    if (const TDocumentElement* old = Element(element.Id)) {
        if (TDocumentElement* parent = Find(old->ParentId)) {
            std::erase(parent->Children, element.Id);
        }
    }
    if (Find(element.ParentId) == nullptr || element.ParentId == element.Id) {
        element.ParentId = 0;
    }
    const int id = element.Id;
    const int parentId = element.ParentId;
    element.Children.clear();
    Elements.insert_or_assign(id, std::move(element));
    Find(parentId)->Children.push_back(id);
}

// Nothing places it as a control's element is placed, so no click lands on it.
void THeadlessDocument::AdoptElement(int id, std::string_view element) {
    TDocumentElement e;
    e.Id = id;
    e.Name = element;
    CreateElement(std::move(e));
    if (element == CanvasElement) {
        CanvasControl = id;
    }
}

void THeadlessDocument::PlaceElement(int id, const TRect& box) {
    if (TDocumentElement* e = Find(id); e != nullptr && id != 0) {
        e->Box = box;
    }
}

void THeadlessDocument::ShowElement(int id, bool visible) {
    if (TDocumentElement* e = Find(id)) {
        e->Visible = visible;
    }
}

// The page has no fonts: the controls that size themselves to their text keep
// the size they were given.
int THeadlessDocument::MeasuredSize(int id) const {
    const TDocumentElement* e = Element(id);
    if (e == nullptr) {
        return 0;
    }
    const int w = std::clamp(e->Box.Right - e->Box.Left, 0, 0x7fff);
    const int h = std::clamp(e->Box.Bottom - e->Box.Top, 0, 0xffff);
    return (w << 16) | h;
}

void THeadlessDocument::SetAttribute(int id, std::string_view name, std::string_view value) {
    if (TDocumentElement* e = Find(id)) {
        e->Attributes.insert_or_assign(std::string(name), std::string(value));
    }
}

// Hidden is inherited: nothing inside a hidden element shows. An element that
// is no longer in the page (the end notice replaced them all) shows neither.
bool THeadlessDocument::Shown(int id) const {
    const TDocumentElement* e = Element(id);
    // Each step goes up to an element that lists this one: at most one step
    // an element, whatever the ids that created them said.
    for (std::size_t steps = 0; e != nullptr && steps <= Elements.size(); ++steps) {
        if (!e->Visible) {
            return false;
        }
        if (e->Id == 0) {
            return true;
        }
        const TDocumentElement* parent = Element(e->ParentId);
        if (parent == nullptr || std::find(parent->Children.begin(), parent->Children.end(),
                                           e->Id) == parent->Children.end()) {
            return false;
        }
        e = parent;
    }
    return false;
}

TPoint THeadlessDocument::Origin(int id) const {
    std::int64_t x = 0;
    std::int64_t y = 0;
    const TDocumentElement* e = Element(id);
    for (std::size_t steps = 0; e != nullptr && e->Id != 0 && steps < Elements.size(); ++steps) {
        x += e->Box.Left;
        y += e->Box.Top;
        e = Element(e->ParentId);
    }
    const auto at = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {at(x), at(y)};
}

// Later elements lie over earlier ones, children over their parent, and every
// control clips what lies in it (overflow: hidden).
int THeadlessDocument::HitBelow(const TDocumentElement& parent, int x, int y) const {
    for (auto child = parent.Children.rbegin(); child != parent.Children.rend(); ++child) {
        const TDocumentElement* e = Element(*child);
        if (e == nullptr || !e->Visible || !TakesClicks(e->Class) || !Contains(e->Box, x, y)) {
            continue;
        }
        const int below = HitBelow(*e, x - e->Box.Left, y - e->Box.Top);
        return below >= 0 ? below : e->Id;
    }
    return -1;
}

int THeadlessDocument::ControlAt(int x, int y) const {
    const TDocumentElement* form = Element(0);
    if (form == nullptr || !Contains({0, 0, WindowValue.Width, WindowValue.Height}, x, y)) {
        return -1;
    }
    const int hit = HitBelow(*form, x, y);
    if (hit >= 0) {
        return hit;
    }
    return x < CssW && y < CssH ? CanvasControl : 0;
}

// Buttons take the focus when asked, other elements only with a tabindex; the
// form's own element never does, and nothing hidden does.
bool THeadlessDocument::Focusable(const TDocumentElement& e) const {
    const bool button = e.Class == ccSpeedButton || e.Class == ccBitBtn;
    return e.Id != 0 && Shown(e.Id) && (button || e.Attributes.contains("tabindex"));
}

void THeadlessDocument::Focus(int id) {
    if (const TDocumentElement* e = Element(id); e != nullptr && Focusable(*e)) {
        Focused = id;
    }
}

void THeadlessDocument::ShowEnded(std::string_view message) {
    Record.EndedMessage = message;
    Find(0)->Children.clear();
}
