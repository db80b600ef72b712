// Entry point: read the command line and the scale settings, initialise the
// application, create the main form, run the loop.
#include "ComboUnit/ComboUnit.h"
#include "CommandLine.h"
#include "platform/Application.h"
#include "platform/ScaleSettings.h"
#include "platform/Startup.h"

#include <cstdio>
#include <exception>

#ifdef LUMIGRAM_RENDER
#include "Render.h"
#endif

int main(int argc, char** argv) {
    const TCommandLine line = ParseCommandLine(argc, argv);
#ifdef LUMIGRAM_RENDER
    if (line.Command == cmRender) {
        return RenderToFile(line.Render);
    }
#endif
    if (line.Command != cmRun) {
        return AnswerCommandLine(line);
    }
    if (const std::string fault = CheckScaleSettings(); !fault.empty()) {
        std::fprintf(stderr, "lumigram: %s\n", fault.c_str());
        return 2;
    }
    // The toolkit's own options (-platform, -stylesheet, -reverse ...) are not
    // ours to honour: the application object sees only the program's name.
    char fallbackName[] = "lumigram";
    char* programArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int programArgc = 1;
    BeginStartupGuard();
    TApplication application(programArgc, programArgv);
    CheckDisplayDepth();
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
