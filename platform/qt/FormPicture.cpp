// A picture of part of the window, kept apart from the window's pixels.
#include "platform/Form.h"
#include "platform/core/DeviceScale.h"

#include <QRect>
#include <cmath>

namespace {

// The resolution a picture is shown at when one of its pixels is one screen
// pixel of a 96-dpi screen at device ratio 1.
constexpr double BaseDotsPerMetre = 96 / 0.0254;

} // namespace

QImage TForm::Picture(const TRect& client) const {
    return DevicePicture(ClientToDevice(client, PageScale(), Page.width(), Page.height()));
}

QImage TForm::DevicePicture(const TRect& device) const {
    if (Page.isNull() || device.Empty()) {
        return {};
    }
    const double s = PageScale().Ratio();
    const int width = device.Right - device.Left;
    const int height = device.Bottom - device.Top;
    QImage picture = Page.copy(device.Left, device.Top, width, height);
    picture.setDevicePixelRatio(s);
    const int dotsPerMetre = static_cast<int>(std::lround(BaseDotsPerMetre * s));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.setText(
        QStringLiteral("Page size"),
        QStringLiteral("%1x%2").arg(std::lround(width / s)).arg(std::lround(height / s)));
    picture.setText(QStringLiteral("Device pixel ratio"), QString::number(s));
    return picture;
}
