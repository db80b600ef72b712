#pragma once

// What the form (ComboUnit/) and the program (app/) ask of a front end, in
// one place. Every front end, the headless one too, compiles this against its
// own headers (contract/CheckContract.cpp, added to its layer by
// lumigram_check_contract in platform/core/CMakeLists.txt), so one that lacks
// a member, or has it with another signature, fails its own build here, with
// the member named in the message.
// The paint cycle, the form's page and pointers, the page's control, the
// timer rules, the recording rules and the keeping service are the core's own
// classes; a front end derives from them and fills in their primitives.
#include "canvas/Canvas.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Keeper.h"
#include "platform/PageControl.h"
#include "platform/Recorder.h"
#include "platform/ResourceStyle.h"
#include "platform/ScaleSettings.h"
#include "platform/Startup.h"
#include "platform/Timer.h"
#include "platform/core/FormPage.h"
#include "platform/core/FormTypes.h"
#include "platform/core/Keeping.h"
#include "platform/core/KeyRouter.h"
#include "platform/core/PageStop.h"
#include "platform/core/PaintCycle.h"
#include "platform/core/PanelFocus.h"
#include "platform/core/RecordingRules.h"
#include "platform/core/TimerRules.h"

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace contract {

// A form of the program's own, as the form's handlers see their form.
struct TProbeForm : TForm {
    void Handler();
};

// The form: the class library's window, on the core's paint cycle.
static_assert(std::derived_from<TForm, TPaintCycle>, "TForm derives from TPaintCycle");
static_assert(std::same_as<decltype(TForm::Canvas), TCanvas>, "TForm::Canvas is a TCanvas");
static_assert(
    requires(TForm & f, TCursor c) { f.SetCursor(c); }, "TForm::SetCursor(TCursor)");
static_assert(
    requires(const TForm& f) {
        { f.Cursor() } -> std::same_as<TCursor>;
    },
    "TForm::Cursor() const -> TCursor");
static_assert(
    requires(const TForm& f) {
        { f.WindowState() } -> std::same_as<TWindowState>;
    },
    "TForm::WindowState() const -> TWindowState");
static_assert(
    requires(const TForm& f) {
        { f.Left() } -> std::same_as<int>;
        { f.Top() } -> std::same_as<int>;
        { f.Width() } -> std::same_as<int>;
        { f.Height() } -> std::same_as<int>;
    },
    "TForm::Left/Top/Width/Height() const -> int");
static_assert(
    requires(TForm & f, int v) {
        f.SetLeft(v);
        f.SetTop(v);
        f.SetWidth(v);
        f.SetHeight(v);
    },
    "TForm::SetLeft/SetTop/SetWidth/SetHeight(int)");
static_assert(
    requires(const TForm& f) {
        { f.ClientWidth() } -> std::same_as<int>;
        { f.ClientHeight() } -> std::same_as<int>;
    },
    "TForm::ClientWidth/ClientHeight() const -> int");
static_assert(
    requires(const TForm& f) {
        { f.ScreenLeft() } -> std::same_as<int>;
        { f.ScreenTop() } -> std::same_as<int>;
        { f.ScreenWidth() } -> std::same_as<int>;
        { f.ScreenHeight() } -> std::same_as<int>;
    },
    "TForm::ScreenLeft/ScreenTop/ScreenWidth/ScreenHeight() const -> int");
static_assert(
    requires(TForm & f) {
        f.AddMaximizeButton();
        { std::as_const(f).HasMaximizeButton() } -> std::same_as<bool>;
    },
    "TForm::AddMaximizeButton(), HasMaximizeButton() const -> bool");
static_assert(
    requires(TForm & f, TPanel* p) {
        f.SetFocusAreas({p, p});
        f.SetDialogs({p, p});
    },
    "TForm::SetFocusAreas({TPanel*...}), SetDialogs({TPanel*...})");
static_assert(
    requires(TForm & f, TPanel* p, TSpeedButton* b, const TPanel* c) {
        f.OpenPanel(p, b);
        f.ClosePanel(p);
        { std::as_const(f).HasFocusIn(c) } -> std::same_as<bool>;
        f.FocusFirstIn(c);
    },
    "TForm::OpenPanel(TPanel*, TSpeedButton*), ClosePanel(TPanel*), "
    "HasFocusIn(const TPanel*) const -> bool, FocusFirstIn(const TPanel*)");
// The form's page, its control and its pointers: the core's, typed.
static_assert(std::derived_from<TForm, TFormPage>, "TForm derives from TFormPage");
static_assert(std::derived_from<TPageControl, TPageStop>, "TPageControl derives from TPageStop");
static_assert(
    requires(const TForm& f) {
        { f.PageControl() } -> std::same_as<TPageControl&>;
    },
    "TForm::PageControl() const -> TPageControl&");
static_assert(
    requires(TForm & f, const TPointerEvent& p, const TWheelEvent& w) {
        { f.PointerEvent(p) } -> std::same_as<bool>;
        { f.WheelEvent(w) } -> std::same_as<bool>;
        f.FocusChanged(TFocusChange::Out);
    },
    "TForm::PointerEvent(const TPointerEvent&) -> bool, WheelEvent, FocusChanged");
static_assert(std::same_as<decltype(TForm::PageArea), std::function<TRect()>>,
              "TForm::PageArea is a std::function<TRect()>");
static_assert(std::same_as<decltype(TForm::PageDescription), std::function<std::string()>>,
              "TForm::PageDescription is a std::function<std::string()>");
static_assert(
    requires(TForm & f, std::function<void()> h) { f.BindKey("Ctrl+S", h); },
    "TForm::BindKey(const char*, std::function<void()>)");
static_assert(
    requires(const TForm& f) {
        { f.KeyBindings() } -> std::same_as<const std::vector<TKeyBinding>&>;
    },
    "TForm::KeyBindings() const -> const std::vector<TKeyBinding>&");
static_assert(
    requires(const TForm& f) {
        { f.Busy() } -> std::same_as<bool>;
    },
    "TForm::Busy() const -> bool");

static_assert(
    requires(TForm & f, TRecordingMark m) { f.SetRecordingMark(m); },
    "TForm::SetRecordingMark(TRecordingMark)");
static_assert(
    requires(TForm & f, const std::string& text) { f.ShowMessage(text); },
    "TForm::ShowMessage(const std::string&)");

// The recorder: the core's recording rules with the front end's encoder.
static_assert(std::derived_from<TRecorder, TRecordingRules>,
              "TRecorder derives from TRecordingRules");
static_assert(std::default_initializable<TRecorder>, "TRecorder()");

// Keeping pictures and recordings: the core's service, on the front end's
// files, dialogs or downloads.
static_assert(std::derived_from<TKeeper, TKeeping>, "TKeeper derives from TKeeping");
static_assert(std::constructible_from<TKeeper, TForm&, TRecorder&>,
              "TKeeper(TForm& form, TRecorder& recorder)");

// The timer: the core's rules on the front end's clock.
static_assert(std::derived_from<TTimer, TTimerRules>, "TTimer derives from TTimerRules");
static_assert(std::constructible_from<TTimer, TForm*>, "TTimer(TForm* owner)");
static_assert(
    requires(TTimer & t) { t.SetName("Timer1"); }, "TTimer::SetName(const char*)");
static_assert(
    requires(TTimer & t, TProbeForm* f) { t.SetOnTimer(f, &TProbeForm::Handler); },
    "TTimer::SetOnTimer(Form*, void (Form::*)())");

// The controls the form's handlers place, show and name.
static_assert(
    requires(TPanel & p, const TPanel& c, int v, bool b) {
        { c.Visible() } -> std::same_as<bool>;
        p.SetVisible(b);
        p.SetLeft(v);
        p.SetTop(v);
        { c.Width() } -> std::same_as<int>;
        { c.Height() } -> std::same_as<int>;
        { c.BoundsRect() } -> std::same_as<TRect>;
    },
    "TPanel::Visible, SetVisible, SetLeft, SetTop, Width, Height, BoundsRect");
static_assert(
    requires(TLabel & l, const TLabel& c, const std::string& s) {
        { c.Hint() } -> std::convertible_to<std::string>;
        l.SetAccessibleName(s);
        l.SetAccessibleDescription(s);
        { c.Height() } -> std::same_as<int>;
    },
    "TLabel::Hint, SetAccessibleName, SetAccessibleDescription, Height");
static_assert(
    requires(const TSpeedButton& s, const TBitBtn& b) {
        { s.AccessibleName() } -> std::convertible_to<std::string>;
        { b.AccessibleName() } -> std::convertible_to<std::string>;
    },
    "TSpeedButton::AccessibleName, TBitBtn::AccessibleName");

// The application object and what the program checks before it starts.
static_assert(std::constructible_from<TApplication, int&, char**>,
              "TApplication(int& argc, char** argv)");
static_assert(
    requires(TApplication & a, TProbeForm*& f, const std::exception& e) {
        { TApplication::Instance() } -> std::same_as<TApplication*>;
        a.Initialize();
        a.CreateForm(f);
        { a.Run() } -> std::same_as<int>;
        a.Terminate();
        a.ShowException(e);
    },
    "TApplication::Instance, Initialize, CreateForm, Run, Terminate, ShowException");
static_assert(
    requires {
        BeginStartupGuard();
        EndStartupGuard();
        CheckDisplayDepth();
    },
    "BeginStartupGuard(), EndStartupGuard(), CheckDisplayDepth()");
static_assert(
    requires {
        { CheckScaleSettings() } -> std::same_as<std::string>;
    },
    "CheckScaleSettings() -> std::string");
static_assert(
    requires(TForm * f) { ApplyResourceStyle(f); }, "ApplyResourceStyle(TForm*)");

} // namespace contract
