/*
 * Renders an SVG resource to a pixmap of the asked size and keeps it for later calls with the same
 * resource, size and pixel ratio.
 */
#include "platform/Glyphs.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

QPixmap GlyphPixmap(const QString& resource, QSize size, qreal devicePixelRatio) {
    if (resource.isEmpty() || size.isEmpty()) {
        return {};
    }
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1@%2x%3@%4")
                            .arg(resource)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QSvgRenderer renderer(resource);
    // Rounded up so that the pixmap covers the whole size: 15 at ratio 1.25 is 18.75, so 19
    // pixels.
    const QSize device(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    // A resource that cannot be read leaves the pixmap transparent, and that is cached too, so it
    // is not tried again.
    if (renderer.isValid()) {
        QPainter p(&pixmap);
        renderer.render(&p);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}
