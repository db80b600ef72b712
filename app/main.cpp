// Entry point: initialise the application, create the main form, run the loop.
#include "ComboUnit/ComboUnit.h"
#include "platform/Application.h"
#include "platform/Startup.h"

#include <exception>

int main(int argc, char** argv) {
    BeginStartupGuard();
    TApplication application(argc, argv);
    EndStartupGuard();
    try {
        application.Initialize();
        application.CreateForm(JForm);
        application.Run();
    } catch (const std::exception& e) {
        application.ShowException(e);
    }
    delete JForm;
    return 0;
}
