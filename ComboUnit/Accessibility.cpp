// What assistive technology says of the swatches and of the page.
#include "ComboUnit.h"
#include "Swatches.h"
#include "drawing/Palette.h"

#include <cctype>
#include <iterator>

namespace {

// Works on its own copy, so the caller's string stays as it was. The cast to unsigned char is
// needed because toupper is undefined for a negative char.
std::string Capitalized(std::string s) {
    if (!s.empty()) {
        s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    }
    return s;
}

} // namespace

// The colour names are the swatches' hints; the chooser's controls name the
// designs.
std::string TJForm::ColourName(int index) const {
    // An index outside 0 to 13 gives an empty name instead of reading past SwatchLabel.
    if (index < 0 || index >= SwatchCount) {
        return {};
    }
    return (this->*SwatchLabel[index])->Hint();
}

void TJForm::DescribeControls() {
    for (int i = 0; i < SwatchCount; ++i) {
        TLabel* label = this->*SwatchLabel[i];
        label->SetAccessibleName(Capitalized(ColourName(i)));
        label->SetAccessibleDescription("Makes the page " + ColourName(i) + " and the pen " +
                                        ColourName(PartnerOf(i)));
    }
    // Both callbacks read the form when they are called, so a resize or a new colour needs no
    // second call of DescribeControls.
    PageArea = [this] { return PageRect; };
    PageDescription = [this] { return PageWords(); };
}

std::string TJForm::ColourPairWords(int pen, int page) const {
    return ColourName(pen) + " pen on a " + ColourName(page) + " page";
}

std::string TJForm::PageWords() const {
    // Design is the index into this array, so its order must follow the values of TDesign.
    const std::string designNames[] = {BoxCirc->AccessibleName(), HexCirc->AccessibleName(),
                                       CTri2Button->AccessibleName(), All1Button->AccessibleName()};
    std::string words;
    // "?" blanks the page under the chooser.
    if (PageContent == TPageContent::Blank || ChoosePanel->Visible()) {
        words = "Blank page";
    } else if (Design < std::size(designNames)) {
        words = designNames[Design];
    }
    // Stays -1 when the form's colour matches no palette entry, and the colour pair is then left
    // out. After the first paint the colour is Palette[0] and PenIndex is 7, so the words name
    // swatch 7 as pen and swatch 0 as page.
    int page = -1;
    for (int i = 0; i < SwatchCount; ++i) {
        if (Palette[i] == Color()) {
            page = i;
        }
    }
    if (page >= 0) {
        words += ", " + ColourPairWords(PenIndex, page);
    }
    if (Reversed) {
        words += ", colours reversed";
    }
    if (Recorder.Recording()) {
        words += ", recording";
    }
    return words;
}
