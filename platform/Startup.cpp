#include "Startup.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QByteArray Reason;

// The platform layer's first complaint names the cause ("could not connect to
// display"); what follows it only says that the plugin could not be loaded.
bool IsPlatformMessage(const QMessageLogContext& context) {
    return context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0;
}

void StartupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray firstLine = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    if (type != QtFatalMsg) {
        if (Reason.isEmpty() && IsPlatformMessage(context)) {
            Reason = firstLine;
        }
        return;
    }
    const QByteArray& reason = Reason.isEmpty() ? firstLine : Reason;
    std::fprintf(stderr, "lumigram: cannot open its window: %s\n", reason.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void BeginStartupGuard() {
    qInstallMessageHandler(StartupHandler);
}

void EndStartupGuard() {
    qInstallMessageHandler(nullptr);
    Reason.clear();
}
