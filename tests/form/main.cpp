// Runs the form tests in one application on the offscreen platform, with the
// screen size that LUMIGRAM_TEST_SCREEN gives (1024x768 by default) and the
// device pixel ratio of LUMIGRAM_TEST_DPR (1 by default), in a home folder of
// their own.
#include "FormFixture.h"
#include "OffscreenScreen.h"
#include "platform/Application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The program keeps the folder of the last save in the user's config
    // folder: the tests' home and config are their own, read and written by
    // nothing else.
    const QTemporaryDir home;
    if (!home.isValid()) {
        return 2;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    TOffscreenScreen screen(TestScreenSize(), TestDevicePixelRatio());
    if (!screen.Ready()) {
        return 2;
    }
    TApplication app(argc, argv);
    app.Initialize();
    return RUN_ALL_TESTS();
}
