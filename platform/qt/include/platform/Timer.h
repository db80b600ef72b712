#pragma once

#include <QObject>
#include <QTimer>

class TForm;

// A message-loop timer with the class library's semantics: setting Enabled to
// the value it has changes nothing (a running timer is neither restarted nor
// delayed); Tag is free for the handler's own counting.
class TTimer : public QObject {
    Q_OBJECT
  public:
    explicit TTimer(TForm* owner);

    [[nodiscard]] bool Enabled() const { return Running; }
    void SetEnabled(bool enabled);
    [[nodiscard]] int Interval() const { return IntervalMs; }
    void SetInterval(int ms);

    int Tag = 0;

    void SetName(const char* name) { setObjectName(QString::fromLatin1(name)); }
    // Binds the OnTimer event to a handler of the form.
    template <class Form> void SetOnTimer(Form* form, void (Form::*handler)()) {
        connect(this, &TTimer::timer, form, handler);
    }

    // Delivers one tick as the message loop would: any pending repaint of the
    // owner runs first, then the OnTimer handler.
    void Tick();

  signals:
    void timer();

  private:
    QTimer Impl;
    TForm* Owner;
    int IntervalMs = 1000;
    bool Running = false;
};
