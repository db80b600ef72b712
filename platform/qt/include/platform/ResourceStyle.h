#pragma once

class QWidget;

// Applies the form resource's settings that Qt's own properties cannot carry
// (pixel font heights, colour names, transparency, sizing to text, hints) to `root`
// and every widget below it. Run once, right after the resource is loaded.
void ApplyResourceStyle(QWidget* root);
