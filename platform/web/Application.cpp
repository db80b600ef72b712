#include "platform/Application.h"

#include "Dom.h"
#include "Runtime.h"
#include "platform/Form.h"

#include <emscripten.h>
#include <string>

namespace {

TForm* Main = nullptr;
bool Ended = false;

} // namespace

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {}

TApplication* TApplication::Instance() {
    static TApplication instance = [] {
        int argc = 0;
        return TApplication(argc, nullptr);
    }();
    return &instance;
}

void TApplication::SetMainForm(TForm* form) {
    if (Main == nullptr) {
        Main = form;
    }
}

void ForgetMainForm(const TForm* form) {
    if (Main == form) {
        Main = nullptr;
    }
}

TForm* TApplication::MainForm() const {
    return Main;
}

int TApplication::Run() {
    Dom::Start();
    // The browser's event loop runs the form from here on; main's frame is
    // gone, which is why nothing lives in the application object.
    emscripten_exit_with_live_runtime();
}

void TApplication::Terminate() {
    TerminateApplication();
}

void TApplication::ShowException(const std::exception& e) {
    Dom::Alert(e.what());
}

void TerminateApplication() {
    if (Ended) {
        return;
    }
    Ended = true;
    if (Main != nullptr) {
        Main->StopTimers();
    }
    Dom::ShowEnded("Lumigram has ended. Reload the page to start it again.");
}

bool ApplicationEnded() {
    return Ended;
}
