/*
 * Encodes a recording into a temporary GIF and moves it to its final path on saving. BeginEncoding
 * makes the file and opens the stream, EncodeFrame adds to it and EndEncoding completes it, after
 * which SaveAs can move it; AbandonEncoding drops stream and file alike. Temp owns the file on
 * disk, so resetting it deletes a recording that was not moved.
 */
#include "platform/Recorder.h"

#include "platform/FileMove.h"
#include "platform/core/KeepingWords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace {

std::string Fault(const QString& path, const std::string& reason) {
    return SaveFaultWords(TKept::kpRecording, QDir::toNativeSeparators(path).toStdString(), reason);
}

} // namespace

TRecorder::TRecorder() = default;

TRecorder::~TRecorder() {
    Ended = nullptr; // the form that listens is going away too
    Stop(TRecordingEnd::reFailed);
}

bool TRecorder::OpenTemp(const QString& folder) {
    if (folder.isEmpty()) {
        return false;
    }
    // QTemporaryFile replaces the six X's with characters that make the name unique.
    Temp = std::make_unique<QTemporaryFile>(QDir(folder).filePath(".lumigram-XXXXXX.gif.part"));
    if (!Temp->open()) {
        Temp.reset();
        return false;
    }
    return true;
}

bool TRecorder::BeginEncoding(TRect area) {
    Discard();
    // Folder is tried first, since a rename works only within one file system; the system's
    // temporary folder serves when Folder is empty or the file can't be made there.
    if (!OpenTemp(Folder) && !OpenTemp(QDir::tempPath())) {
        return false;
    }
    // The stream writes through a descriptor of its own, so closing it
    // leaves the temporary file open for the move.
    const int fd = ::dup(Temp->handle());
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        // Without a stream the duplicate still has to be closed here; after a successful fdopen it
        // belongs to the stream.
        if (fd >= 0) {
            ::close(fd);
        }
        Discard();
        return false;
    }
    if (!Gif.Open(file, area)) {
        Discard();
        return false;
    }
    return true;
}

TFrameResult TRecorder::EncodeFrame(const TSurface& page, const TFrameParts& frame) {
    switch (Gif.Put(page, frame.Tiles, frame.Box, frame.Ms)) {
    case TGifStream::TPut::puWritten:
        return TFrameResult::frEncoded;
    case TGifStream::TPut::puTooManyColours:
        return TFrameResult::frTooManyColours;
    case TGifStream::TPut::puFailed:
        break;
    }
    return TFrameResult::frFailed;
}

bool TRecorder::EndEncoding(std::int64_t ms) {
    return Gif.Finish(ms);
}

void TRecorder::AbandonEncoding() {
    Gif.Abandon();
    Discard();
}

void TRecorder::Discard() {
    Temp.reset(); // removes the file
}

std::string TRecorder::SaveAs(const QString& path) {
    if (!HasRecording()) {
        return Fault(path, NoRecordingReason());
    }
    const TMoveResult moved =
        MoveIntoPlace(Temp->handle(), QFile::encodeName(Temp->fileName()).toStdString(),
                      QFile::encodeName(path).toStdString());
    if (moved.Outcome == TMoveOutcome::moRenamed) {
        // Its name is the saved file's now: nothing to remove.
        Temp->setAutoRemove(false);
    }
    Discard();
    return moved.Outcome == TMoveOutcome::moFailed ? Fault(path, moved.Reason) : std::string();
}
