// `lumigram --render`: the page the form shows after a run, at any size.
#include "Render.h"

#include "canvas/Canvas.h"
#include "platform/PageImage.h"
#include "show/ShowPage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As the form's saved picture says of itself, at ratio 1.
void DescribePicture(QImage& picture) {
    constexpr int DotsPerMetreAt96 = 3780;
    picture.setDotsPerMeterX(DotsPerMetreAt96);
    picture.setDotsPerMeterY(DotsPerMetreAt96);
    picture.setText(QStringLiteral("Page size"),
                    QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
    picture.setText(QStringLiteral("Device pixel ratio"), QStringLiteral("1"));
}

// Writes all of `bytes` to `path` through a temporary file beside it that is
// renamed into place once every byte is on disk, so the file appears whole or
// not at all. Returns "" or the cause.
std::string WriteWhole(const QByteArray& bytes, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temporary = folder + (slash == std::string::npos ? "/" : "") + ".lumigram-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return std::strerror(errno);
    }
    const mode_t mask = umask(0);
    umask(mask);
    int fault = fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    for (qsizetype done = 0; fault == 0 && done < bytes.size();) {
        const ssize_t n =
            write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        fault = n > 0 ? 0 : (n < 0 && errno == EINTR ? 0 : (n < 0 ? errno : EIO));
        done += n > 0 ? n : 0;
    }
    if (fault == 0 && fsync(fd) != 0) {
        fault = errno;
    }
    if (close(fd) != 0 && fault == 0) {
        fault = errno;
    }
    if (fault == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        fault = errno;
    }
    if (fault != 0) {
        unlink(temporary.c_str());
        return std::strerror(fault);
    }
    return {};
}

// The PNG is made in memory first: the encoder never meets a failing write
// (a full disk), whose cause it would lose.
std::string WritePngFile(const QImage& picture, const std::string& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(picture)) {
        return encoder.errorString().toStdString();
    }
    return WriteWhole(png, path);
}

} // namespace

int RenderToFile(const TRenderRequest& request) {
    QImage picture = NewPageImage(QSize(request.Width, request.Height));
    if (picture.isNull()) {
        std::fprintf(stderr, "lumigram: no memory for a %dx%d page\n", request.Width,
                     request.Height);
        return 1;
    }
    TCanvas canvas(TSurface{reinterpret_cast<std::uint32_t*>(picture.bits()), picture.width(),
                            picture.height(), static_cast<int>(picture.bytesPerLine() / 4)});
    RenderRun(canvas, static_cast<TDesign>(request.Design - 1), request.Colour);
    DescribePicture(picture);
    if (const std::string fault = WritePngFile(picture, request.Output); !fault.empty()) {
        std::fprintf(stderr, "lumigram: cannot write %s: %s\n", request.Output.c_str(),
                     fault.c_str());
        return 1;
    }
    return 0;
}
