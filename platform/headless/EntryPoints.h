#pragma once

// The program's entry points that the page script calls by name
// (platform/web/Exports.cpp), for the headless page to call the same way.
extern "C" {
void lumigram_viewport(int width, int height, double devicePixelRatio, int deviceWidth,
                       int deviceHeight);
void lumigram_mouse_down(int button, int shift, int x, int y);
void lumigram_click(int id);
int lumigram_key_event(const char* key, int down, int shift, int repeat);
void lumigram_tick(int id);
void lumigram_paint_cycle();
int lumigram_busy();
}
