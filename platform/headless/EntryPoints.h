#pragma once

// The program's entry points that the page script calls by name
// (platform/web/Exports.cpp), for the headless document to call the same way.
extern "C" {
void lumigram_viewport(int width, int height, double devicePixelRatio, int deviceWidth,
                       int deviceHeight, int coarse = 0);
int lumigram_pointer_event(const char* type, int pointerId, const char* pointerType, int button,
                           int shift, double x, double y, double timeStamp = 0);
int lumigram_wheel(double deltaX, double deltaY, int shift, double x, double y);
void lumigram_focus(int in);
void lumigram_click(int id);
int lumigram_key_event(const char* key, int down, int shift, int repeat);
void lumigram_tick(int id);
void lumigram_paint_cycle();
int lumigram_busy();
void lumigram_menu_pick(int index);
void lumigram_full_screen(int on);
}
