#pragma once

class TForm;
class TTimer;

// Lookups between the entry points the page calls and the objects they reach.
int TimerId(const TTimer* timer);
TTimer* TimerById(int id);
// A form going away stops being the main form (a page's lives as long as the
// page; a native host of the form may make one after another).
void ForgetMainForm(const TForm* form);
// After TerminateApplication() the page calls into nothing.
bool ApplicationEnded();
