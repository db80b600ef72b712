// A long recording at 3840 x 2160: three minutes of design runs, tick after
// tick, with the resident memory flat: the most it reaches in the second
// half is no more than in the first. It runs as its own test on that screen
// (form_recording_soak); on any other it is skipped.
#include "FormFixture.h"
#include "platform/SaveFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

std::int64_t ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

TEST_F(FormTest, RecordingSoakKeepsMemoryFlat) {
    if (TestScreenSize() != QSize(3840, 2160)) {
        GTEST_SKIP() << "runs on a 3840x2160 screen (form_recording_soak)";
    }
    QTemporaryDir folder;
    QStringList failures;
    QString saved;
    Form->Keeper.Dialogs = {[&](QWidget*, const QString& proposed) {
                                saved = folder.filePath(QFileInfo(proposed).fileName());
                                return saved;
                            },
                            [&](QWidget*, const QString& message) { failures << message; },
                            {}};
    KeepSaveFolder(folder.path());
    std::int64_t now = 0;
    Form->Recorder.Clock = [&now] { return now; };
    // The undo history has limits of its own; kept small here, it does not
    // hide what the recording does to the memory.
    Form->SetUndoLimits({4, std::size_t{1} << 20});
    StopTimers();
    Form->RecordKeyPress();
    ASSERT_TRUE(Form->Recorder.Recording());
    constexpr std::int64_t Length = std::int64_t{3} * 60 * 1000;
    std::int64_t firstHalf = 0;
    std::int64_t secondHalf = 0;
    void (TJForm::*const designs[])() = {&TJForm::BoxCircClick, &TJForm::HexCircClick,
                                         &TJForm::CTri2ButtonClick, &TJForm::ChoosePanelClick};
    for (int run = 0; now < Length && Form->Recorder.Recording(); ++run) {
        (Form.get()->*designs[run % 4])();
        Form->ProcessPendingPaint();
        Form->Timer1->SetEnabled(false);
        Form->Timer2->SetEnabled(false);
        Form->Timer2->Tag = 0;
        do {
            now += 40;
            Form->Timer2->Tick();
        } while (Form->Timer2->Tag != 0 && now < Length);
        std::int64_t& half = now < Length / 2 ? firstHalf : secondHalf;
        half = std::max(half, ResidentBytes());
    }
    const bool ranItsLength = Form->Recorder.Recording();
    Form->RecordKeyPress();
    QTRY_VERIFY_WITH_TIMEOUT(!saved.isEmpty() || !failures.isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(saved).size() > 0, 60000);
    ASSERT_GT(firstHalf, 0);
    EXPECT_LE(secondHalf, firstHalf + (std::int64_t{4} << 20))
        << "first half at most " << firstHalf << " bytes, second half " << secondHalf;
    // Either the three minutes, or the size limit first, which says so.
    EXPECT_TRUE(ranItsLength || (failures.size() == 1 && failures.front().contains("256 MB")))
        << failures.join(' ').toStdString();
    std::printf("soak: %lld ms recorded, %lld bytes; resident at most %lld MB in the first "
                "half, %lld MB in the second\n",
                static_cast<long long>(now), static_cast<long long>(QFileInfo(saved).size()),
                static_cast<long long>(firstHalf >> 20), static_cast<long long>(secondHalf >> 20));
}

} // namespace
