#pragma once

// Until the application object exists, a missing display or platform plugin
// ends the program with one line on stderr and exit status 1 instead of an
// abort. EndStartupGuard() restores Qt's own message handling.
void BeginStartupGuard();
void EndStartupGuard();
