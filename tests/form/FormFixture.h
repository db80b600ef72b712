#pragma once

#include "ComboUnit/ComboUnit.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

// The real main form, shown on the offscreen platform and laid out, with the
// helpers the form tests share.
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the message loop until no repaint is pending (bounded).
    void Settle();
    // Stops both timers, so a test is not disturbed by the start-up animation.
    void StopTimers();
    // A left click as the user makes it: through the window, hit-tested.
    void ClickAt(QPoint clientPos);
    void Click(QWidget* control);
    // The colour of the page pixel at a client position.
    [[nodiscard]] TColor PixelAt(int x, int y) const;
    [[nodiscard]] QImage Snapshot() const { return Form->PageImage().copy(); }

    std::unique_ptr<TJForm> Form;
};

// Screen size the offscreen platform was started with (LUMIGRAM_TEST_SCREEN).
QSize TestScreenSize();
// Device pixel ratio of that screen (LUMIGRAM_TEST_DPR, 1 by default).
double TestDevicePixelRatio();

// A file of the source tree, as text; empty when it cannot be read.
QString SourceFile(const char* path);
