#include "platform/MenuView.h"

#include "platform/KeyEvents.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// The popup's keys go to the core's menu, whose rules they follow on every
// front end, each as an event of the form's.
class TMenuKeys final : public QObject {
  public:
    TMenuKeys(QMenu& popup, QWidget& owner, TPageMenu& menu)
        : QObject(&popup), Owner(owner), Menu(menu) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        auto name = std::make_shared<std::string>();
        const TKeyEvent key = PortableKey(*static_cast<QKeyEvent*>(event), *name);
        QTimer::singleShot(
            0, &Owner,
            [&menu = Menu, name, phase = key.Phase, shift = key.Shift, repeat = key.Repeat] {
                menu.Key({*name, phase, shift, repeat});
            });
        return true;
    }

  private:
    QWidget& Owner;
    TPageMenu& Menu;
};

} // namespace

void TQtMenuView::ShowMenu(const std::vector<std::string>& labels, TPoint at) {
    auto* popup = new QMenu(&Owner);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAccessibleName(QStringLiteral("Page"));
    popup->installEventFilter(new TMenuKeys(*popup, Owner, Menu));
    Chosen = -1;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QAction* action = popup->addAction(QString::fromStdString(labels[i]));
        QObject::connect(action, &QAction::triggered, &Owner,
                         [this, i] { Chosen = static_cast<int>(i); });
    }
    // The menu hides before its item triggers: both are known once the
    // menu's own event is over.
    QObject::connect(popup, &QMenu::aboutToHide, &Owner,
                     [this] { QTimer::singleShot(0, &Owner, [this] { Hidden(); }); });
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
