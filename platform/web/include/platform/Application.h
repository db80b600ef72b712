#pragma once

#include <exception>

class TForm;

// Ends the program: the timers stop and the page says that it has ended (a
// page cannot close the tab that the user opened).
void TerminateApplication();

// The application object of the browser front end. The browser runs the
// message loop: Run() hands the main form to it and never returns, so the
// application keeps no state in the object itself.
class TApplication {
  public:
    TApplication(int& argc, char** argv);

    static TApplication* Instance();

    void Initialize() {}
    template <class Form> void CreateForm(Form*& ref) {
        ref = new Form();
        SetMainForm(ref);
    }
    [[noreturn]] int Run();
    void Terminate();
    void ShowException(const std::exception& e);
    [[nodiscard]] TForm* MainForm() const;

  private:
    static void SetMainForm(TForm* form);
};
