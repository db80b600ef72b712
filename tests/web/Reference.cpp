// The desktop build's page images for the browser test: every sequence of the
// table replayed on the real form on the offscreen platform, with the screen
// the size of the browser's viewport and no window frame, so that the
// maximized window's client area is the viewport. Writes NAME.ppm for each
// sequence, NAME.focus (the control holding the focus, then the Tab order) and
// layout.txt, the controls' places after start-up.
#include "ComboUnit/ComboUnit.h"
#include "platform/Application.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the table. A row without actions stands for the start-up page.
struct TSequence {
    std::string Name;
    std::vector<std::string> Actions;
};

// Also drops the carriage return of a file with Windows line ends: " page 5 6\r" becomes "page 5
// 6".
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Reads rows such as "a: key Tab; page 10 20", which gives the name a and two actions. Only a # in
// the first column marks a comment. A file that cannot be opened gives an empty list, which Run
// reports.
std::vector<TSequence> ReadSequences(const std::string& path) {
    std::vector<TSequence> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (Trim(line).empty() || line[0] == '#') {
            continue;
        }
        // Only the first colon divides the row. Without one the whole line is the name and the
        // sequence has no actions.
        const auto colon = line.find(':');
        TSequence s{Trim(line.substr(0, colon)), {}};
        std::stringstream rest(colon == std::string::npos ? "" : line.substr(colon + 1));
        std::string action;
        while (std::getline(rest, action, ';')) {
            if (!Trim(action).empty()) {
                s.Actions.push_back(Trim(action));
            }
        }
        out.push_back(s);
    }
    return out;
}

// As the browser waits: until no timer runs and no repaint is pending. The
// ticks are delivered one by one as the message loop would. A repaint waits
// until the window's size has been quiet (a bounded wait), so that wait goes
// by the clock.
bool RunToIdle(TJForm& form) {
    // Repaints go before ticks, and Timer1 is ticked here only while Timer2 is off. After each
    // step the loop starts over, so events and repaints the step caused are dealt with before the
    // next tick. Running out of the 30 seconds gives false, which ends the whole run.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        if (form.PaintPending()) {
            form.ProcessPendingPaint();
            if (form.PaintPending()) {
                QTest::qWait(1);
            }
        } else if (form.Timer2->Enabled()) {
            form.Timer2->Tick();
        } else if (form.Timer1->Enabled()) {
            form.Timer1->Tick();
        } else {
            return true;
        }
    }
    return false;
}

// The keys a sequence may press, by the names the browser test gives them.
struct TKeyName {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};
// Names are compared whole, so each combination needs its own row, and a name must hold no space
// because Act reads it as one word. Shift+Tab is Key_Backtab, the key Qt reports for it.
constexpr TKeyName KeyNames[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"2", Qt::Key_2, Qt::NoModifier},
    {"4", Qt::Key_4, Qt::NoModifier},
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"3", Qt::Key_3, Qt::NoModifier},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
};

bool PressKey(TJForm& form, const std::string& name) {
    for (const TKeyName& k : KeyNames) {
        if (name == k.Name) {
            // Sent to the window and not to a widget, so that Qt passes it to whichever control
            // has the focus, as with a real key.
            QTest::keyClick(form.windowHandle(), k.Key, k.Modifiers);
            return RunToIdle(form);
        }
    }
    std::fprintf(stderr, "unknown key %s\n", name.c_str());
    return false;
}

// Carries out "click NAME", "page X Y" or "key NAME" and waits for the form to come to rest. False
// means an unknown word or control as well as a form that did not settle.
bool Act(TJForm& form, const std::string& action) {
    std::stringstream words(action);
    std::string verb;
    words >> verb;
    QPoint at;
    if (verb == "click") {
        std::string name;
        words >> name;
        auto* control = form.findChild<QWidget*>(QString::fromStdString(name));
        if (control == nullptr) {
            std::fprintf(stderr, "no control %s\n", name.c_str());
            return false;
        }
        // The centre in the form's coordinates, however deeply the control is nested: one of 30 by
        // 10 at (10, 20) is clicked at (24, 24).
        at = control->mapTo(&form, control->rect().center());
    } else if (verb == "page") {
        int x = 0;
        int y = 0;
        words >> x >> y;
        at = {x, y};
    } else if (verb == "key") {
        std::string name;
        words >> name;
        return PressKey(form, name);
    } else {
        std::fprintf(stderr, "unknown action %s\n", action.c_str());
        return false;
    }
    // Both kinds of click end here as a point in the window, so Qt chooses the widget under it as
    // it would for a real mouse.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    return RunToIdle(form);
}

// Writes a binary PPM: a text header, then three bytes a pixel, row after row, with the alpha
// dropped. A short write counts as failure.
bool WritePpm(const QImage& page, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    f.write(QStringLiteral("P6\n%1 %2\n255\n").arg(page.width()).arg(page.height()).toLatin1());
    QByteArray rgb;
    rgb.reserve(static_cast<qsizetype>(page.width()) * page.height() * 3);
    for (int y = 0; y < page.height(); ++y) {
        // Reads the row as 32-bit pixels, so the image must be in such a format. Each row is
        // fetched anew because rows in memory may be padded.
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            rgb.append(static_cast<char>(qRed(row[x])));
            rgb.append(static_cast<char>(qGreen(row[x])));
            rgb.append(static_cast<char>(qBlue(row[x])));
        }
    }
    return f.write(rgb) == rgb.size();
}

// One line for each widget below the form at any depth: name, x, y, width, height and 1 if
// visible. Positions are relative to the form, not to the widget's parent.
void WriteLayout(const TJForm& form, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return;
    }
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const QPoint p = w->mapTo(&form, QPoint(0, 0));
        f.write(QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                    .arg(w->objectName())
                    .arg(p.x())
                    .arg(p.y())
                    .arg(w->width())
                    .arg(w->height())
                    .arg(w->isVisible() ? 1 : 0)
                    .toLatin1());
    }
}

bool WriteFocus(TJForm& form, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QWidget* focused = QApplication::focusWidget();
    // No focus at all and focus on the form itself are written alike, as "form".
    const bool onForm = focused == nullptr || focused == &form;
    f.write((onForm ? QByteArray("form") : focused->objectName().toLatin1()) + '\n');
    for (const QWidget* w : form.FocusOrder()) {
        f.write(w->objectName().toLatin1() + '\n');
    }
    return true;
}

std::unique_ptr<TJForm> StartForm(QSize viewport) {
    // This global outlives the forms, so without the reset a later sequence would start with the
    // value an earlier one left.
    FirstPaintDone = 0;
    auto form = std::make_unique<TJForm>();
    JForm = form.get();
    form->setWindowState(Qt::WindowMaximized);
    form->show();
    // Active, so that the keys reach it.
    form->activateWindow();
    // The size is compared last, once the window is shown, active and at rest. With any other size
    // the pages would not match the browser's viewport, so no form is returned.
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get()) ||
        !RunToIdle(*form) || form->size() != viewport) {
        std::fprintf(stderr, "the maximized window is %dx%d, not the viewport\n", form->width(),
                     form->height());
        return nullptr;
    }
    return form;
}

// Sequences and Out must be given. An empty Only runs every sequence.
struct TOptions {
    std::string Sequences;
    QString Out;
    QSize Viewport{800, 600};
    double Dpr = 1;
    std::string Only;
};

int Run(const TOptions& o) {
    const std::vector<TSequence> sequences = ReadSequences(o.Sequences);
    if (sequences.empty()) {
        std::fprintf(stderr, "no sequences in %s\n", o.Sequences.c_str());
        return 1;
    }
    QDir().mkpath(o.Out);
    QImage startUp;
    int status = 0;
    // Every sequence gets a fresh form, so none depends on what an earlier one did.
    for (const TSequence& s : sequences) {
        if (!o.Only.empty() && s.Name != o.Only) {
            continue;
        }
        std::unique_ptr<TJForm> form = StartForm(o.Viewport);
        if (!form) {
            return 1;
        }
        if (s.Actions.empty()) {
            WriteLayout(*form, o.Out + QStringLiteral("/layout.txt"));
        }
        for (const std::string& a : s.Actions) {
            if (!Act(*form, a)) {
                std::fprintf(stderr, "%s: %s did not settle\n", s.Name.c_str(), a.c_str());
                return 1;
            }
        }
        // A copy of its own, since the start-up page is kept for comparison after its form is
        // gone.
        const QImage page = form->PageImage().copy();
        // A sequence that leaves the start-up page as it was would prove nothing.
        if (s.Actions.empty()) {
            // The check below works only once this is set, so the row without actions belongs
            // first in the table. Until then, or when Only picks another row, startUp is a null
            // image and equals no page.
            startUp = page;
        } else if (page == startUp) {
            std::fprintf(stderr, "%s: the page is the start-up page\n", s.Name.c_str());
            // Noted but not fatal: the page is still written and the other sequences run, and the
            // exit status tells of it at the end.
            status = 1;
        }
        const QString name = QString::fromStdString(s.Name);
        if (!WritePpm(page, o.Out + QStringLiteral("/%1.ppm").arg(name)) ||
            !WriteFocus(*form, o.Out + QStringLiteral("/%1.focus").arg(name))) {
            return 1;
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    TOptions o;
    // Options come in pairs of key and value. An unknown pair is passed over, and so is a last key
    // without a value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (key == "--sequences") {
            o.Sequences = argv[i + 1];
        } else if (key == "--out") {
            o.Out = value;
        } else if (key == "--size") {
            // "1024x768" is cut at the x into 1024 and 768.
            o.Viewport = {value.section(QLatin1Char('x'), 0, 0).toInt(),
                          value.section(QLatin1Char('x'), 1, 1).toInt()};
        } else if (key == "--dpr") {
            o.Dpr = value.toDouble();
        } else if (key == "--only") {
            o.Only = argv[i + 1];
        }
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    // Bad usage ends with 2, and so does a screen file that cannot be opened; failures inside Run
    // give 1.
    if (o.Sequences.empty() || o.Out.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "usage: web_reference --sequences FILE --out DIR [--size WxH] "
                             "[--dpr D] [--only NAME]\n");
        return 2;
    }
    // Describes one screen of the viewport's size to the offscreen platform. Seventeen significant
    // digits carry the pixel ratio over without loss.
    file.write(
        QStringLiteral(R"({"windowFrameMargins":false,"screens":[{"name":"S0","x":0,"y":0,)"
                       R"("width":%1,"height":%2,"logicalDpi":96,"logicalBaseDpi":96,"dpr":%3}]})")
            .arg(o.Viewport.width())
            .arg(o.Viewport.height())
            .arg(QString::number(o.Dpr, 'g', 17))
            .toUtf8());
    // Closing writes out what is buffered, so the platform finds the complete file.
    file.close();
    // Has to be set before the application object exists, because Qt chooses and sets up its
    // platform while that is being created.
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    TApplication app(argc, argv);
    app.Initialize();
    return Run(o);
}
