#pragma once

#include "platform/core/Keeping.h"

#include <string>
#include <string_view>

// Every sentence the user reads about keeping a picture or a recording, on
// any front end.

[[nodiscard]] std::string NoPageWords();
// What a recording that ended `why` says before it is kept, or why nothing
// was kept; "" when it ended as the user asked.
[[nodiscard]] std::string RecordingEndWords(TRecordingEnd why, TRecordingMedium medium);

// The message line's words for a recording that ended `why`: why it ended,
// unless the user ended it; "" then.
[[nodiscard]] std::string RecordingEndNote(TRecordingEnd why, TRecordingMedium medium);
// The message line's words once a picture is kept.
[[nodiscard]] std::string CopiedWords();
[[nodiscard]] std::string SavedAsWords(std::string_view path);

// The question a running recording asks when the user ends the program.
[[nodiscard]] std::string QuitWhileRecordingWords();

// What could not be saved at a path the user chose.
enum class TKept : unsigned char { kpPicture, kpRecording };
[[nodiscard]] std::string SaveFaultWords(TKept what, std::string_view path,
                                         std::string_view reason);
// Whether the desktop's save dialog would read `name` as several files.
[[nodiscard]] bool ReadsAsSeveralNames(std::string_view name);
// Why a name the dialog would read as several files is refused.
[[nodiscard]] std::string SeveralNamesWords(TKept what, std::string_view name);
// The message line's words once the browser has a picture or recording to
// download.
[[nodiscard]] std::string DownloadedWords(TKept what);
// The reason a recording cannot be saved when none has ended whole.
[[nodiscard]] std::string NoRecordingReason();
