#include "platform/MenuView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace {

// The popup's keys go to the form, whose routing hands them to the core's
// menu: they follow its rules on every front end, each as an event of the
// form's.
class TMenuKeys final : public QObject {
  public:
    TMenuKeys(QMenu& popup, QWidget& owner) : QObject(&popup), Owner(owner) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        QCoreApplication::sendEvent(&Owner, event);
        return true;
    }

  private:
    QWidget& Owner;
};

} // namespace

void TQtMenuView::ShowMenu(const std::vector<std::string>& labels, TPoint at) {
    auto* popup = new QMenu(&Owner);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAccessibleName(QStringLiteral("Page"));
    popup->installEventFilter(new TMenuKeys(*popup, Owner));
    Chosen = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QAction* action = popup->addAction(QString::fromStdString(labels[i]));
        QObject::connect(action, &QAction::triggered, &Owner,
                         [this, i] { Chosen = static_cast<int>(i); });
    }
    // The menu hides before its item triggers: both are known once the
    // menu's own event is over.
    QObject::connect(
        popup, &QMenu::aboutToHide, &Owner, [this] { Hidden(); }, Qt::QueuedConnection);
    Popup = popup;
    popup->popup(Owner.mapToGlobal(QPoint(at.X, at.Y)));
}

void TQtMenuView::FocusMenuItem(int index) {
    if (Popup != nullptr) {
        Popup->setActiveAction(Popup->actions().value(index));
    }
}

void TQtMenuView::HideMenu() {
    if (Popup != nullptr) {
        Popup->close();
    }
}

void TQtMenuView::Hidden() {
    const int chosen = Chosen;
    Chosen = -1;
    if (chosen >= 0) {
        Menu.Pick(chosen);
    } else {
        Menu.Close();
    }
}
