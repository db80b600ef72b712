// Keeping a picture of the page: the PNG that Ctrl+S saves and the image that
// Ctrl+C copies are the page as it stands, at the page's device resolution;
// a save that fails says so once and changes no file.
#include "FormFixture.h"
#include "platform/MessageLine.h"
#include "platform/PageControl.h"
#include "platform/SaveFolder.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// The save dialog answers with a path chosen beforehand and remembers what it
// was offered; the message box only remembers what it said.
struct TFakeDialogs {
    QString Answer;
    QStringList Proposed;
    QStringList Failures;
    std::function<void()> WhileOpen;

    TPictureDialogs Install() {
        return {[this](QWidget*, const QString& proposed) {
                    Proposed << proposed;
                    if (WhileOpen) {
                        WhileOpen();
                    }
                    return Answer;
                },
                [this](QWidget*, const QString& message) { Failures << message; },
                {}};
    }
};

// Permission bits do not stop root: as root, files are reached as "nobody"
// for the guard's lifetime (this thread only), so a read-only folder is one.
class TUnprivilegedFiles {
  public:
    TUnprivilegedFiles() : Active(geteuid() == 0) {
        if (Active) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~TUnprivilegedFiles() {
        if (Active) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    TUnprivilegedFiles(const TUnprivilegedFiles&) = delete;
    TUnprivilegedFiles& operator=(const TUnprivilegedFiles&) = delete;

  private:
    bool Active;
};

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class PictureTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // Reachable when files are reached as another user.
        QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
        QFile::remove(SaveFolderFile());
        Form->Keeper.Dialogs = Dialogs.Install();
        Form->HexCircClick();
        Settle();
        StopTimers();
    }

    // The page rectangle of the window's pixels, as the screen shows it.
    [[nodiscard]] QImage PageNow() const {
        const TDeviceSize d =
            PageDeviceSize(Form->PageRect.Right, Form->PageRect.Bottom, Form->PageScale());
        return Form->PageImage().copy(0, 0, d.Width, d.Height);
    }

    [[nodiscard]] QString InFolder(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;
    TFakeDialogs Dialogs;
};

TEST_F(PictureTest, SavedPngIsThePageAtItsDeviceResolution) {
    const TDeviceSize page =
        PageDeviceSize(Form->ButtonPanel->x() - 2, Form->ClientHeight(), Form->PageScale());
    Dialogs.Answer = InFolder(QStringLiteral("page.png"));
    Form->SavePicture();
    ASSERT_TRUE(Dialogs.Failures.isEmpty()) << Dialogs.Failures.join('\n').toStdString();

    const QImage saved(Dialogs.Answer);
    ASSERT_FALSE(saved.isNull());
    // The page only, without the control column, in device pixels.
    EXPECT_EQ(saved.size(), QSize(page.Width, page.Height));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), PageNow());
    // The message line says where it went; under it, what the window shows
    // there is the same picture.
    auto* message = Form->findChild<TMessageLine*>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(),
              QStringLiteral("Saved as %1.").arg(QDir::toNativeSeparators(Dialogs.Answer)));
    message->hide();
    const QImage shown =
        Form->grab(QRect(0, 0, Form->PageRect.Right, Form->PageRect.Bottom)).toImage();
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(saved.text(QStringLiteral("Page size")),
              QStringLiteral("%1x%2").arg(Form->PageRect.Right).arg(Form->PageRect.Bottom));
    const double s = Form->PageScale().Ratio();
    EXPECT_EQ(saved.text(QStringLiteral("Device pixel ratio")), QString::number(s));
    EXPECT_NEAR(saved.dotsPerMeterX(), 96 / 0.0254 * s, 1);
    EXPECT_NEAR(saved.dotsPerMeterY(), 96 / 0.0254 * s, 1);
    EXPECT_EQ(Listing(Folder.path()), QStringList{QStringLiteral("page.png")});
}

TEST_F(PictureTest, DialogProposesATimestampedNameInThePicturesFolder) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Dialogs.Answer.clear(); // the user cancels
    Form->SavePicture();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    ASSERT_EQ(Dialogs.Proposed.size(), 1);
    const QFileInfo proposed(Dialogs.Proposed.front());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString folder = QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    EXPECT_EQ(proposed.absolutePath(), QDir(folder).absolutePath());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^lumigram-(\\d{8}-\\d{6})\\.png$"))
            .match(proposed.fileName());
    ASSERT_TRUE(m.hasMatch()) << proposed.fileName().toStdString();
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    EXPECT_GE(stamp, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamp, after);
    // Cancelled: nothing written, nothing said.
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
    EXPECT_TRUE(Listing(Folder.path()).isEmpty());
}

// The dialog starts where the last picture went, in this run or an earlier
// one; a failed save or a folder that has gone since leaves the start where
// it was.
TEST_F(PictureTest, TheNextSaveStartsInTheFolderOfTheLastSave) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString standard =
        QDir(QFileInfo(pictures).isDir() ? pictures : QDir::homePath()).absolutePath();
    const QString gone = other.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    struct TStep {
        QString Answer;
        QString NextStartsIn;
    };
    const TStep steps[] = {
        {InFolder(QStringLiteral("a.png")), QDir(Folder.path()).absolutePath()},
        {{}, QDir(Folder.path()).absolutePath()}, // cancelled
        {other.filePath(QStringLiteral("no/such/b.png")), QDir(Folder.path()).absolutePath()},
        {QDir(gone).filePath(QStringLiteral("c.png")), QDir(gone).absolutePath()},
    };
    for (const TStep& step : steps) {
        Dialogs.Answer = step.Answer;
        Form->SavePicture();
        Dialogs.Answer.clear();
        Form->SavePicture();
        ASSERT_FALSE(Dialogs.Proposed.isEmpty());
        EXPECT_EQ(QFileInfo(Dialogs.Proposed.back()).absolutePath(), step.NextStartsIn)
            << step.Answer.toStdString();
    }
    // A later run reads it from the file, and one it cannot read is no folder.
    EXPECT_EQ(KeptSaveFolder(), QDir(gone).absolutePath());
    const QString partial = "last-folder=" + QDir(Folder.path()).absolutePath();
    WriteFile(SaveFolderFile(), partial.toUtf8());
    Form->SavePicture();
    EXPECT_EQ(QFileInfo(Dialogs.Proposed.back()).absolutePath(), standard);
    WriteFile(SaveFolderFile(), (partial + '\n').toUtf8());
    Form->SavePicture();
    EXPECT_EQ(QFileInfo(Dialogs.Proposed.back()).absolutePath(),
              QDir(Folder.path()).absolutePath());
    ASSERT_TRUE(QDir(gone).removeRecursively());
    KeepSaveFolder(gone);
    Form->SavePicture();
    EXPECT_EQ(QFileInfo(Dialogs.Proposed.back()).absolutePath(), standard);
}

// The tests' home has no Pictures folder until one is made.
TEST_F(PictureTest, TheFirstSaveStartsInPicturesWhereThereIsOneElseHome) {
    EXPECT_EQ(QFileInfo(ProposedPicturePath(QDateTime::currentDateTime(), {})).absolutePath(),
              QDir::home().absolutePath());
    const QString pictures = QDir::home().filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    EXPECT_EQ(QFileInfo(ProposedPicturePath(QDateTime::currentDateTime(), {})).absolutePath(),
              pictures);
    ASSERT_TRUE(QDir(pictures).removeRecursively());
}

// A name with a double quote, which the dialog reads as several files, is
// refused with a message and asked again; nothing is written anywhere.
TEST_F(PictureTest, ANameReadAsSeveralFilesIsRefusedAndAskedAgain) {
    Dialogs.Answer = InFolder(QStringLiteral("a\"b.png"));
    Dialogs.WhileOpen = [this] {
        if (Dialogs.Proposed.size() > 1) {
            Dialogs.Answer.clear();
        }
    };
    Form->SavePicture();
    EXPECT_EQ(Dialogs.Proposed.size(), 2);
    ASSERT_EQ(Dialogs.Failures.size(), 1);
    EXPECT_TRUE(Dialogs.Failures.front().contains(QStringLiteral("a\"b.png")));
    EXPECT_TRUE(Listing(Folder.path()).isEmpty());
    EXPECT_TRUE(KeptSaveFolder().isEmpty());
}

// The dialog lets the animation go on drawing; the picture is the page at the
// key press, and the save itself leaves page, timers and figure alone.
TEST_F(PictureTest, SaveKeepsThePageOfTheKeyPressAndTouchesNothing) {
    Form->HexWowButtonClick();
    Form->Timer2->Tick();
    ASSERT_TRUE(Form->Timer2->Enabled());
    const QImage atKeyPress = PageNow();
    const TFigure figure = *Form;
    const int tag = Form->Timer2->Tag;
    int ticks = 0;
    Dialogs.WhileOpen = [&] {
        for (; ticks < 3; ++ticks) {
            Form->Timer2->Tick();
        }
        EXPECT_NE(PageNow(), atKeyPress) << "the ticks meant to change the page did not";
    };
    Dialogs.Answer = InFolder(QStringLiteral("moment.png"));
    Form->SavePicture();

    EXPECT_EQ(QImage(Dialogs.Answer).convertToFormat(QImage::Format_RGB32), atKeyPress);
    EXPECT_TRUE(Form->Timer2->Enabled());
    EXPECT_EQ(Form->Timer2->Tag, tag + ticks);
    EXPECT_EQ(Form->Design, figure.Design);
    EXPECT_EQ(Form->LastStep, figure.LastStep);
    EXPECT_EQ(Form->CircleNext, figure.CircleNext);
    EXPECT_EQ(Form->HexNext, figure.HexNext);
    EXPECT_EQ(Form->HexFrom, figure.HexFrom);
    EXPECT_EQ(Form->HexTo, figure.HexTo);
    EXPECT_EQ(Form->Reversed, figure.Reversed);
    EXPECT_FALSE(Form->PaintPending());

    // Without ticks meanwhile the page is exactly as it was.
    Dialogs.WhileOpen = nullptr;
    const QImage still = Form->PageImage().copy();
    Form->SavePicture();
    EXPECT_EQ(Form->PageImage(), still);
}

TEST_F(PictureTest, AnExistingFileIsReplacedWhole) {
    Dialogs.Answer = InFolder(QStringLiteral("old.png"));
    WriteFile(Dialogs.Answer, QByteArray(100000, 'x'));
    Form->SavePicture();
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
    EXPECT_EQ(QImage(Dialogs.Answer).convertToFormat(QImage::Format_RGB32), PageNow());
    EXPECT_EQ(Listing(Folder.path()), QStringList{QStringLiteral("old.png")});
}

// Each way a save can fail: one message naming the file, the old file as it
// was, and no file left behind.
TEST_F(PictureTest, AFailedSaveSaysSoOnceAndChangesNoFile) {
    const QByteArray old("an old picture");
    const QString locked = InFolder(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    WriteFile(locked + QStringLiteral("/kept.png"), old);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    WriteFile(InFolder(QStringLiteral("plain-file")), old);
    ASSERT_TRUE(QDir().mkdir(InFolder(QStringLiteral("a-folder.png"))));

    struct TCase {
        const char* Name;
        QString Path;
    };
    const TCase cases[] = {
        {"existing file in a read-only folder", locked + QStringLiteral("/kept.png")},
        {"new file in a read-only folder", locked + QStringLiteral("/new.png")},
        {"under a plain file", InFolder(QStringLiteral("plain-file/page.png"))},
        {"in a folder that does not exist", InFolder(QStringLiteral("missing/page.png"))},
        {"a folder's name", InFolder(QStringLiteral("a-folder.png"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QStringList lockedBefore = Listing(locked);
        const QStringList before = Listing(Folder.path());
        Dialogs.Failures.clear();
        Dialogs.Answer = c.Path;
        {
            const TUnprivilegedFiles asUser;
            Form->SavePicture();
        }
        ASSERT_EQ(Dialogs.Failures.size(), 1);
        EXPECT_TRUE(Dialogs.Failures.front().contains(QDir::toNativeSeparators(c.Path)))
            << Dialogs.Failures.front().toStdString();
        EXPECT_EQ(Contents(locked + QStringLiteral("/kept.png")), old);
        EXPECT_EQ(Listing(locked), lockedBefore);
        EXPECT_EQ(Listing(Folder.path()), before);
    }
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(PictureTest, NoPageNoDialog) {
    Form->PageRect.Right = -4; // a window narrower than the control column
    Form->SavePicture();
    EXPECT_TRUE(Dialogs.Proposed.isEmpty());
    EXPECT_EQ(Dialogs.Failures.size(), 1);
    EXPECT_TRUE(Form->Picture({0, 0, 0, 100}).isNull());
    EXPECT_TRUE(Form->Picture({-50, -50, -1, -1}).isNull());
    // A rectangle reaching past the window is cut to it.
    const TScale s = Form->PageScale();
    EXPECT_EQ(Form->Picture({-10, -10, 20000, 20000}).size(), Form->PageImage().size());
    EXPECT_EQ(Form->Picture({5, 7, 25, 17}).size(),
              QSize(static_cast<int>(s.Device(25) - s.Device(5)),
                    static_cast<int>(s.Device(17) - s.Device(7))));
}

TEST_F(PictureTest, CopyPutsThePictureOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    Form->CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), PageNow());
}

// With the page's focus the window shows the crosshair over it; the saved
// picture is the page alone.
TEST_F(PictureTest, TheSavedPictureHasNoCrosshair) {
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->PageControl().setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(Form->PageControl().Crosshair().OnPage());
    const QImage shown = Form->grab(QRect(0, 0, Form->PageRect.Right, Form->PageRect.Bottom))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_NE(shown, PageNow()) << "no crosshair shows on the page";
    Dialogs.Answer = InFolder(QStringLiteral("focused.png"));
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Dialogs.Proposed.size(), 1);
    EXPECT_EQ(QImage(Dialogs.Answer).convertToFormat(QImage::Format_RGB32), PageNow());
}

// The keys reach the handlers through the window, as a user's key press does.
TEST_F(PictureTest, CtrlSSavesAndCtrlCCopies) {
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Dialogs.Answer = InFolder(QStringLiteral("key.png"));
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.Proposed.size(), 1);
    EXPECT_EQ(QImage(Dialogs.Answer).convertToFormat(QImage::Format_RGB32), PageNow());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              PageNow());
}
