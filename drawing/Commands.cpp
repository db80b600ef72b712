/*
 * Applies design and colour choices to the figure and plays its run tick by tick. SetDesign stores
 * LastStep, which TickDesignRun compares with each tick, so a design is set before its run. The
 * run keeps no count here: the caller passes the returned Tag back in.
 */
#include "drawing/Commands.h"

#include "drawing/AnimationStep.h"
#include "drawing/Palette.h"

TPageLayout PageOfSize(int width, int height) {
    return LayOut({width + 2, height, {}, 0, {}, {}}).Page;
}

int LastStepOf(const TFigure& figure, TDesign design) {
    return design == dkHex ? figure.HexRingCount - 2 : figure.CircleCount - 2;
}

void SetDesign(TFigure& figure, TDesign design) {
    figure.Design = design;
    figure.LastStep = LastStepOf(figure, design);
}

void DesignChosen(TFigure& figure) {
    if (figure.Design == dkBox) {
        figure.Reversed = false;
    }
}

void ChooseDesign(TFigure& figure, TDesign design) {
    SetDesign(figure, design);
    figure.ResetSequences();
    DesignChosen(figure);
}

TColor TakeColourPair(TFigure& figure, TCanvas& canvas, int index) {
    const int pen = PartnerOf(index);
    figure.PenIndex = pen;
    figure.ChooseTraceColors();
    canvas.Pen.Color = Palette[pen];
    return Palette[index];
}

TRunTick TickDesignRun(TCanvas& canvas, const TFigure& figure, int tag, TBandPool& pool) {
    const int t = tag + 1;
    DrawDesignStepOnThreads(canvas, figure, t, pool);
    // Tested after drawing: with LastStep 10, tag 10 still draws tick 11 before the count returns
    // to 0.
    if (t > figure.LastStep) {
        return {0, TRunAfter::Ends};
    }
    return {t, TRunAfter::GoesOn};
}
