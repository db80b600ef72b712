/*
 * Builds the sentences the user reads about pictures and recordings, from the arguments and the
 * limits in TRecordingRules; no state is kept. RecordingEndNote adds one case to
 * RecordingEndWords, which leaves the failure case to FailureWords, so a sentence changed in one
 * of the inner functions changes for the callers of the outer ones too.
 */
#include "platform/core/KeepingWords.h"

namespace {

constexpr std::int64_t MsPerMinute = std::int64_t{60} * 1000;
constexpr int MegabyteShift = 20;
// The sentences below divide and shift the limits, which drops any remainder: 90000 ms would be
// told as 1 minute. A limit that is not a whole number of minutes, or of 1048576-byte megabytes,
// therefore stops the build.
static_assert(TRecordingRules::MaxMs % MsPerMinute == 0, "the time limit is said in minutes");
static_assert(TRecordingRules::MaxBytes % (std::int64_t{1} << MegabyteShift) == 0,
              "the size limit is said in MB");

std::string FailureWords(TRecordingMedium medium) {
    switch (medium) {
    case TRecordingMedium::mdFile:
        return "The recording failed: its file could not be written. Nothing was kept.";
    case TRecordingMedium::mdBrowser:
        break;
    }
    return "The recording could not be made in this browser.";
}

} // namespace

std::string NoPageWords() {
    return "There is no page to save: the window is too small.";
}

std::string RecordingEndWords(TRecordingEnd why, TRecordingMedium medium) {
    switch (why) {
    case TRecordingEnd::reTimeLimit:
        return "The recording stopped by itself after " +
               std::to_string(TRecordingRules::MaxMs / MsPerMinute) + " minutes.";
    case TRecordingEnd::reSizeLimit:
        return "The recording stopped by itself at " +
               std::to_string(TRecordingRules::MaxBytes >> MegabyteShift) + " MB.";
    case TRecordingEnd::reColours:
        return "The recording stopped: the page showed more than 256 colours, "
               "more than an animated GIF keeps exactly.";
    case TRecordingEnd::reFailed:
        return FailureWords(medium);
    // Listed one by one instead of under a default, so the compiler can warn when a new end has no
    // words chosen for it.
    case TRecordingEnd::reStopped:
    case TRecordingEnd::reResized:
    case TRecordingEnd::reQuitSave:
    case TRecordingEnd::reQuitDrop:
        break;
    }
    return {};
}

std::string RecordingEndNote(TRecordingEnd why, TRecordingMedium medium) {
    // RecordingEndWords gives an empty string for a resize, so this case has to be caught before
    // the call or the note would be lost.
    if (why == TRecordingEnd::reResized) {
        return "The recording stopped: the window changed its size.";
    }
    return RecordingEndWords(why, medium);
}

std::string CopiedWords() {
    return "Copied the page to the clipboard.";
}

std::string SavedAsWords(std::string_view path) {
    return "Saved as " + std::string(path) + ".";
}

std::string DownloadedWords(TKept what) {
    return what == TKept::kpPicture ? "The page is downloaded as a PNG picture."
                                    : "The recording is downloaded as a WebM video.";
}

std::string QuitWhileRecordingWords() {
    return "A recording is running. Save it before Lumigram ends?";
}

// The full stop is added here, so the reason is passed as a bare clause without one, as
// NoRecordingReason gives it.
std::string SaveFaultWords(TKept what, std::string_view path, std::string_view reason) {
    const char* thing = what == TKept::kpPicture ? "picture" : "recording";
    return "The " + std::string(thing) + " could not be saved as \"" + std::string(path) +
           "\": " + std::string(reason) + ".";
}

// A single double quote anywhere in the name is enough; an empty name gives false.
bool ReadsAsSeveralNames(std::string_view name) {
    return name.find('"') != std::string_view::npos;
}

std::string SeveralNamesWords(TKept what, std::string_view name) {
    const char* thing = what == TKept::kpPicture ? "picture" : "recording";
    return "The " + std::string(thing) + " was not saved: the save dialog reads the name " +
           std::string(name) +
           ", with its double quote, as several files. Choose a name without one.";
}

std::string NoRecordingReason() {
    return "there is no recording";
}
