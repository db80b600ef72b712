#pragma once

#include "platform/MenuView.h"
#include "platform/QtWindowSystem.h"
#include "platform/WindowPlacement.h"
#include "platform/core/FormFocus.h"
#include "platform/core/FormPage.h"
#include "platform/core/FormTypes.h"
#include "platform/core/KeyRouter.h"
#include "platform/core/PageWords.h"
#include "platform/core/PaintCycle.h"

#include <QImage>
#include <QWidget>

class QPainter;
class QRegion;
#include <functional>
#include <string>
#include <vector>

class TMessageLine;
class TPageControl;

// The main window as the class library gives it: a page image that stands for
// the window's pixels and that the form's canvas draws into, the form's colour
// and cursor, its outer geometry and window state, and the paint cycle
// (TPaintCycle), posted to the message loop, with painted() as its handler.
//
// After a change of the window's size or state the paint also waits until the
// size has been quiet for a short while (bounded), so a window manager that
// answers in several steps does not get a paint at each of them. Qt's own
// paintEvent only copies the image to the screen, so exposing or grabbing the
// window never runs the paint handler.
class TForm : public QWidget, public TPaintCycle, public TFormPage, public TFormFocus<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString colorName READ ColorName WRITE SetColorName)

  public:
    explicit TForm(QWidget* parent = nullptr);

    [[nodiscard]] TCursor Cursor() const { return CursorValue; }
    void SetCursor(TCursor c);

    // Read afresh from the window each time.
    [[nodiscard]] TWindowState WindowState() const;

    // Outer (frame) geometry in screen pixels. The setters are requests to the
    // window system; each outer size is requested at most once per window
    // state, so a window manager that refuses or undoes the requests cannot
    // start a resize loop.
    [[nodiscard]] int Left() const;
    [[nodiscard]] int Top() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);
    [[nodiscard]] int ClientWidth() const { return width(); }
    [[nodiscard]] int ClientHeight() const { return height(); }
    // The monitor the window is on: its place on the desktop and its size.
    [[nodiscard]] int ScreenLeft() const;
    [[nodiscard]] int ScreenTop() const;
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] int ScreenHeight() const;

    [[nodiscard]] bool HasMaximizeButton() const;
    void AddMaximizeButton();

    // How long the size must have been quiet for a paint, and how long a
    // size that keeps changing can hold it back.
    static constexpr int SettleQuietMs = TWindowPlacement::SettleQuietMs;
    static constexpr int SettleMaxMs = TWindowPlacement::SettleMaxMs;

    // The page's own control: its Tab stop and crosshair.
    [[nodiscard]] TPageControl& PageControl() const { return *PageStop; }
    // Tells assistive technology when the page's words or its busy state
    // have changed since it last looked; runs after every event.
    void DescribePage() override;

    // The small red dot at the page's top-left corner while a recording
    // runs: drawn over the page on the screen, never into the page image.
    // A change also tells assistive technology that the page's words
    // changed, as they say whether it records.
    void SetRecordingMark(TRecordingMark mark);
    [[nodiscard]] TRecordingMark RecordingMark() const { return Mark; }

    // Shows `text` on the message line over the page's bottom edge for a
    // few seconds, and has assistive technology speak it.
    void ShowMessage(const std::string& text);

    // Runs `handler` when the keys (QKeySequence's portable text, "Ctrl+S")
    // are pressed anywhere in the window, once per press.
    void BindKey(const char* keys, std::function<void()> handler);
    [[nodiscard]] const std::vector<TKeyBinding>& KeyBindings() const { return Keys.Bindings(); }
    // A key that `receiver` (the control holding the focus, or the form)
    // was to get, routed by the core; whether it is kept from the toolkit.
    bool KeyEvent(QWidget& receiver, const TKeyEvent& key);

    // The window's pixels, at PageScale() device pixels per client pixel;
    // copy() it to keep a picture that later drawing does not change.
    [[nodiscard]] const QImage& PageImage() const { return Page; }
    // A copy of a client rectangle of the page at the page's resolution, with
    // its size and device ratio in its metadata; null when nothing of it is
    // on the page.
    [[nodiscard]] QImage Picture(const TRect& client) const;
    // The same of a rectangle of device pixels within the page.
    [[nodiscard]] QImage DevicePicture(const TRect& device) const;

  signals:
    void resized();
    void painted();
    // A press on the form outside its controls, as the core routes it.
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y);
    // With the accessibility event: what the page says now.
    void pageWordsChanged(const QString& words);

  protected:
    void PostPaintCycle() override;
    void RunPaintHandler() override { emit painted(); }
    void CopyToScreen(const TRect& device) override;
    [[nodiscard]] bool PaintHeld() const override;
    void PaintStarts() override;

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void PagePressed(TMouseButton button, TShiftState shift, TPoint at) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    [[nodiscard]] QString ColorName() const { return {}; }
    void SetColorName(const QString& name);
    void RebuildPage();
    [[nodiscard]] double ScreenRatio() const;
    TSurface NewPageBuffer(const TPageSize& size) override;
    [[nodiscard]] QRect ScreenRect() const;
    [[nodiscard]] QRect MarkRect() const;
    void DrawRecordingMark(QPainter& p, const QRegion& region) const;

    // The form's layout ran: its handler, then the page's control.
    void LayoutRan();

    // What the core's focus rules ask of Qt.
    [[nodiscard]] static TFocusPrimitives<QWidget> FocusPrimitives(TForm* form);
    // What the key router asks of the form, for the key's receiver.
    friend class TKeyRouter;
    [[nodiscard]] TKeyHolder KeyHolder() const;
    void MoveCross(TArrow arrow, TCrossStride stride);
    void PressFocused();
    TPageControl* PageStop = nullptr;
    TMessageLine* Message = nullptr; // made with the first message
    TQtMenuView MenuView{*this, PageMenu()};
    TKeyRouter Keys;
    QWidget* KeyReceiver = nullptr;
    TPageWords Words;
    QImage Page;
    TCursor CursorValue = crDefault;
    TRecordingMark Mark = rmHidden;
    // Qt's side of the window-manager negotiation, and the negotiation.
    TQtWindowSystem WindowSystem;
    TWindowPlacement Placement;
};
