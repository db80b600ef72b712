// `lumigram --render`: the page the form shows after a run, at any size.
#include "Render.h"

#include "canvas/Canvas.h"
#include "platform/PageImage.h"
#include "platform/PictureFile.h"
#include "show/ShowPage.h"

#include <QImage>
#include <cstdio>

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
    const QString fault = WritePng(picture, QString::fromLocal8Bit(request.Output.c_str()));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "lumigram: %s\n", fault.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
