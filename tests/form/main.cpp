// Runs the form tests in one application on the offscreen platform, with the
// screen size that LUMIGRAM_TEST_SCREEN gives (1024x768 by default) and the
// device pixel ratio of LUMIGRAM_TEST_DPR (1 by default).
#include "FormFixture.h"
#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dir;
    const QSize screen = TestScreenSize();
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return 2;
    }
    file.write(
        QStringLiteral(R"({"windowFrameMargins":true,"screens":[{"name":"S0","x":0,"y":0,)"
                       R"("width":%1,"height":%2,"logicalDpi":96,"logicalBaseDpi":96,"dpr":%3}]})")
            .arg(screen.width())
            .arg(screen.height())
            .arg(TestDevicePixelRatio())
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    TApplication app(argc, argv);
    app.Initialize();
    return RUN_ALL_TESTS();
}
