#pragma once

#include "platform/core/TimerRules.h"

#include <QObject>
#include <QTimer>

class TForm;

// The class library's timer (TTimerRules) on the message loop's clock.
class TTimer : public QObject, public TTimerRules {
    Q_OBJECT
  public:
    explicit TTimer(TForm* owner);

    void SetName(const char* name) { setObjectName(QString::fromLatin1(name)); }
    // Binds the OnTimer event to a handler of the form.
    template <class Form> void SetOnTimer(Form* form, void (Form::*handler)()) {
        connect(this, &TTimer::timer, form, handler);
    }

  signals:
    void timer();

  protected:
    void StartClock(int ms) override { Impl.start(ms); }
    void StopClock() override { Impl.stop(); }
    void RunHandler() override { emit timer(); }

  private:
    QTimer Impl;
};
