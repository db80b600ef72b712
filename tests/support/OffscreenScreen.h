#pragma once

#include <QSize>
#include <QTemporaryDir>

// Points the offscreen platform at a screen of the given size and pixel ratio; must run before
// the application object is created and stay alive as long as it.
class TOffscreenScreen {
  public:
    explicit TOffscreenScreen(QSize screen, double devicePixelRatio = 1.0);
    [[nodiscard]] bool Ready() const { return Ok; }

  private:
    QTemporaryDir Dir;
    bool Ok = false;
};
