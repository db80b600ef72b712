#pragma once

#include "drawing/Page.h"
#include "drawing/Painters.h"
#include "figure/Figure.h"
#include "platform/Form.h"
#include "platform/Keeper.h"
#include "platform/Recorder.h"
#include "platform/Timer.h"
#include "platform/core/TouchGestures.h"
#include "ui_ComboUnit.h"
#include "undo/History.h"

#include <string>

// The main form: every control of the form resource, the figure state, and
// the event handlers that the resource binds.
class TJForm : public TForm, public TFigure, public Ui_TJForm {
    Q_OBJECT
  public:
    TJForm();
    ~TJForm() override;
    TJForm(const TJForm&) = delete;
    TJForm& operator=(const TJForm&) = delete;

    TTimer* Timer1;
    TTimer* Timer2;

    // Window home rectangle (written and read only by window placement).
    int HomeTop = 0;
    int HomeLeft = 0;
    int HomeWidth = 0;
    int HomeHeight = 0;

    // Placement and layout.
    void PlaceWindow();
    void HideToolPanels();
    void ShowToolPanel();

    // Shape painters, on the form's canvas.
    void DrawCircle(int k);
    void DrawSquare(int k);
    void DrawTriangles(int k);
    void DrawHexagon(int j, int width);

    // Page, palette and colour.
    void ClearPage();
    void PickColor(int index);

    // Repaint and commands.
    void Redraw();
    void CloseChooser();
    // A design key: that design's chooser button, pressed as from the chooser,
    // whose "?" has hidden the tool panel in use (else two would show). The
    // focus on a tool button moves to the new design's tools.
    template <void (TJForm::*Choose)()> void DesignKeyPress() {
        const TAction action(*this);
        const bool toolsHadFocus = ToolsHaveFocus();
        HideToolPanels();
        (this->*Choose)();
        if (toolsHadFocus) {
            FocusFirstIn(ToolPanelInUse());
        }
    }
    [[nodiscard]] TPanel* ToolPanelInUse() const;
    [[nodiscard]] bool ToolsHaveFocus() const;

    // What the page holds: the design, or the blank page NEW left.
    enum class TPageContent : unsigned char { Design, Blank };
    TPageContent PageContent = TPageContent::Design;

    // Undo and redo of what changed the page (Ctrl+Z; Ctrl+Shift+Z, Ctrl+Y),
    // within the history's limits (by default the last 100 actions or 64 MB).
    void UndoKeyPress();
    void RedoKeyPress();
    void SetUndoLimits(TUndoLimits limits) { History.SetLimits(limits); }

    // Keeping a picture of the page (Ctrl+S, Ctrl+C).
    void SavePicture();
    void CopyPicture();
    // Saved, or handed to the system's sharing where the front end has it.
    void SharePicture();

    // Recording what the page does (Ctrl+R starts and stops it), kept as an
    // animation when it ends.
    void RecordKeyPress();
    TRecorder Recorder;
    // What the front end does to keep a picture or a recording.
    TKeeper Keeper{*this, Recorder};

    // Touch on the page: a tap clicks, two fingers undo, three redo, a long
    // press opens the page's menu; the press waits on a timer of the form's.
    void TouchGesture(TGesture gesture, TPoint at);
    void PressTimerTimer();

    // Names and descriptions for assistive technology.
    void DescribeControls();
    [[nodiscard]] std::string ColourName(int index) const;
    [[nodiscard]] std::string PageWords() const;
    // "black pen on a white page", of two swatches' indices.
    [[nodiscard]] std::string ColourPairWords(int pen, int page) const;

  public slots:
    void FormResize();
    void FormPaint();
    void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y);

    void blackLabelClick();
    void redLabelClick();
    void blueLabelClick();
    void fuchsiaLabelClick();
    void aquaLabelClick();
    void yellowLabelClick();
    void limeLabelClick();
    void whiteLabelClick();
    void tealLabelClick();
    void oliveLabelClick();
    void greenLabelClick();
    void maroonLabelClick();
    void navyLabelClick();
    void purpleLabelClick();
    void reverseLabelClick();

    void QuitButtonClick();
    void NewPageButtonClick();
    void ChooseButtonClick();
    void BoxCircClick();
    void HexCircClick();
    void CTri2ButtonClick();
    void ChoosePanelClick();
    void AboutButtonClick();
    void OkLabelClick();
    void EscapeKeyPress();

    void BoxCircleButtonClick();
    void BoxButtonClick();
    void HexButtonClick();
    void Tri2ButtonClick();

    void StartCirclesButtonClick();
    void BoxWowButtonClick();
    void HexWowButtonClick();
    void Tri2WowButtonClick();
    void AllWowButtonClick();
    void Timer1Tick();
    void Timer2Timer();

  protected:
    [[nodiscard]] TRect PaintCovers() const override;

  private:
    // One action of the undo history for the handler it is made in: what the
    // handler changes, with the repaint and the runs it starts. A handler run
    // from within another (a design key runs its chooser button) adds to the
    // outer one's.
    class TAction {
      public:
        explicit TAction(TJForm& form);
        ~TAction();
        TAction(const TAction&) = delete;
        TAction& operator=(const TAction&) = delete;

      private:
        TJForm& Form;
    };
    [[nodiscard]] TPageState PageState() const;
    void PutBack(const TPageState& state);
    void StopDrawing();
    void RunDesign();
    TUndoHistory History{Canvas};
    int ActionDepth = 0;

    void RecordingEnded(TRecordingEnd why);
    // The page's picture, kept by `keep` unless there is no page.
    void KeepPicture(void (TKeeping::*keep)(TRect));
    // The page rectangle in the canvas's device pixels, cut to the canvas.
    [[nodiscard]] TRect PageDeviceRect() const;

    void ChooseDesign(TDesign design, TPanel* toolPanel);
    void FitForFinger(TPointer pointer);
    [[nodiscard]] int SwatchSide() const { return redLabel->Width(); }
    // The bunch button's place and height in the resource, before a finger
    // grows it.
    int All1Top = 0;
    int All1Height = 0;
    // The page and chrome as the last FormResize laid them out.
    [[nodiscard]] const TPageLayout& PageLayout() const { return *this; }

    TPainters Painter;

    // A long press's wait, on the form's timer service.
    class TPressClock final : public TGestureTimer {
      public:
        explicit TPressClock(TTimerRules& timer) : Timer(timer) {}
        void Arm(int ms) override {
            Timer.SetEnabled(false);
            Timer.SetInterval(ms);
            Timer.SetEnabled(true);
        }
        void Disarm() override { Timer.SetEnabled(false); }

      private:
        TTimerRules& Timer;
    };
    TTimer* PressTimer = new TTimer(this);
    TPressClock PressClock{*PressTimer};
    TTouchGestures Gestures{PressClock};
};

// Both are constant-initialized where they are defined (ComboUnit.cpp,
// Paint.cpp). Without thread-safe statics, as in the browser build, clang-tidy
// takes any declaration of a global in a header for a dynamic initialization.
extern TJForm* JForm; // NOLINT(bugprone-dynamic-static-initializers)

// Tells the very first paint from all later ones, for the whole process.
extern int FirstPaintDone; // NOLINT(bugprone-dynamic-static-initializers)
