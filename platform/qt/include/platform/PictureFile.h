#pragma once

#include <QString>
#include <string>

class QImage;

// Writes the picture as a PNG through a temporary file in the same folder
// that is renamed into place only when every byte is written, so a failure
// never leaves a half-written file or replaces an existing one. Returns ""
// on success, else one sentence saying what failed.
[[nodiscard]] std::string WritePng(const QImage& picture, const QString& path);
