// `lumigram --render` against the window's own page: the same pixels as the
// page that Ctrl+S saves, at the window's page size, after picking the same
// swatch and the same design and letting the run end.
#include "ComboUnit/Shortcuts.h"
#include "FormFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <string_view>

namespace {

void PressDesignKey(TJForm& form, int design) {
    const std::string key = std::to_string(design);
    for (const TShortcut& row : Shortcuts()) {
        if (row.Keys == std::string_view(key)) {
            (form.*row.Handler)();
            return;
        }
    }
    FAIL() << "no design key " << key;
}

} // namespace

class RenderTest : public FormTest {
  protected:
    // The page that Ctrl+S saves once the run the commands started has ended.
    QImage PageAfterRun(int colour, int design) {
        StopTimers();
        Form->PickColor(colour);
        Settle();
        StopTimers();
        PressDesignKey(*Form, design);
        Settle();
        for (int ticks = 0; Form->Timer2->Enabled() && ticks < 10000; ++ticks) {
            Form->Timer2->Tick();
        }
        EXPECT_FALSE(Form->Timer2->Enabled());
        QString saved = Folder.filePath(QStringLiteral("saved.png"));
        QStringList failures;
        Form->Keeper.Dialogs = {[&](QWidget*, const QString&) { return saved; },
                                [&](QWidget*, const QString& why) { failures << why; },
                                {}};
        Form->SavePicture();
        EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
        return QImage(saved).convertToFormat(QImage::Format_RGB32);
    }

    QImage Rendered(int colour, int design, QSize size) {
        const QString file = Folder.filePath(QStringLiteral("run.png"));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(env);
        program.start(
            QStringLiteral(LUMIGRAM_PROGRAM),
            {QStringLiteral("--render"), QString::number(design), QStringLiteral("--size"),
             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
             QStringLiteral("--colors"), QString::number(colour), QStringLiteral("-o"), file});
        EXPECT_TRUE(program.waitForFinished(120000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir Folder;
};

// Every design, in the start-up colours and in another pair, at the page
// size of this screen's maximized window (1024x768 and 1920x1080 by the runs
// the build registers).
TEST_F(RenderTest, RenderedRunIsTheWindowsPageAfterTheSameCommands) {
    ASSERT_EQ(Form->PageScale(), 1);
    struct TCase {
        int Colour;
        int Design;
    };
    for (const TCase c : {TCase{0, 1}, TCase{5, 2}, TCase{5, 3}, TCase{12, 4}, TCase{3, 1}}) {
        const QImage shown = PageAfterRun(c.Colour, c.Design);
        const QImage rendered = Rendered(c.Colour, c.Design, shown.size());
        EXPECT_EQ(rendered.size(), QSize(Form->PageRect.Right, Form->PageRect.Bottom));
        EXPECT_TRUE(rendered == shown) << "design " << c.Design << ", colours " << c.Colour;
    }
}
