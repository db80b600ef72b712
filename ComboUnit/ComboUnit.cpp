// Construction of the main form from its resource.
#include "ComboUnit.h"

#include "PageMenu.h"
#include "Shortcuts.h"
#include "platform/ResourceStyle.h"

TJForm* JForm = nullptr;

TJForm::TJForm() : Timer1(new TTimer(this)), Timer2(new TTimer(this)), Painter(*this, Canvas) {
    setupUi(this);
    ApplyResourceStyle(this);
    SetCursor(crHandPoint);
    DescribeControls();
    // The chooser and the about panel lie on the page, left of the column.
    SetFocusAreas({AboutPanel, ChoosePanel});
    SetDialogs({AboutPanel, ChoosePanel});
    InstallShortcuts(*this);
    InstallPageMenu(*this);

    Timer1->SetName("Timer1");
    Timer1->SetInterval(40);
    Timer1->SetOnTimer(this, &TJForm::Timer1Tick);
    Timer2->SetName("Timer2");
    Timer2->SetInterval(40);
    Timer2->SetOnTimer(this, &TJForm::Timer2Timer);
    PressTimer->SetName("PressTimer");
    PressTimer->SetOnTimer(this, &TJForm::PressTimerTimer);
    Gestures.Recognized = [this](TGesture gesture, TPoint at) { TouchGesture(gesture, at); };
    SetGestureRecognizer(&Gestures);

    Recorder.Ended = [this](TRecordingEnd why) { RecordingEnded(why); };
    SetRecorder(&Recorder);
}

// The recorder goes before the paint cycle, which may still flush while the
// window's controls are taken down.
TJForm::~TJForm() {
    SetRecorder(nullptr);
}
