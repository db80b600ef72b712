#pragma once

class TTimer;

// Lookups between the entry points the page calls and the objects they reach.
int TimerId(const TTimer* timer);
TTimer* TimerById(int id);
// After TerminateApplication() the page calls into nothing.
bool ApplicationEnded();
