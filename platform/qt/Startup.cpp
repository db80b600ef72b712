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
#include <string>
#include <unistd.h>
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

// What the display libraries write to stderr themselves while the display is
// connected (Xlib prints a refused authorization there, then an empty line)
// goes to a file, so a failure can name it in its one line.
constexpr std::size_t MaxCaptured = std::size_t{64} * 1024;
int SavedStderr = -1;
std::FILE* Captured = nullptr;

void CaptureStderr() {
    std::fflush(stderr);
    Captured = std::tmpfile();
    if (Captured == nullptr) {
        return;
    }
    SavedStderr = dup(STDERR_FILENO);
    if (SavedStderr < 0 || dup2(fileno(Captured), STDERR_FILENO) < 0) {
        std::fclose(Captured);
        Captured = nullptr;
    }
}

// Puts stderr back and returns what was written to it meanwhile.
std::string ReleaseStderr() {
    if (Captured == nullptr) {
        return {};
    }
    std::fflush(stderr);
    dup2(SavedStderr, STDERR_FILENO);
    close(SavedStderr);
    SavedStderr = -1;
    std::rewind(Captured);
    std::string text;
    char chunk[4096];
    std::size_t n = 0;
    while (text.size() < MaxCaptured && (n = std::fread(chunk, 1, sizeof chunk, Captured)) > 0) {
        text.append(chunk, n);
    }
    std::fclose(Captured);
    Captured = nullptr;
    return text;
}

std::string FirstLine(const std::string& text) {
    std::size_t start = text.find_first_not_of("\r\n \t");
    if (start == std::string::npos) {
        return {};
    }
    return text.substr(start, text.find_first_of("\r\n", start) - start);
}

// An unset DISPLAY leaves the platform's complaint with an empty name.
std::string WithDisplayNamed(std::string cause) {
    const std::string empty = "could not connect to display";
    if (cause.rfind(empty, 0) == 0 &&
        cause.find_first_not_of(' ', empty.size()) == std::string::npos &&
        qEnvironmentVariableIsEmpty("DISPLAY")) {
        return empty + ": DISPLAY is not set";
    }
    return cause;
}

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
    CaptureStderr();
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
    std::string line = WithDisplayNamed(cause);
    if (const std::string detail = FirstLine(ReleaseStderr()); !detail.empty()) {
        line += ": " + detail;
    }
    std::fprintf(stderr, "lumigram: cannot open its window: %s\n", line.c_str());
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
    // The window can open: what the libraries said meanwhile is theirs to say.
    if (const std::string said = ReleaseStderr(); !said.empty()) {
        std::fwrite(said.data(), 1, said.size(), stderr);
    }
}
