/*
 * Shows a message in a strip along the bottom of the page and hides it again after MessageShownMs.
 * The form makes the strip for the first message it can show and reuses it afterwards, so a newer
 * message replaces the older one and starts the time anew.
 */
#include "platform/MessageLine.h"

#include "platform/Form.h"
#include "platform/core/MessageLine.h"

#include <QAccessible>

namespace {

constexpr int Padding = 6;

} // namespace

TMessageLine::TMessageLine(QWidget* parent) : QLabel(parent), HideLater(this) {
    setObjectName(QStringLiteral("MessageLine"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
    setMargin(Padding);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    HideLater.setSingleShot(true);
    connect(&HideLater, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TMessageLine::Show(const QString& text, const QRect& page) {
    setText(text);
    setAccessibleName(text);
    const int height = std::min(heightForWidth(page.width()), page.height());
    // QRect's bottom is its last row, hence the + 1: for a page of rows 10 to 109 and a height of
    // 20, the strip starts at 109 + 1 - 20 = 90.
    setGeometry(page.left(), page.bottom() + 1 - height, page.width(), height);
    raise();
    // Screen readers speak an alert as it shows, not when its words change:
    // a message over one still showing shows the line anew.
    hide();
    show();
    HideLater.start(MessageShownMs);
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void TForm::ShowMessage(const std::string& text) {
    const TRect page = PageArea ? PageArea() : TRect{};
    // The message is dropped, and a line already showing stays as it is.
    if (page.Empty() || text.empty()) {
        return;
    }
    if (Message == nullptr) {
        Message = new TMessageLine(this);
    }
    Message->Show(QString::fromStdString(text),
                  QRect(page.Left, page.Top, page.Right - page.Left, page.Bottom - page.Top));
}
