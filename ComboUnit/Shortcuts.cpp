// The keyboard shortcuts of the main window: one row a shortcut.
#include "Shortcuts.h"

#include "ComboUnit.h"

namespace {

// Ties each key text to a form handler in a single table, which Shortcuts hands out for listing
// and InstallShortcuts binds, so a new row reaches both. The digit rows go through DesignKeyPress,
// which hides the tool panels before running the chooser's handler; the other rows name their
// handler directly.
constexpr TShortcut Table[] = {
    {"1", &TJForm::DesignKeyPress<&TJForm::BoxCircClick>,
     "rectangles and circles, as that button of the design chooser"},
    {"2", &TJForm::DesignKeyPress<&TJForm::HexCircClick>,
     "hexagons and circles, as that button of the design chooser"},
    {"3", &TJForm::DesignKeyPress<&TJForm::CTri2ButtonClick>,
     "triangles and circles, as that button of the design chooser"},
    {"4", &TJForm::DesignKeyPress<&TJForm::ChoosePanelClick>,
     "a bunch of squares, triangles and circles, as A BUNCH"},
    {"Ctrl+N", &TJForm::NewPageButtonClick, "a blank page, as the NEW button does"},
    {"Ctrl+Z", &TJForm::UndoKeyPress, "undo the last change of the page, stopping a run first"},
    {"Ctrl+Shift+Z", &TJForm::RedoKeyPress, "redo what the last undo took back"},
    {"Ctrl+Y", &TJForm::RedoKeyPress, "redo, as Ctrl+Shift+Z does"},
    {"Escape", &TJForm::EscapeKeyPress,
     "close the How to panel as OK does, else the design chooser"},
    {"Ctrl+S", &TJForm::SavePicture, "save the page as a PNG picture"},
    {"Ctrl+C", &TJForm::CopyPicture, "copy the page to the clipboard"},
    {"Ctrl+R", &TJForm::RecordKeyPress,
     "start recording what the page does, or stop and save it as an animation"},
    {"Ctrl+Q", &TJForm::QuitButtonClick, "quit, as the EXIT button does"},
};

} // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const TShortcut> Shortcuts() {
    return Table;
}

void InstallShortcuts(TJForm& form) {
    for (const TShortcut& row : Table) {
        // The handler is copied into the lambda, while the form is held by reference and must
        // outlive the binding. The Ctrl+Z row, for example, calls form.UndoKeyPress().
        form.BindKey(row.Keys, [&form, handler = row.Handler] { (form.*handler)(); });
    }
}
