#pragma once

#include "platform/Trace.h"

#include <QApplication>
#include <exception>

class TForm;

// The application object: the message loop, the main form, and the guard
// around every message that shows an exception from a handler in an error box
// and goes on with the loop.
class TApplication : public QApplication {
    Q_OBJECT
  public:
    TApplication(int& argc, char** argv);

    static TApplication* Instance();

    void Initialize();
    template <class Form> void CreateForm(Form*& ref) {
        ref = new Form();
        TraceMark("form created");
        TraceControls(*ref);
        if (Main == nullptr) {
            Main = ref;
            connect(ref, &QObject::destroyed, this, [this] { Main = nullptr; });
        }
    }
    int Run();
    void Terminate();
    void ShowException(const std::exception& e);

    [[nodiscard]] QString Title() const;

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    TForm* Main = nullptr;
};
