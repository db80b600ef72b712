#include "platform/Startup.h"

#include "platform/Trace.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Below this the window system cannot take the page image's pixels.
constexpr int MinDepth = 15;

// A flood of warnings at start-up is not kept whole.
constexpr std::size_t MaxHeld = 64;

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

QtMessageHandler Previous = nullptr;
std::vector<THeldMessage> Held;
QByteArray PlatformCause;
QByteArray OtherCause;

bool IsPlatformCategory(const char* category) {
    return category != nullptr && std::strncmp(category, "qt.qpa", 6) == 0;
}

bool IsComplaint(QtMsgType type) {
    return type == QtWarningMsg || type == QtCriticalMsg;
}

// The platform layer's first complaint names the cause ("could not connect to
// display"); some plugins report it as an error without a category ("Failed
// to create wl_display"). Plain warnings of that time (a missing runtime
// folder) are not causes. Without either, the fatal message itself is.
void NoteCause(QtMsgType type, const char* category, const QString& text) {
    const bool platform = IsPlatformCategory(category) && IsComplaint(type);
    if (!platform && type != QtCriticalMsg) {
        return;
    }
    QByteArray& cause = platform ? PlatformCause : OtherCause;
    if (cause.isEmpty()) {
        cause = text.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
    }
}

QByteArray NotedCause() {
    return !PlatformCause.isEmpty() ? PlatformCause : OtherCause;
}

void StartupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray fatal = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
        const QByteArray cause = NotedCause();
        FailToOpenWindow(cause.isEmpty() ? fatal.constData() : cause.constData());
    }
    NoteCause(type, context.category, message);
    if (Held.size() < MaxHeld) {
        Held.push_back({type, QByteArray(context.category), message});
    }
}

} // namespace

void BeginStartupGuard() {
    TraceMark("connecting to the display");
    Previous = qInstallMessageHandler(StartupHandler);
}

void EndStartupGuard() {
    qInstallMessageHandler(Previous);
    std::vector<THeldMessage> held;
    held.swap(Held);
    for (const THeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.Category.constData());
        qt_message_output(m.Type, context, m.Text);
    }
    PlatformCause.clear();
    OtherCause.clear();
}

void FailToOpenWindow(const char* cause) {
    std::fprintf(stderr, "lumigram: cannot open its window: %s\n", cause);
    std::fflush(stderr);
    std::_Exit(1);
}

void CheckDisplayDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        const QByteArray cause = NotedCause();
        FailToOpenWindow(cause.isEmpty() ? "no screens available"
                                         : ("no screens available (" + cause + ")").constData());
    }
    if (screen->depth() < MinDepth) {
        const QByteArray cause =
            QStringLiteral("the display has %1-bit colour, it needs at least %2-bit")
                .arg(screen->depth())
                .arg(MinDepth)
                .toLocal8Bit();
        FailToOpenWindow(cause.constData());
    }
}
