#include "platform/ResourceStyle.h"

#include "platform/Colors.h"
#include "platform/core/FontSubstitutes.h"

#include <QFont>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

void SubstituteFonts() {
    for (const auto& [face, substitute] : FontSubstitutes) {
        QFont::insertSubstitution(
            QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())),
            QString::fromLatin1(substitute.data(), static_cast<qsizetype>(substitute.size())));
    }
}

void ApplyFont(QWidget* w) {
    const QVariant px = w->property("fontPixelSize");
    if (px.isValid() && px.toInt() > 0) {
        QFont f = w->font();
        f.setPixelSize(px.toInt());
        w->setFont(f);
    }
    const QString fontColor = w->property("fontColorName").toString();
    if (!fontColor.isEmpty()) {
        QPalette p = w->palette();
        const QColor c = ColorByName(fontColor);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        p.setColor(QPalette::Text, c);
        w->setPalette(p);
    }
}

void ApplyBackground(QWidget* w) {
    const QString colorName = w->property("colorName").toString();
    const bool transparent = w->property("transparent").toBool();
    if (colorName.isEmpty() || transparent) {
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ColorByName(colorName));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void ApplySizing(QWidget* w) {
    if (w->property("autoSize").toBool() && !w->inherits("TImage")) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->adjustSize();
        }
    }
}

// A hint describes its control to assistive tools where the resource has no
// description of what it does (a hint is often its name again), and shows as
// its tooltip when the control asks for hints.
void ApplyHint(QWidget* w) {
    const QString hint = w->property("hint").toString();
    if (hint.isEmpty()) {
        return;
    }
    if (w->accessibleDescription().isEmpty()) {
        w->setAccessibleDescription(hint);
    }
    if (w->property("showHint").toBool()) {
        w->setToolTip(hint);
    }
}

} // namespace

void ApplyResourceStyle(QWidget* root) {
    SubstituteFonts();
    // Parents before children, so inherited fonts carry the parent's pixel size.
    ApplyFont(root);
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        ApplyFont(w);
    }
    for (QWidget* w : all) {
        ApplyBackground(w);
        ApplySizing(w);
        ApplyHint(w);
    }
}
