// The accessible interfaces of the controls that Qt's own do not describe
// as what they are.
#include "platform/Accessible.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PageControl.h"

#include <QAccessibleWidget>

namespace {

// The page's control: a graphic with the form's words for what it shows, and
// the press that a click at its crosshair would be.
class TPageAccessible : public QAccessibleWidget {
  public:
    explicit TPageAccessible(TPageControl* page) : QAccessibleWidget(page, QAccessible::Graphic) {}

    // Only the description is replaced, and only when the window is a TForm with PageDescription
    // set. The function is called on each query, so the words are not cached here.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        const TForm* form = Form();
        if (t == QAccessible::Description && form != nullptr && form->PageDescription) {
            return QString::fromStdString(form->PageDescription());
        }
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const TForm* form = Form();
        // These flags follow the whole window and overwrite what Qt worked out for the widget: a
        // hidden or minimized form, or none at all, makes the page both invisible and offscreen.
        s.invisible = form == nullptr || !form->isVisible() || form->isMinimized();
        s.offscreen = s.invisible;
        s.readOnly = true;
        s.busy = form != nullptr && form->Busy();
        return s;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    [[nodiscard]] QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction()) {
            return QStringLiteral("Erases the part of the design under the crosshair, as a click "
                                  "there does; the arrow keys move the crosshair");
        }
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // The cast relies on the constructor, which takes nothing but a TPageControl.
            static_cast<TPageControl*>(widget())->Press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    [[nodiscard]] const TForm* Form() const {
        // Null when the top-level window is not a TForm, so callers test it before use.
        return qobject_cast<const TForm*>(widget()->window());
    }
};

// The main window: a frame, with the page after its controls, where a reader
// that walks the window meets it last.
class TFormAccessible : public QAccessibleWidget {
  public:
    explicit TFormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // Moves the page to the end and closes the gap it leaves. With four children and the page at
    // 1, indexes 0, 1, 2, 3 give Qt's children 0, 2, 3, 1. Indexes before the page or out of range
    // go to Qt unchanged.
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int page = PageIndex();
        const int last = QAccessibleWidget::childCount() - 1;
        if (page < 0 || index < page || index > last) {
            return QAccessibleWidget::child(index);
        }
        return QAccessibleWidget::child(index == last ? page : index + 1);
    }
    // The inverse of child(), and the two must change together: with the page at 1 of four, Qt's
    // 0, 1, 2, 3 become 0, 3, 1, 2. Qt's -1 for a stranger is below any page index and passes
    // through.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* c) const override {
        const int own = QAccessibleWidget::indexOfChild(c);
        const int page = PageIndex();
        if (page < 0 || own < page) {
            return own;
        }
        return own == page ? QAccessibleWidget::childCount() - 1 : own - 1;
    }

  private:
    [[nodiscard]] int PageIndex() const {
        const auto* form = static_cast<const TForm*>(widget());
        // The base class is named explicitly because this class's own indexOfChild() calls
        // PageIndex() and would recurse without end.
        return QAccessibleWidget::indexOfChild(
            QAccessible::queryAccessibleInterface(&form->PageControl()));
    }
};

// A label whose click does something: a button to assistive technology.
class TPressLabelAccessible : public QAccessibleWidget {
  public:
    explicit TPressLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // A name Qt already finds wins; otherwise the label's text serves, with line breaks and
        // runs of spaces reduced to single spaces.
        QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty()) {
            return static_cast<const TLabel*>(widget())->text().simplified();
        }
        return own;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<TLabel*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt tries an object's class name first and then its base classes' names, so null means "not
// described here" and lets the search go on. The strings must match the names in the meta-objects,
// which is also what makes the static casts hold.
QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TPageControl")) {
        return new TPageAccessible(static_cast<TPageControl*>(widget));
    }
    if (className == QLatin1String("TForm")) {
        return new TFormAccessible(static_cast<TForm*>(widget));
    }
    // The focus policy is read when the interface is created, and Qt then keeps that interface for
    // the widget.
    if (className == QLatin1String("TLabel")) {
        // Labels that take no focus do nothing: Qt's own label interface.
        return widget->focusPolicy() == Qt::NoFocus
                   ? nullptr
                   : new TPressLabelAccessible(static_cast<TLabel*>(widget));
    }
    if (className == QLatin1String("TMessageLine")) {
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    }
    if (className == QLatin1String("TPanel")) {
        return new QAccessibleWidget(widget, QAccessible::Pane);
    }
    if (className == QLatin1String("TBevel")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    if (className == QLatin1String("TImage")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // The static's initializer runs once, so repeated calls do not install the factory again.
    static const bool Installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)Installed;
}

void TForm::DescribePage() {
    // Without PageStop the events would have no object to refer to, so Words is left untouched
    // too.
    if (PageStop == nullptr) {
        return;
    }
    Words.Follow(
        Busy(), PageDescription,
        [this](bool /*busy*/) {
            QAccessible::State changed;
            // In a state change event a set bit means that this state changed, not that it is now
            // on. That is why the callback ignores its parameter: a reader learns the new value by
            // asking the interface for its state.
            changed.busy = true;
            QAccessibleStateChangeEvent event(PageStop, changed);
            QAccessible::updateAccessibility(&event);
        },
        [this](const std::string& words) {
            // The event carries no text, only the notice to ask for the description again; the
            // signal below hands the words themselves to its listeners.
            QAccessibleEvent event(PageStop, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
            emit pageWordsChanged(QString::fromStdString(words));
        });
}
