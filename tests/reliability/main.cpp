// Runs the reliability tests in one application on the offscreen platform,
// with a 1024 x 768 screen.
#include "OffscreenScreen.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TOffscreenScreen screen(QSize(1024, 768));
    if (!screen.Ready()) {
        return 2;
    }
    TApplication app(argc, argv);
    app.Initialize();
    return RUN_ALL_TESTS();
}
