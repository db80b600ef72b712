// A picture of part of the window, kept apart from the window's pixels.
#include "platform/Form.h"

#include <QRect>
#include <cmath>

namespace {

// The resolution a picture is shown at when one of its pixels is one screen
// pixel of a 96-dpi screen at device ratio 1.
constexpr double BaseDotsPerMetre = 96 / 0.0254;

} // namespace

QImage TForm::Picture(const TRect& client) const {
    const int s = PageScale();
    const QRect device = QRect(client.Left * s, client.Top * s, (client.Right - client.Left) * s,
                               (client.Bottom - client.Top) * s)
                             .intersected(Page.rect());
    if (Page.isNull() || device.isEmpty()) {
        return {};
    }
    QImage picture = Page.copy(device);
    picture.setDevicePixelRatio(s);
    const int dotsPerMetre = static_cast<int>(std::lround(BaseDotsPerMetre * s));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.setText(QStringLiteral("Page size"),
                    QStringLiteral("%1x%2").arg(device.width() / s).arg(device.height() / s));
    picture.setText(QStringLiteral("Device pixel ratio"), QString::number(s));
    return picture;
}
