#pragma once

#include <functional>
#include <string>
#include <utility>

// What assistive technology last heard of the page: whether it is busy and
// what it shows, in words. Follow tells it only what changed since.
class TPageWords {
  public:
    // `tellBusy(bool)` runs when the busy state changed, `tellWords(const
    // std::string&)` when the words did; a page with no words says none.
    template <class TellBusy, class TellWords>
    void Follow(bool busy, const std::function<std::string()>& words, TellBusy tellBusy,
                TellWords tellWords) {
        if (busy != Busy) {
            Busy = busy;
            tellBusy(busy);
        }
        if (!words) {
            return;
        }
        std::string now = words();
        if (now != Words) {
            Words = std::move(now);
            tellWords(Words);
        }
    }

  private:
    std::string Words;
    bool Busy = false;
};
