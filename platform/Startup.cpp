#include "Startup.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray LastWarning;

void StartupHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    const QByteArray firstLine = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    if (type != QtFatalMsg) {
        LastWarning = firstLine;
        return;
    }
    const QByteArray& reason = LastWarning.isEmpty() ? firstLine : LastWarning;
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
    LastWarning.clear();
}
