/*
 * Writes a one-screen description into a temporary directory and names that file in
 * QT_QPA_PLATFORM, which Qt reads when the application object is created.
 */
#include "OffscreenScreen.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

TOffscreenScreen::TOffscreenScreen(QSize screen, double devicePixelRatio) {
    const QString config = Dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    // On either failure Ok stays false and the environment is left as it was.
    if (!Dir.isValid() || !file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(
        QStringLiteral(R"({"windowFrameMargins":true,"screens":[{"name":"S0","x":0,"y":0,)"
                       R"("width":%1,"height":%2,"logicalDpi":96,"logicalBaseDpi":96,"dpr":%3}]})")
            .arg(screen.width())
            .arg(screen.height())
            .arg(devicePixelRatio)
            .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    Ok = true;
}
