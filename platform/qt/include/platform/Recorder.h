#pragma once

#include "platform/GifWorker.h"
#include "platform/core/RecordingRules.h"

#include <QString>
#include <memory>
#include <string>

class QTemporaryFile;

// The desktop's encoder: an animated GIF streamed, as the frames come, to a
// temporary file, which is moved to where the user saves it only once it is
// whole, and removed in every other case. Where the system allows it the file
// has no name until it is saved, so not even a crash leaves it behind.
class TRecorder : public TRecordingRules {
  public:
    TRecorder();
    ~TRecorder() override;
    TRecorder(const TRecorder&) = delete;
    TRecorder& operator=(const TRecorder&) = delete;

    // Where the next recording streams to: the folder the save dialog will
    // open in, so that saving there is a rename; the system's temporary
    // folder when that one takes no file.
    void SetFolder(const QString& folder) { Folder = folder; }
    // Moves the ended, whole recording to `path`, replacing a file there.
    // Returns "" on success, else one sentence saying what failed; either
    // way nothing of it is left but at `path`.
    [[nodiscard]] std::string SaveAs(const QString& path);
    // Throws the ended recording away.
    void Discard();
    // Whether an ended recording waits to be saved or discarded.
    [[nodiscard]] bool HasRecording() const { return Temp != nullptr && !Recording(); }

  protected:
    bool BeginEncoding(TRect area) override;
    TFrameResult EncodeFrame(const TSurface& page, const TFrameParts& frame) override;
    bool EndEncoding(std::int64_t ms) override;
    void AbandonEncoding() override;
    [[nodiscard]] std::int64_t EncodedBytes() const override { return Gif.Bytes(); }

  private:
    bool OpenTemp(const QString& folder);

    QString Folder;
    std::unique_ptr<QTemporaryFile> Temp;
    TGifWorker Gif;
};
