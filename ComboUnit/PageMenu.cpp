// The page's menu, which a long press on the page opens: one row an item.
#include "PageMenu.h"

#include "ComboUnit.h"

namespace {

constexpr TPageMenuRow Table[] = {
    {"Undo", &TJForm::UndoKeyPress},
    {"Redo", &TJForm::RedoKeyPress},
    {"Save or share picture", &TJForm::SharePicture},
    {"Copy picture", &TJForm::CopyPicture},
    {"Start or stop recording", &TJForm::RecordKeyPress},
};

} // namespace

std::span<const TPageMenuRow> PageMenuRows() {
    return Table;
}

void InstallPageMenu(TJForm& form) {
    for (const TPageMenuRow& row : Table) {
        form.PageMenu().Add(row.Label, [&form, handler = row.Handler] { (form.*handler)(); });
    }
}
