// What assistive technology says of the swatches and of the page.
#include "ComboUnit.h"
#include "Swatches.h"
#include "drawing/Palette.h"

#include <iterator>

namespace {

QString Capitalized(QString s) {
    if (!s.isEmpty()) {
        s[0] = s[0].toUpper();
    }
    return s;
}

} // namespace

// The colour names are the swatches' hints; the chooser's controls name the
// designs.
QString TJForm::ColourName(int index) const {
    if (index < 0 || index >= SwatchCount) {
        return {};
    }
    return (this->*SwatchLabel[index])->property("hint").toString();
}

void TJForm::DescribeControls() {
    for (int i = 0; i < SwatchCount; ++i) {
        TLabel* label = this->*SwatchLabel[i];
        label->setAccessibleName(Capitalized(ColourName(i)));
        label->setAccessibleDescription(QStringLiteral("Makes the page %1 and the pen %2")
                                            .arg(ColourName(i), ColourName(PartnerOf(i))));
    }
    PageArea = [this] {
        return QRect(PageRect.Left, PageRect.Top, PageRect.Right - PageRect.Left,
                     PageRect.Bottom - PageRect.Top);
    };
    PageDescription = [this] { return PageWords(); };
}

QString TJForm::PageWords() const {
    const QWidget* designControls[] = {BoxCirc, HexCirc, CTri2Button, All1Button};
    QString words;
    if (Design < std::size(designControls)) {
        words = designControls[Design]->accessibleName();
    }
    int page = -1;
    for (int i = 0; i < SwatchCount; ++i) {
        if (Palette[i] == Color()) {
            page = i;
        }
    }
    if (page >= 0) {
        words +=
            QStringLiteral(", %1 pen on a %2 page").arg(ColourName(PenIndex), ColourName(page));
    }
    if (Reversed) {
        words += QStringLiteral(", colours reversed");
    }
    return words;
}
