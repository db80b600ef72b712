#pragma once

#include "Invariants.h"

#include <QWidget>
#include <vector>

class TJForm;

// Listens to every clickable control of the form and to the form itself:
// which controls reacted to an event, and how many step-button presses of
// each kind the sequencers have seen since they were last reset.
class TReactions {
  public:
    explicit TReactions(TJForm& form);

    // Forgets the reactions of the previous event.
    void BeginEvent() { Reacted.clear(); }
    [[nodiscard]] const std::vector<QWidget*>& ReactedControls() const { return Reacted; }

    // Every control of the form, shown or hidden, clickable or not.
    [[nodiscard]] const std::vector<QWidget*>& Controls() const { return All; }
    [[nodiscard]] const TPressCount& Presses() const { return Count; }
    // For a command without a control of its own that resets the sequencers.
    void ForgetPresses() { Count = {}; }
    // For an undo or a redo.
    void LosePresses() { Count.Known = false; }

  private:
    void Listen(QWidget* control);
    void OnClicked(QWidget* control);

    TJForm& Form;
    std::vector<QWidget*> All;
    std::vector<QWidget*> Reacted;
    TPressCount Count;
};
