#pragma once

#include "Rows.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// What a conformance row needs of a front end: the user's acts on the real
// form, and what the user (or a screen reader) can see of it.
class TFrontEnd {
  public:
    TFrontEnd() = default;
    TFrontEnd(const TFrontEnd&) = delete;
    TFrontEnd& operator=(const TFrontEnd&) = delete;
    virtual ~TFrontEnd() = default;

    virtual void Press(const TKeyStroke& key) = 0;
    // A left click at the middle of the control of that resource name.
    virtual void Click(const std::string& control) = 0;
    // A click on the page, from the centre of the page's control.
    virtual void ClickPage(const TPageClick& click) = 0;
    // One tick of the animation's timer, delivered as the event loop does.
    virtual void Tick(TAnimation timer) = 0;
    // Runs both animations out and lets every pending paint happen.
    virtual void Settle() = 0;

    // The resource name of the control with the focus; "JForm" for none.
    [[nodiscard]] virtual std::string Focused() const = 0;
    [[nodiscard]] virtual bool Shown(const std::string& control) const = 0;
    [[nodiscard]] virtual std::string PageWords() const = 0;
    // What the message line said last, as a screen reader has it; "" for
    // nothing yet.
    [[nodiscard]] virtual std::string LastMessage() const = 0;
    // The crosshair from the page's centre, in client pixels.
    [[nodiscard]] virtual std::pair<int, int> CrosshairFromCentre() const = 0;
    [[nodiscard]] virtual std::vector<std::uint32_t> PagePixels() const = 0;
    // The flushes to the screen so far.
    [[nodiscard]] virtual int Flushes() const = 0;
};

// Runs the row's steps on the front end and checks its expectations.
void RunRow(TFrontEnd& frontEnd, const TRow& row);
void PrintTo(const TRow& row, std::ostream* os);
// The row's name as a test name: letters, digits and underscores.
std::string TestName(const TRow& row);
