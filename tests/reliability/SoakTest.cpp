// A long run of animation ticks and repaints in one process: once warmed up,
// the form keeps its memory.
#include "FormDriver.h"
#include "Invariants.h"

#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Drives both animations without end: a timer that has stopped is started
// again by its button's handler, and every few ticks the page is repainted.
class TSoak {
  public:
    explicit TSoak(TFormDriver& d) : D(d) {}

    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            Tick();
        }
    }
    [[nodiscard]] long Ticks() const { return TickCount; }
    [[nodiscard]] long Repaints() const { return RepaintCount; }

  private:
    void Tick() {
        TJForm& f = D.Form();
        TTimer* timer = TickCount % 2 == 0 ? f.Timer1 : f.Timer2;
        if (!timer->Enabled()) {
            timer == f.Timer1 ? f.StartCirclesButtonClick() : f.AllWowButtonClick();
        }
        timer->Tick();
        ++TickCount;
        if (TickCount % 10 == 0) {
            Repaint();
        }
        if (TickCount % 997 == 0) {
            ChangeDesignAndColour();
        }
    }

    void Repaint() {
        D.Form().Invalidate();
        D.Settle();
        ++RepaintCount;
    }

    void ChangeDesignAndColour() {
        TJForm& f = D.Form();
        switch (TickCount / 997 % 4) {
        case 0:
            f.HexCircClick();
            break;
        case 1:
            f.CTri2ButtonClick();
            break;
        case 2:
            f.ChoosePanelClick();
            break;
        default:
            f.BoxCircClick();
            break;
        }
        f.PickColor(static_cast<int>(TickCount / 997 % 14));
    }

    TFormDriver& D;
    long TickCount = 0;
    long RepaintCount = 0;
};

TEST(SoakTest, HundredThousandTicksAndTenThousandRepaintsKeepTheMemory) {
    TFormDriver d;
    // A small page keeps the run short; what is allocated per paint does not
    // depend on the page's size.
    d.SetState(Qt::WindowNoState);
    d.Resize(QSize(400, 300));
    // The undo history may grow to its bound, which at 64 MB would hide a
    // leak; a small one fills up in the warm-up, so a leak of its own shows.
    d.Form().SetUndoLimits({.Actions = 10, .Bytes = std::size_t{256} * 1024});
    TSoak soak(d);
    soak.Run(10000);
    const long warm = ResidentBytes();
    soak.Run(90000);
    const long end = ResidentBytes();
    std::printf("soak: %ld ticks, %ld repaints, resident %ld KiB after warm-up, %ld KiB at the "
                "end (%+ld KiB)\n",
                soak.Ticks(), soak.Repaints(), warm / 1024, end / 1024, (end - warm) / 1024);
    EXPECT_EQ(soak.Ticks(), 100000);
    EXPECT_EQ(soak.Repaints(), 10000);
    EXPECT_LT(end - warm, 1024L * 1024L);
    EXPECT_EQ(CheckPageAndCanvas(d.Form()), "");
}

} // namespace
