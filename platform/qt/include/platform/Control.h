#pragma once

#include "canvas/Types.h"

#include <QString>
#include <QVariant>
#include <string>

// What the form's handlers ask of a control, in the class library's terms:
// its visibility and its place and size in its parent's client pixels. The
// browser front end gives its controls the same members.
template <class Widget> class TControlOf : public Widget {
  public:
    using Widget::Widget;

    [[nodiscard]] bool Visible() const { return this->isVisible(); }
    void SetVisible(bool v) { this->setVisible(v); }

    [[nodiscard]] int Left() const { return this->x(); }
    [[nodiscard]] int Top() const { return this->y(); }
    [[nodiscard]] int Width() const { return this->width(); }
    [[nodiscard]] int Height() const { return this->height(); }
    void SetLeft(int left) { this->move(left, this->y()); }
    void SetTop(int top) { this->move(this->x(), top); }
    void SetHeight(int height) { this->resize(this->width(), height); }

    // Right and bottom exclusive.
    [[nodiscard]] TRect BoundsRect() const {
        return {Left(), Top(), Left() + Width(), Top() + Height()};
    }

    // What assistive technology says of the control, and its hint.
    [[nodiscard]] std::string AccessibleName() const {
        return this->accessibleName().toStdString();
    }
    void SetAccessibleName(const std::string& name) {
        this->setAccessibleName(QString::fromStdString(name));
    }
    void SetAccessibleDescription(const std::string& description) {
        this->setAccessibleDescription(QString::fromStdString(description));
    }
    [[nodiscard]] std::string Hint() const {
        return this->property("hint").toString().toStdString();
    }
};
