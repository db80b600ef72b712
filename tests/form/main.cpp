// Runs the form tests in one application on the offscreen platform, with the
// screen size that LUMIGRAM_TEST_SCREEN gives (1024x768 by default) and the
// device pixel ratio of LUMIGRAM_TEST_DPR (1 by default).
#include "FormFixture.h"
#include "OffscreenScreen.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TOffscreenScreen screen(TestScreenSize(), TestDevicePixelRatio());
    if (!screen.Ready()) {
        return 2;
    }
    TApplication app(argc, argv);
    app.Initialize();
    return RUN_ALL_TESTS();
}
