#pragma once

// Tells assistive technology what the controls are: the main window as a
// frame named by its caption with the page as a graphic inside it, labels that
// take clicks as buttons with a press action, panels as panes, bevels as
// separators and pictures as graphics. Safe to call more than once.
void InstallAccessibility();

class QWidget;

// Tells assistive technology that the words of the main window's page have
// changed.
void PageDescriptionChanged(QWidget* form);
