/*
 * Decides what a pointer event does and keeps the list of pointers that are down. The recognizer
 * is asked first, then the list is updated, and an unclaimed press goes to the page.
 */
#include "platform/core/PointerRouter.h"

#include <algorithm>

TPointerRoute TPointerRouter::Route(const TPointerEvent& event) {
    TGestureRecognizer::TClaim claim = TGestureRecognizer::TClaim::Pass;
    if (Recognizer != nullptr) {
        claim = Recognizer->Offer(event, Down);
    }
    // Claimed events are tracked too, or the list would miss the fingers of a gesture.
    Track(event);
    if (claim == TGestureRecognizer::TClaim::Claim) {
        return {TPointerAction::Claimed};
    }
    if (event.Phase == TPointerPhase::Down) {
        return {TPointerAction::PressPage};
    }
    return {};
}

TPointerRoute TPointerRouter::Route(const TWheelEvent& /*event*/) {
    return {};
}

void TPointerRouter::FocusChanged(TFocusChange change) {
    if (change == TFocusChange::Out) {
        Forget();
    }
}

void TPointerRouter::Track(const TPointerEvent& event) {
    const auto at = std::find(Down.begin(), Down.end(), event.PointerId);
    switch (event.Phase) {
    case TPointerPhase::Down:
        // A repeated press adds no second entry, since a release erases just one.
        if (at == Down.end()) {
            Down.push_back(event.PointerId);
        }
        break;
    case TPointerPhase::Up:
    case TPointerPhase::Cancel:
        if (at != Down.end()) {
            Down.erase(at);
            // After an ordinary last release the recognizer finishes by itself; it has already
            // seen the event.
            if (Down.empty() && event.Phase == TPointerPhase::Cancel && Recognizer != nullptr) {
                Recognizer->Reset();
            }
        }
        break;
    case TPointerPhase::Move:
        break;
    }
}

void TPointerRouter::Forget() {
    Down.clear();
    if (Recognizer != nullptr) {
        Recognizer->Reset();
    }
}
