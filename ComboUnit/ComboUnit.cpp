// Construction of the main form from its resource.
#include "ComboUnit.h"

#include "Shortcuts.h"
#include "platform/ResourceStyle.h"

#include <QFont>

TJForm* JForm = nullptr;

namespace {

// Fonts the resource names that the system may lack, mapped to the nearest
// free faces with the same metrics or style.
void SubstituteFonts() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace

TJForm::TJForm(QWidget* owner)
    : TForm(owner), Timer1(new TTimer(this)), Timer2(new TTimer(this)), Painter(*this, Canvas) {
    SubstituteFonts();
    setupUi(this);
    ApplyResourceStyle(this);
    SetCursor(crHandPoint);
    DescribeControls();
    // The chooser and the about panel lie on the page, left of the column.
    SetFocusAreas({AboutPanel, ChoosePanel});
    InstallShortcuts(*this);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(40);
    connect(Timer1, &TTimer::timer, this, &TJForm::Timer1Tick);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->SetInterval(40);
    connect(Timer2, &TTimer::timer, this, &TJForm::Timer2Timer);
}
