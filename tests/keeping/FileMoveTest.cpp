// A finished file's move into place: renamed on the same file system, copied
// whole across file systems, with the permissions of a new file of the
// user's; a failure changes nothing at the new name and leaves no part file.
#include "platform/FileMove.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of its own under `parent`, removed with what is left in it.
class TFolder {
  public:
    explicit TFolder(const fs::path& parent) {
        std::string name = (parent / "lumigram-move-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) {
            Path = name;
        }
    }
    ~TFolder() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    fs::path Path;
};

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    return names;
}

mode_t Mode(const fs::path& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0;
}

bool SameFileSystem(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

class FileMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(Here.Path.empty());
        OldMask = ::umask(027);
        // More than one chunk of the copy, and not a whole number of them.
        Bytes.assign((std::size_t{1} << 20) * 2 + 12345, 'g');
        for (std::size_t i = 0; i < Bytes.size(); i += 4099) {
            Bytes[i] = static_cast<char>('a' + i % 26);
        }
        From = Here.Path / ".recording.part";
        Write(From, Bytes);
        ::chmod(From.c_str(), 0600);
        Fd = ::open(From.c_str(), O_RDWR);
        ASSERT_GE(Fd, 0);
    }
    void TearDown() override {
        if (Fd >= 0) {
            ::close(Fd);
        }
        ::umask(OldMask);
    }

    // Another file system to move to, when the machine has one.
    [[nodiscard]] bool HasOther() const {
        return !Other.Path.empty() && !SameFileSystem(Here.Path, Other.Path);
    }

    TFolder Here{fs::temp_directory_path()};
    TFolder Other{"/dev/shm"};
    mode_t OldMask = 0;
    std::string Bytes;
    fs::path From;
    int Fd = -1;
};

TEST_F(FileMoveTest, TheWholeFileReplacesTheOneThereAsANewFileOfTheUsers) {
    struct TCase {
        const char* Name;
        bool OtherFileSystem;
        TMoveOutcome Outcome;
    };
    for (const TCase c : {TCase{"same file system", false, TMoveOutcome::moRenamed},
                          TCase{"across file systems", true, TMoveOutcome::moCopied}}) {
        SCOPED_TRACE(c.Name);
        if (c.OtherFileSystem && !HasOther()) {
            GTEST_SKIP() << "no second file system at /dev/shm";
        }
        const fs::path folder = (c.OtherFileSystem ? Other.Path : Here.Path) / c.Name;
        fs::create_directory(folder);
        const fs::path to = folder / "run.gif";
        Write(to, "an older recording");
        ::chmod(to.c_str(), 0600);

        const TMoveResult moved = MoveIntoPlace(Fd, From.string(), to.string());
        EXPECT_EQ(moved.Outcome, c.Outcome) << moved.Reason;
        EXPECT_EQ(Contents(to), Bytes);
        EXPECT_EQ(Mode(to), mode_t{0640});
        EXPECT_EQ(Listing(folder), std::vector<std::string>{"run.gif"});
        // A copy leaves the file itself to its owner, who removes it.
        EXPECT_EQ(fs::exists(From), c.Outcome == TMoveOutcome::moCopied);
        if (fs::exists(From)) {
            continue;
        }
        Write(From, Bytes); // for the next case
        ::close(Fd);
        Fd = ::open(From.c_str(), O_RDWR);
    }
}

TEST_F(FileMoveTest, AFailedMoveSaysWhyAndLeavesNothingAtTheNewName) {
    std::vector<fs::path> targets{Here.Path / "missing" / "run.gif"};
    if (HasOther()) {
        targets.push_back(Other.Path / "missing" / "run.gif");
    }
    for (const fs::path& to : targets) {
        SCOPED_TRACE(to.string());
        const TMoveResult moved = MoveIntoPlace(Fd, From.string(), to.string());
        EXPECT_EQ(moved.Outcome, TMoveOutcome::moFailed);
        EXPECT_FALSE(moved.Reason.empty());
        EXPECT_FALSE(fs::exists(to.parent_path()));
        EXPECT_EQ(Contents(From), Bytes);
    }
    if (HasOther()) {
        EXPECT_TRUE(Listing(Other.Path).empty());
    }
}

} // namespace
