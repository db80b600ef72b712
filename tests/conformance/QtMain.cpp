// The desktop rows in one application on the offscreen platform, at the
// browser rows' window size.
#include "OffscreenScreen.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TOffscreenScreen screen(QSize(800, 600));
    if (!screen.Ready()) {
        return 2;
    }
    TApplication app(argc, argv);
    app.Initialize();
    return RUN_ALL_TESTS();
}
