#include "platform/Recorder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Fault(const QString& path, const QString& reason) {
    return QObject::tr("The recording could not be saved as \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Across file systems a rename cannot move the file: it is copied through a
// file of its own in the target folder that is renamed into place when whole.
QString CopyInto(QFile& from, const QString& path) {
    if (!from.seek(0)) {
        return Fault(path, from.errorString());
    }
    QSaveFile to(path);
    if (!to.open(QIODevice::WriteOnly)) {
        return Fault(path, to.errorString());
    }
    constexpr qint64 Chunk = qint64{1} << 20;
    while (!from.atEnd()) {
        const QByteArray bytes = from.read(Chunk);
        if (bytes.isEmpty() || to.write(bytes) != bytes.size()) {
            const QString reason = bytes.isEmpty() ? from.errorString() : to.errorString();
            to.cancelWriting();
            return Fault(path, reason);
        }
    }
    return to.commit() ? QString() : Fault(path, to.errorString());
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
    Temp = std::make_unique<QTemporaryFile>(QDir(folder).filePath(".lumigram-XXXXXX.gif.part"));
    if (!Temp->open()) {
        Temp.reset();
        return false;
    }
    return true;
}

bool TRecorder::BeginEncoding(TRect area) {
    Discard();
    if (!OpenTemp(Folder) && !OpenTemp(QDir::tempPath())) {
        return false;
    }
    // The stream writes through a descriptor of its own, so closing it
    // leaves the temporary file open for the move.
    const int fd = ::dup(Temp->handle());
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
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

QString TRecorder::SaveAs(const QString& path) {
    if (!HasRecording()) {
        return Fault(path, QObject::tr("there is no recording"));
    }
    const QByteArray from = QFile::encodeName(Temp->fileName());
    const QByteArray to = QFile::encodeName(path);
    // A temporary file is the owner's alone; the saved one is made as any
    // new file of the user's.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(Temp->handle(), 0666 & ~mask);
    QString fault;
    if (std::rename(from.constData(), to.constData()) == 0) {
        // Its name is the saved file's now: nothing to remove.
        Temp->setAutoRemove(false);
    } else if (errno == EXDEV) {
        fault = CopyInto(*Temp, path);
    } else {
        fault = Fault(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    Discard();
    return fault;
}
