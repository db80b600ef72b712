// Recording (Ctrl+R): the GIF it saves, decoded and composed frame by frame,
// is the page image at every flush, with delays that add up to the time the
// recording ran; the mark shows on the screen only; a resize ends it and
// keeps it; however it fails, it says so once and leaves no file.
#include "FormFixture.h"
#include "GifDecode.h"
#include "platform/SaveFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <numeric>
#include <sys/stat.h>
#include <vector>

namespace {

struct TFakeDialogs {
    QString Answer;
    QStringList Proposed;
    QStringList Failures;
    TQuitChoice QuitAnswer = TQuitChoice::qcGoOn;
    QStringList Questions;
    // The answer once a failure is said, when not "".
    QString AfterFailure;

    TPictureDialogs Install() {
        return {[this](QWidget*, const QString& proposed) {
                    Proposed << proposed;
                    return Answer;
                },
                [this](QWidget*, const QString& message) {
                    Failures << message;
                    if (!AfterFailure.isEmpty()) {
                        Answer = AfterFailure;
                    }
                },
                [this](QWidget*, const QString& question) {
                    Questions << question;
                    return QuitAnswer;
                }};
    }
};

// The picture's pixels, as a digest, so a long run keeps no picture a flush.
QByteArray Digest(const QImage& image) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = row[x] | 0xff000000u;
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&p), sizeof p));
        }
    }
    return hash.result();
}

// The pictures of a sequence, but one of a run that stays the same.
void AddDistinct(std::vector<QByteArray>& list, const QByteArray& digest) {
    if (list.empty() || list.back() != digest) {
        list.push_back(digest);
    }
}

struct TDecoded {
    bool Read = false;
    QSize Size;
    std::vector<QByteArray> Frames; // composed, distinct in a row
    int Images = 0;
    int DelayCs = 0;
};

TDecoded Decode(const QString& path) {
    TDecoded d;
    d.Read = ComposeGif(path, d.Size, [&d](const QImage& composed, int delayCs) {
        ++d.Images;
        d.DelayCs += delayCs;
        AddDistinct(d.Frames, Digest(composed));
    });
    return d;
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The delays in hundredths of a second against the time the recording ran:
// within one 40 ms tick.
void ExpectWithinATick(int delayCs, std::int64_t ranMs) {
    EXPECT_LE(std::abs(std::int64_t{delayCs} * 10 - ranMs), 40)
        << delayCs << " cs for " << ranMs << " ms";
}

class RecordingTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        KeepSaveFolder(Folder.path());
        Form->Keeper.Dialogs = Dialogs.Install();
        Form->Recorder.Clock = [this] { return Now; };
        Dialogs.Answer = Folder.filePath(QStringLiteral("run.gif"));
        Form->BoxCircClick();
        Settle();
        StopTimers();
    }

    // The page as it reaches the screen, each time a flush may have
    // changed it.
    void Flushed() {
        Form->FlushToScreen();
        AddDistinct(Expected, Digest(Form->Picture(Form->PageRect)));
    }

    void StartRecording() {
        StartMs = Now;
        QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_TRUE(Form->Recorder.Recording());
        AddDistinct(Expected, Digest(Form->Picture(Form->PageRect)));
    }

    // Ctrl+R again, and the save dialog that it opens once the event is done.
    void StopRecording() {
        StopMs = Now;
        QTest::keyClick(Form.get(), Qt::Key_R, Qt::ControlModifier);
        EXPECT_FALSE(Form->Recorder.Recording());
        WaitForDialog();
    }

    void WaitForDialog() {
        QTRY_VERIFY(Dialogs.Proposed.size() + Dialogs.Failures.size() > 0);
        QCoreApplication::processEvents();
    }

    // A design's whole run, tick by tick, the clock going on 40 ms a tick.
    void RunDesign() {
        Form->Timer2->Tag = 0;
        for (int i = 0; i < 200; ++i) {
            Now += 40;
            Form->Timer2->Tick();
            Flushed();
            if (Form->Timer2->Tag == 0) {
                break;
            }
        }
    }

    void ExpectSavedIsWhatThePageShowed() {
        ASSERT_EQ(Dialogs.Proposed.size(), 1);
        const TDecoded gif = Decode(Dialogs.Answer);
        ASSERT_TRUE(gif.Read);
        const QImage page = Form->Picture(Form->PageRect);
        EXPECT_EQ(gif.Size, page.size());
        EXPECT_GE(gif.Images, static_cast<int>(Expected.size()));
        ASSERT_EQ(gif.Frames.size(), Expected.size());
        for (std::size_t i = 0; i < Expected.size(); ++i) {
            EXPECT_EQ(gif.Frames[i], Expected[i]) << "composed frame " << i;
        }
        // Within one tick of the time the recording ran.
        ExpectWithinATick(gif.DelayCs, StopMs - StartMs);
    }

    QTemporaryDir Folder;
    TFakeDialogs Dialogs;
    std::int64_t Now = 100000;
    std::int64_t StartMs = 0;
    std::int64_t StopMs = 0;
    std::vector<QByteArray> Expected;
};

TEST_F(RecordingTest, EveryDesignsRunComposesToThePageAtEveryFlush) {
    struct Case {
        void (TJForm::*Command)();
        const char* Name;
    };
    const Case cases[] = {{&TJForm::BoxCircClick, "box"},
                          {&TJForm::HexCircClick, "hex"},
                          {&TJForm::CTri2ButtonClick, "tri2"},
                          {&TJForm::ChoosePanelClick, "bunch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (Form.get()->*c.Command)();
        Settle();
        StopTimers();
        Expected.clear();
        Dialogs.Proposed.clear();
        Dialogs.Answer = Folder.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".gif"));
        StartRecording();
        RunDesign();
        StopRecording();
        EXPECT_TRUE(Dialogs.Failures.isEmpty());
        ExpectSavedIsWhatThePageShowed();
    }
}

TEST_F(RecordingTest, AFloodEraseAColourReverseAndARepaintAreFramesOfTheRecording) {
    StartRecording();
    RunDesign();
    Now += 300;
    ClickAt({Form->Center.X + 3, Form->Center.Y});
    Flushed();
    Now += 250;
    Click(Form->reverseLabel);
    Flushed();
    Now += 120;
    // A repaint of the whole page in other colours, run here so that no timer
    // of the message loop draws before the page is looked at.
    Form->redLabelClick();
    Form->ProcessPendingPaint();
    StopTimers();
    Flushed();
    Now += 70;
    StopRecording();
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
    ExpectSavedIsWhatThePageShowed();
    EXPECT_GE(Expected.size(), 5U);
    EXPECT_EQ(Listing(Folder.path()), QStringList{QStringLiteral("run.gif")});
    // Made as any new file of the user's, not as a private temporary one.
    const QFileInfo saved(Dialogs.Answer);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(saved.permission(QFile::ReadOther), (mask & S_IROTH) == 0);
}

TEST_F(RecordingTest, TheMarkShowsOnTheScreenOnlyAndThePageSaysItIsRecording) {
    const QRect page(Form->PageRect.Left, Form->PageRect.Top,
                     Form->PageRect.Right - Form->PageRect.Left,
                     Form->PageRect.Bottom - Form->PageRect.Top);
    auto reddish = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; };
    auto redOnScreen = [&] {
        const QImage screen = Form->grab(page).toImage();
        int red = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                red += reddish(screen.pixel(x, y)) ? 1 : 0;
            }
        }
        return red;
    };
    Click(Form->whiteLabel); // a page on which red is the mark's
    StopTimers();
    EXPECT_EQ(redOnScreen(), 0);
    EXPECT_EQ(Form->PageWords().find("recording"), std::string::npos);
    StartRecording();
    EXPECT_EQ(Form->RecordingMark(), rmShown);
    EXPECT_GT(redOnScreen(), 20);
    EXPECT_NE(Form->PageWords().find("recording"), std::string::npos);
    const QImage image = Form->Picture(Form->PageRect);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            ASSERT_FALSE(reddish(image.pixel(x, y))) << "the page image holds the mark";
        }
    }
    StopRecording();
    EXPECT_EQ(Form->RecordingMark(), rmHidden);
    EXPECT_EQ(redOnScreen(), 0);
    EXPECT_EQ(Form->PageWords().find("recording"), std::string::npos);
    ExpectSavedIsWhatThePageShowed();
}

TEST_F(RecordingTest, AResizeEndsTheRecordingThereAndSavesWhatWasRecorded) {
    StartRecording();
    Form->Timer2->Tag = 0;
    for (int i = 0; i < 5; ++i) {
        Now += 40;
        Form->Timer2->Tick();
        Flushed();
    }
    Now += 40;
    StopMs = Now;
    Form->showNormal();
    EXPECT_FALSE(Form->Recorder.Recording());
    WaitForDialog();
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
    ASSERT_EQ(Dialogs.Proposed.size(), 1);
    const TDecoded gif = Decode(Dialogs.Answer);
    ASSERT_TRUE(gif.Read);
    EXPECT_EQ(gif.Frames, Expected);
    ExpectWithinATick(gif.DelayCs, StopMs - StartMs);
}

TEST_F(RecordingTest, TheTimeLimitStopsItSaysSoOnceAndKeepsIt) {
    StartRecording();
    Now += 40;
    Form->Timer2->Tag = 0;
    Form->Timer2->Tick();
    Flushed();
    Now += TRecordingRules::MaxMs;
    StopMs = StartMs + TRecordingRules::MaxMs;
    Form->Timer2->Tick(); // meets the limit: not a frame
    Form->FlushToScreen();
    EXPECT_FALSE(Form->Recorder.Recording());
    WaitForDialog();
    ASSERT_EQ(Dialogs.Failures.size(), 1);
    EXPECT_TRUE(Dialogs.Failures.front().contains(QStringLiteral("10 minutes")));
    ExpectSavedIsWhatThePageShowed();
}

// The file the frames stream to is gone whatever the end.
TEST_F(RecordingTest, ACancelOrAFailedSaveLeavesNoFileAndAFailureIsSaidOnce) {
    StartRecording();
    Dialogs.Answer.clear();
    StopRecording();
    EXPECT_TRUE(Listing(Folder.path()).isEmpty());
    EXPECT_TRUE(Dialogs.Failures.isEmpty());

    Dialogs.Proposed.clear();
    Dialogs.Answer = Folder.filePath(QStringLiteral("no such folder/run.gif"));
    StartRecording();
    StopRecording();
    EXPECT_EQ(Dialogs.Failures.size(), 1);
    EXPECT_TRUE(Listing(Folder.path()).isEmpty());

    // The next recording starts afresh and saves.
    Dialogs.Failures.clear();
    Dialogs.Proposed.clear();
    Dialogs.Answer = Folder.filePath(QStringLiteral("run.gif"));
    Expected.clear();
    StartRecording();
    StopRecording();
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
    ExpectSavedIsWhatThePageShowed();
    EXPECT_EQ(Listing(Folder.path()), QStringList{QStringLiteral("run.gif")});
}

// A name the dialog would read as several files loses nothing: it is refused
// and the dialog asks again, and the recording goes where the user then says.
TEST_F(RecordingTest, ANameReadAsSeveralFilesIsRefusedAndAskedAgain) {
    Dialogs.Answer = Folder.filePath(QStringLiteral("\"a.gif\" \"b.gif\""));
    Dialogs.AfterFailure = Folder.filePath(QStringLiteral("run.gif"));
    StartRecording();
    StopRecording();
    EXPECT_EQ(Dialogs.Proposed.size(), 2);
    ASSERT_EQ(Dialogs.Failures.size(), 1);
    EXPECT_TRUE(Dialogs.Failures.front().contains(QStringLiteral("several files")));
    Dialogs.Proposed.removeFirst(); // the refused asking
    ExpectSavedIsWhatThePageShowed();
    EXPECT_EQ(Listing(Folder.path()), QStringList{QStringLiteral("run.gif")});
}

TEST_F(RecordingTest, TheDialogProposesATimestampedGifName) {
    StartRecording();
    StopRecording();
    ASSERT_EQ(Dialogs.Proposed.size(), 1);
    const QFileInfo proposed(Dialogs.Proposed.front());
    EXPECT_EQ(proposed.absolutePath(), QFileInfo(Folder.path()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^lumigram-\\d{8}-\\d{6}\\.gif$"))
                    .match(proposed.fileName())
                    .hasMatch())
        << proposed.fileName().toStdString();
}

// Ending the program while recording: Ctrl+Q, EXIT and the window's close
// ask first; the answer saves it (at once: nothing runs after the quit),
// drops it, or goes on recording with the program still running.
enum class TQuitWay : unsigned char { qwCtrlQ, qwExit, qwClose };

struct TQuitCase {
    TQuitWay Way;
    TQuitChoice Answer;
};

class QuitWhileRecordingTest : public RecordingTest,
                               public ::testing::WithParamInterface<TQuitCase> {
  protected:
    // Whether the program ended: the way is taken inside the message loop,
    // and a later event ends the loop otherwise with another code.
    bool Quits(TQuitWay way) {
        QTimer::singleShot(0, Form.get(), [this, way] {
            switch (way) {
            case TQuitWay::qwCtrlQ:
                QTest::keyClick(Form->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
                break;
            case TQuitWay::qwExit:
                Click(Form->QuitButton);
                break;
            case TQuitWay::qwClose:
                Form->close();
                break;
            }
        });
        QTimer::singleShot(0, Form.get(), [] { QCoreApplication::exit(7); });
        const int code = QCoreApplication::exec();
        // A close accepted ends the loop only by the last window closing.
        return code == 0 || (way == TQuitWay::qwClose && !Form->isVisible());
    }
};

TEST_P(QuitWhileRecordingTest, AsksFirstAndDoesWhatTheAnswerSays) {
    const TQuitCase c = GetParam();
    Dialogs.QuitAnswer = c.Answer;
    StartRecording();
    RunDesign();
    StopMs = Now;

    EXPECT_EQ(Quits(c.Way), c.Answer != TQuitChoice::qcGoOn);
    EXPECT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_EQ(Form->Recorder.Recording(), c.Answer == TQuitChoice::qcGoOn);
    switch (c.Answer) {
    case TQuitChoice::qcSave:
        ExpectSavedIsWhatThePageShowed();
        break;
    case TQuitChoice::qcDiscard:
        EXPECT_TRUE(Listing(Folder.path()).isEmpty());
        [[fallthrough]];
    case TQuitChoice::qcGoOn:
        EXPECT_TRUE(Dialogs.Proposed.isEmpty());
        break;
    }
    EXPECT_TRUE(Dialogs.Failures.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitWhileRecordingTest,
                         ::testing::Values(TQuitCase{TQuitWay::qwCtrlQ, TQuitChoice::qcSave},
                                           TQuitCase{TQuitWay::qwCtrlQ, TQuitChoice::qcDiscard},
                                           TQuitCase{TQuitWay::qwCtrlQ, TQuitChoice::qcGoOn},
                                           TQuitCase{TQuitWay::qwExit, TQuitChoice::qcSave},
                                           TQuitCase{TQuitWay::qwExit, TQuitChoice::qcGoOn},
                                           TQuitCase{TQuitWay::qwClose, TQuitChoice::qcSave},
                                           TQuitCase{TQuitWay::qwClose, TQuitChoice::qcDiscard},
                                           TQuitCase{TQuitWay::qwClose, TQuitChoice::qcGoOn}));

TEST_F(RecordingTest, QuittingWithNoRecordingAsksNothing) {
    Form->close();
    EXPECT_TRUE(Dialogs.Questions.isEmpty());
}

} // namespace
