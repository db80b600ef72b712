// The picture keys, for the key bindings and the command line's help.
#include "PictureKeys.h"

#include "ComboUnit.h"

const std::array<TPictureKey, 2> PictureKeys{{
    {"Ctrl+S", "save the page as a PNG picture", &TJForm::SavePicture},
    {"Ctrl+C", "copy the page to the clipboard", &TJForm::CopyPicture},
}};
