#pragma once

#include "ComboUnit/ComboUnit.h"
#include "platform/HeadlessDocument.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

// The program's main on `document`, as the page runs it: the main form it
// made, which the caller owns.
TJForm* StartProgram(THeadlessDocument& document);

// The real main form in its browser build, started on a headless document of
// 800 x 600 CSS pixels as main starts it, with the helpers the tests share.
// Every event goes through the page as the user's would.
class HeadlessFormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A click at the middle of the control, wherever it lands.
    void Click(const TControl* control) { Document.Click(control->Id()); }
    void Key(std::string_view key, TKeyModifier modifiers = kmNone) {
        Document.Key(key, modifiers);
    }
    // One tick of the timer's interval; false when it does not run.
    bool Tick(const TTimer* timer);
    // Ticks the timer until it stops (bounded); the ticks it took.
    int RunOut(const TTimer* timer);
    // Both animations run to their end, so the page no longer changes.
    void Finish();

    [[nodiscard]] bool Shown(const TControl* control) const {
        return Document.Shown(control->Id());
    }
    [[nodiscard]] bool Running(const TTimer* timer) const;
    // The resource name of the control holding the focus; "JForm" for none.
    [[nodiscard]] std::string FocusName() const;
    // The canvas's colour at a client pixel.
    [[nodiscard]] TColor PixelAt(int x, int y) const;

    THeadlessDocument Document;
    std::unique_ptr<TJForm> Form;
};
