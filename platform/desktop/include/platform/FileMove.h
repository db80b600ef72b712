#pragma once

#include <string>

// How a finished file reached its place.
enum class TMoveOutcome : unsigned char {
    moRenamed, // the file itself now has the new name
    moCopied,  // across file systems: a copy has it, the file keeps its own
    moFailed,  // nothing changed at the new name
};

struct TMoveResult {
    TMoveOutcome Outcome = TMoveOutcome::moFailed;
    std::string Reason; // the system's words when it failed
};

// Moves the whole file open as `fd`, named `from`, to `to`, replacing a file
// there, with the permissions of any new file of the user's. Across file
// systems it is copied through a file of its own in the target folder that
// is renamed into place only when whole, so a failure never leaves half a
// file or spoils the one that was there.
[[nodiscard]] TMoveResult MoveIntoPlace(int fd, const std::string& from, const std::string& to);
