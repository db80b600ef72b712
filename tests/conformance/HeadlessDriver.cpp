// The conformance rows on the headless document: the form's browser build, the
// user's events through the page's entry points.
#include "FrontEnd.h"
#include "HeadlessFixture.h"
#include "platform/web/Runtime.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// As the page script names KeyboardEvent.key.
std::string DomKey(const TKeyStroke& k) {
    if (k.Key == "Space") {
        return " ";
    }
    if (k.Key == "Return") {
        return "Enter";
    }
    // Without Shift a letter goes out in lower case: "A" becomes "a", but stays "A" with Shift.
    // The cast to unsigned char is needed because tolower is undefined for most negative values.
    if (k.Key.size() == 1 && !k.Shift) {
        return {static_cast<char>(std::tolower(static_cast<unsigned char>(k.Key[0])))};
    }
    return k.Key;
}

class THeadlessFrontEnd : public TFrontEnd {
  public:
    THeadlessFrontEnd(THeadlessDocument& document, TJForm& form, std::function<void()> finish)
        : Document(document), Form(form), Finish(std::move(finish)) {
        // A form's controls take consecutive ids, the page's among them.
        const int known = Form.ChooseButton->Id();
        // Walks down from one known id to the start of the run, then up to the first gap. With the
        // button at 12 and controls at 10 to 20, first drops to 10 and the next loop names 10 to
        // 20.
        int first = known;
        while (Document.Element(first - 1) != nullptr) {
            --first;
        }
        for (int id = first; Document.Element(id) != nullptr; ++id) {
            Ids[Document.Element(id)->Name] = id;
        }
    }

    void Press(const TKeyStroke& k) override {
        const auto mods =
            static_cast<TKeyModifier>((k.Ctrl ? kmCtrl : kmNone) | (k.Shift ? kmShift : kmNone));
        Document.Key(DomKey(k), mods);
    }
    void Click(const std::string& control) override { Document.Click(IdOf(control)); }
    void ClickPage(const TPageClick& c) override {
        const TRect& b = Document.Record.PageFocusBox;
        // Halving rounds down: edges 10 and 111 give 10 + 50 = 60, so a DX of 3 clicks at 63.
        // CrosshairFromCentre takes the same centre, which keeps its result comparable with DX and
        // DY.
        Document.ClickAt(b.Left + (b.Right - b.Left) / 2 + c.DX,
                         b.Top + (b.Bottom - b.Top) / 2 + c.DY, c.Shift ? kmShift : kmNone,
                         c.Button == TPageButton::Right ? TMouseButton::Right : TMouseButton::Left);
    }
    void Tick(TAnimation timer) override {
        // A tick the document turns down fails the row without ending it.
        EXPECT_TRUE(
            Document.Tick(TimerId(timer == TAnimation::Circles ? Form.Timer1 : Form.Timer2)))
            << "the animation does not run";
    }
    void Settle() override { Finish(); }

    [[nodiscard]] std::string Focused() const override {
        const TDocumentElement* e = Document.Element(Document.FocusedId());
        return e == nullptr || e->Id == 0 ? "JForm" : e->Name;
    }
    [[nodiscard]] bool Shown(const std::string& control) const override {
        return Document.Shown(IdOf(control));
    }
    [[nodiscard]] std::string PageWords() const override { return Document.Record.Description; }
    [[nodiscard]] std::string LastMessage() const override {
        return Document.Record.Messages.empty() ? "" : Document.Record.Messages.back();
    }
    [[nodiscard]] std::pair<int, int> CrosshairFromCentre() const override {
        const TRect& b = Document.Record.PageFocusBox;
        const TPoint at = Document.Record.Crosshair;
        return {at.X - (b.Left + (b.Right - b.Left) / 2), at.Y - (b.Top + (b.Bottom - b.Top) / 2)};
    }
    [[nodiscard]] std::vector<std::uint32_t> PagePixels() const override {
        return Document.Pixels().Colors;
    }
    [[nodiscard]] int Flushes() const override { return Form.FlushCount(); }

  private:
    [[nodiscard]] int IdOf(const std::string& name) const {
        const auto id = Ids.find(name);
        if (id == Ids.end()) {
            // A fatal assertion needs a void function, so the failure is only recorded and -1 goes
            // on to the caller's document call.
            ADD_FAILURE() << "no element " << name;
            return -1;
        }
        return id->second;
    }

    // Document and form are held by reference and must outlive the front end, as the fixture's do
    // for one made in the test body.
    THeadlessDocument& Document;
    TJForm& Form;
    std::function<void()> Finish;
    std::map<std::string, int, std::less<>> Ids;
};

class HeadlessConformance : public HeadlessFormTest, public ::testing::WithParamInterface<TRow> {
  protected:
    void SetUp() override {
        HeadlessFormTest::SetUp();
        // The same call as Settle, so a row starts from a settled form. The base SetUp has to come
        // first.
        Finish();
    }
};

} // namespace

TEST_P(HeadlessConformance, Row) {
    THeadlessFrontEnd frontEnd(Document, *Form, [this] { Finish(); });
    RunRow(frontEnd, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, HeadlessConformance, ::testing::ValuesIn(Table().Rows),
                         [](const ::testing::TestParamInfo<TRow>& row) {
                             // Google Test refuses duplicate names within a suite, so no two rows
                             // may give the same TestName.
                             return TestName(row.param);
                         });
