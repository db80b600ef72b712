#pragma once

#include <QString>

// The folder of the last save, kept across runs in a small file of the
// program's own under the user's config folder ($XDG_CONFIG_HOME/lumigram.conf).

// The file that keeps it.
[[nodiscard]] QString SaveFolderFile();
// "" when none is kept or the file cannot be read.
[[nodiscard]] QString KeptSaveFolder();
// Writes the file whole or leaves it as it was.
void KeepSaveFolder(const QString& folder);
