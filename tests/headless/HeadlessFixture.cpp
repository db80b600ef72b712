/*
 * Starts the program on a headless document for each test and steps its timers by hand.
 * StartProgram returns the form through the global JForm, SetUp takes ownership of it, and
 * TearDown gives up both. RunOut and Finish repeat Tick until it returns false.
 */
#include "HeadlessFixture.h"

#include "platform/Application.h"
#include "platform/web/Runtime.h"

namespace {

// Far more ticks than the longest run takes.
constexpr int MaxTicks = 1000;

} // namespace

TJForm* StartProgram(THeadlessDocument& document) {
    FirstPaintDone = 0;
    document.RunProgram([] {
        TApplication* app = TApplication::Instance();
        app->Initialize();
        app->CreateForm(JForm);
        app->Run();
    });
    return JForm;
}

void HeadlessFormTest::SetUp() {
    Form.reset(StartProgram(Document));
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(Document.Record.Started);
}

void HeadlessFormTest::TearDown() {
    // Cleared before the form is deleted, so the global never points at a dead form.
    JForm = nullptr;
    Form.reset();
}

bool HeadlessFormTest::Tick(const TTimer* timer) {
    return Document.Tick(TimerId(timer));
}

bool HeadlessFormTest::Running(const TTimer* timer) const {
    return Document.TimerRunning(TimerId(timer));
}

int HeadlessFormTest::RunOut(const TTimer* timer) {
    int ticks = 0;
    while (ticks < MaxTicks && Tick(timer)) {
        ++ticks;
    }
    return ticks;
}

void HeadlessFormTest::Finish() {
    for (int i = 0; i < MaxTicks; ++i) {
        // Both timers are ticked before either result is tested: a short-circuited test would skip
        // the second, and one may start the other.
        const bool circles = Tick(Form->Timer1);
        const bool design = Tick(Form->Timer2);
        if (!circles && !design) {
            return;
        }
    }
}

std::string HeadlessFormTest::FocusName() const {
    const TDocumentElement* e = Document.Element(Document.FocusedId());
    return e == nullptr || e->Id == 0 ? "JForm" : e->Name;
}

TColor HeadlessFormTest::PixelAt(int x, int y) const {
    const TScale s = Form->PageScale();
    return Document.Pixels().At(static_cast<int>(s.Device(x)), static_cast<int>(s.Device(y)));
}
