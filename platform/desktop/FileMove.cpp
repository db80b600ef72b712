#include "platform/FileMove.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string SystemReason() {
    return std::strerror(errno);
}

// A temporary file is the owner's alone; the saved one is made as any new
// file of the user's.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Every byte of `from`, from its start, to `to`; false with errno set.
bool CopyBytes(int from, int to) {
    constexpr std::size_t Chunk = std::size_t{1} << 20;
    std::vector<char> bytes(Chunk);
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(from, bytes.data(), Chunk, at);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::write(to, bytes.data() + put, static_cast<std::size_t>(got - put));
            if (n < 0) {
                return false;
            }
            put += n;
        }
        at += got;
    }
}

// Through ".<name>.XXXXXX" beside `to`, renamed into place when whole.
TMoveResult CopyInto(int fd, const std::string& to, mode_t mode) {
    const std::filesystem::path target(to);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal
    // added to a temporary string.
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string part = (target.parent_path() / hidden).string();
    const int out = ::mkstemp(part.data());
    if (out < 0) {
        return {TMoveOutcome::moFailed, SystemReason()};
    }
    const bool whole = CopyBytes(fd, out) && ::fchmod(out, mode) == 0 && ::fsync(out) == 0;
    std::string reason = whole ? std::string() : SystemReason();
    if (::close(out) != 0 && whole) {
        reason = SystemReason();
    }
    if (reason.empty() && std::rename(part.c_str(), to.c_str()) == 0) {
        return {TMoveOutcome::moCopied, {}};
    }
    if (reason.empty()) {
        reason = SystemReason();
    }
    ::unlink(part.c_str());
    return {TMoveOutcome::moFailed, reason};
}

} // namespace

TMoveResult MoveIntoPlace(int fd, const std::string& from, const std::string& to) {
    const mode_t mode = NewFileMode();
    ::fchmod(fd, mode);
    if (std::rename(from.c_str(), to.c_str()) == 0) {
        return {TMoveOutcome::moRenamed, {}};
    }
    if (errno == EXDEV) {
        return CopyInto(fd, to, mode);
    }
    return {TMoveOutcome::moFailed, SystemReason()};
}
