#pragma once

#include <span>

class TJForm;

// One item of the page's menu: its label and the handler it runs (the one
// its shortcut runs).
struct TPageMenuRow {
    const char* Label;
    void (TJForm::*Handler)();
};

// Every item of the page's menu, in order.
std::span<const TPageMenuRow> PageMenuRows();

// Adds every item to the form's page menu, for as long as the form lives.
void InstallPageMenu(TJForm& form);
