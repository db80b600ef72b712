// The accessible interfaces of the controls that Qt's own do not describe
// as what they are.
#include "platform/Accessible.h"

#include "platform/Form.h"
#include "platform/Label.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace {

// The page: no widget of its own, so a child that only assistive technology
// sees, with the form's words for what it shows.
class TPageAccessible : public QAccessibleInterface {
  public:
    // Only a guarded pointer to the form is kept, since an assistive tool may hold this interface
    // longer than the form lives.
    explicit TPageAccessible(TForm* form) : Form(form) {}

    // The QPointer turns null by itself when the form is destroyed; from then on the interface
    // reports itself invalid, and the other methods test the pointer before they use it.
    [[nodiscard]] bool isValid() const override { return !Form.isNull(); }
    // With no QObject behind the page, Qt can't find or free this interface through one;
    // TFormAccessible therefore registers it by hand, and events name the interface itself.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    // Null also while the top-level widget has no native window yet.
    [[nodiscard]] QWindow* window() const override {
        return Form ? Form->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Form.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    // The description is asked of the form afresh on each call, so nothing here goes stale. Kinds
    // of text other than name and description come back empty.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!Form) {
            return {};
        }
        if (t == QAccessible::Name) {
            return QStringLiteral("Page");
        }
        if (t == QAccessible::Description && Form->PageDescription) {
            return QString::fromStdString(Form->PageDescription());
        }
        return {};
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    // Assistive tools expect screen coordinates, hence mapToGlobal on the corner. The area's right
    // and bottom are exclusive: Left 10 and Right 110 give a width of 100.
    [[nodiscard]] QRect rect() const override {
        if (!Form || !Form->PageArea) {
            return {};
        }
        const TRect area = Form->PageArea();
        return {Form->mapToGlobal(QPoint(area.Left, area.Top)),
                QSize(area.Right - area.Left, area.Bottom - area.Top)};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Graphic; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        // The order of the tests matters: a form that is gone counts as invisible before anything
        // is called on it.
        s.invisible = !Form || !Form->isVisible() || Form->isMinimized();
        s.offscreen = s.invisible;
        s.readOnly = true;
        s.busy = Form && Form->Drawing();
        return s;
    }

  private:
    QPointer<TForm> Form;
};

// The main window: a frame, with the page after its controls.
class TFormAccessible : public QAccessibleWidget {
  public:
    explicit TFormAccessible(TForm* form)
        : QAccessibleWidget(form, QAccessible::Window), Page(new TPageAccessible(form)) {
        // Registering hands the page's interface to Qt's accessibility cache, which then owns it.
        // The id is kept because the destructor must delete it through the cache, not with a plain
        // delete.
        PageId = QAccessible::registerAccessibleInterface(Page);
    }
    ~TFormAccessible() override { QAccessible::deleteAccessibleInterface(PageId); }
    TFormAccessible(const TFormAccessible&) = delete;
    TFormAccessible& operator=(const TFormAccessible&) = delete;

    [[nodiscard]] int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    // The page takes the index just past the last control: with three controls, 0 to 2 are theirs
    // and 3 is the page. childCount and indexOfChild must keep to the same numbering, and
    // PageDescriptionChanged relies on the page being last.
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index == controls) {
            return Page;
        }
        return QAccessibleWidget::child(index);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* c) const override {
        if (c == Page) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(c);
    }
    // Controls are asked first, so one that overlaps the page's area wins; the page answers only
    // for points that no control claims.
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) {
            return control;
        }
        return Page->rect().contains(x, y) ? Page : nullptr;
    }

  private:
    // Owned by Qt's cache through PageId. The same object is handed out each time, which lets
    // indexOfChild recognise it by address.
    TPageAccessible* Page;
    QAccessible::Id PageId = 0;
};

// A label whose click does something: a button to assistive technology.
class TPressLabelAccessible : public QAccessibleWidget {
  public:
    explicit TPressLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        // A name set on the widget wins; otherwise the caption serves, with line breaks and runs
        // of spaces reduced to single spaces.
        if (t == QAccessible::Name && own.isEmpty()) {
            return static_cast<const TLabel*>(widget())->text().simplified();
        }
        return own;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    // Pressing goes through the label's own Click(); other actions, such as taking the focus, are
    // left to the base class.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<TLabel*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt calls this with the object's class name and then those of its base classes until a factory
// answers, so null means "not here, go on looking". The static casts rest on the name that was
// just matched.
QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TForm")) {
        return new TFormAccessible(static_cast<TForm*>(widget));
    }
    if (className == QLatin1String("TLabel")) {
        // Labels that take no focus do nothing: Qt's own label interface.
        return widget->focusPolicy() == Qt::NoFocus
                   ? nullptr
                   : new TPressLabelAccessible(static_cast<TLabel*>(widget));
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
    // The static's initialiser runs once, so repeated calls don't install the factory again.
    static const bool Installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)Installed;
}

void PageDescriptionChanged(QWidget* form) {
    // Without a listening assistive tool, no interfaces are built just to announce a change.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    if (window == nullptr || window->childCount() == 0) {
        return;
    }
    QAccessibleInterface* page = window->child(window->childCount() - 1);
    // The role check guards against a window whose last child is an ordinary control, as when the
    // form has some other interface.
    if (page != nullptr && page->role() == QAccessible::Graphic) {
        QAccessibleEvent event(page, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}
