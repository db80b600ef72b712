// The form's keyboard focus: Qt's side of the core's focus rules
// (platform/core/FormFocus.h).
#include "platform/Focus.h"
#include "platform/Form.h"
#include "platform/PageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A widget marked as a dialog reads as one to assistive technology; every
// other widget keeps the interface Qt gives it.
constexpr const char* DialogProperty = "lumigramDialog";

QAccessibleInterface* DialogInterface(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(DialogProperty).toBool()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, QAccessible::Dialog);
}

// The interface made before the mark is dropped, so the next one asked for
// is the dialog's.
void MarkDialog(QWidget& panel) {
    static const bool installed = [] {
        QAccessible::installFactory(DialogInterface);
        return true;
    }();
    (void)installed;
    if (panel.property(DialogProperty).toBool()) {
        return;
    }
    panel.setProperty(DialogProperty, true);
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&panel)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

Qt::FocusReason ReasonOf(TFocusCause cause) {
    switch (cause) {
    case TFocusCause::Tab:
        return Qt::TabFocusReason;
    case TFocusCause::Backtab:
        return Qt::BacktabFocusReason;
    case TFocusCause::Other:
        break;
    }
    return Qt::OtherFocusReason;
}

} // namespace

TFocusPrimitives<QWidget> TForm::FocusPrimitives(TForm* form) {
    return {
        .Controls =
            [form] {
                const QList<QWidget*> all = form->findChildren<QWidget*>();
                return std::vector<QWidget*>(all.begin(), all.end());
            },
        .IsAncestor = [](const QWidget& area, const QWidget& w) { return area.isAncestorOf(&w); },
        .Reachable = [form](const QWidget& w) { return KeyboardReachable(w, *form); },
        .Showing = [](const QWidget& w) { return w.isVisible(); },
        .Box =
            [form](const QWidget& w) {
                const QPoint at = w.mapTo(form, QPoint(0, 0));
                return TRect{at.x(), at.y(), at.x() + w.width(), at.y() + w.height()};
            },
        .Focused = [form] { return form->focusWidget(); },
        .Focus = [](QWidget& w, TFocusCause cause) { w.setFocus(ReasonOf(cause)); },
        .Show = [](QWidget& w, bool shown) { w.setVisible(shown); },
        .MarkDialog = MarkDialog,
    };
}

// Also runs when the control with the focus is hidden (Qt's own end of a
// hidden focus): the focus then goes back to the form.
bool TForm::focusNextPrevChild(bool next) {
    if (!HandHiddenFocusToForm()) {
        FocusStep(next ? TFocusStep::Next : TFocusStep::Previous);
    }
    return true;
}
