#pragma once

#include "canvas/Types.h"

// The sizes the layout starts from, in pixels.
struct TExtent {
    int Width = 0;
    int Height = 0;
};

// Where the column of controls goes: at the right edge, as tall as the
// window (the desktop's), or folded into a block of two columns, the buttons
// beside the palette, which sits below the page in a portrait window and
// beside it in a landscape one, for a finger's larger controls on a small
// screen.
enum class TArrangement { Column, Block };

struct TLayoutSizes {
    int OuterWidth = 0; // of the window, with its frame
    int ClientHeight = 0;
    TExtent ButtonPanel;
    int ReverseLabelHeight = 0;
    TExtent ChoosePanel;
    TExtent AboutPanel;
    TArrangement Arrangement = TArrangement::Column;
};

// Where the page and the chrome round it lie, in client pixels.
struct TPageLayout {
    TRect PageRect;
    TPoint Center;
    TPoint PaletteOrigin;
    TPoint SwatchPos[14]; // top-left corner of each swatch, by palette index
    int ReverseLabelHeight = 0;
    TPoint PalLabel; // left and top of the palette label
    friend bool operator==(const TPageLayout&, const TPageLayout&) = default;
};

// Where the controls of the column and the panels on the page go.
struct TControlLayout {
    int ButtonPanelLeft = 0;
    int ButtonPanelTop = 0;
    TPoint ReverseLabel;
    TPoint CLRLabel;
    TPoint ChoosePanel;
    TPoint AboutPanel;
    int ToolPanelLeft = 0;
    int ToolPanelTop = 0;
};

struct TLayout {
    TPageLayout Page;
    TControlLayout Controls;
};

// The layout that follows every change of the window's size: the column at
// the right edge, the page left of it, the palette under the button panel and
// the chooser and about panels centred on the page.
TLayout LayOut(const TLayoutSizes& sizes);
