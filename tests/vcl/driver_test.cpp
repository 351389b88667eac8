/*
 * Tests TDriver, which works a form the way an operator would: it finds controls by name, path or
 * caption, sends keys and clicks, and reads back what is shown. The tests put a driver on a small
 * form and compare event logs, control state or the text of a DriverError. That error is a
 * one-line reason followed by a rendering of the form, so the helpers split it at the first
 * newline. Actions for modal forms and answers for message boxes are armed before the step that
 * opens them, because that step does not return until they are closed.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/rtl/tstringlist.h"
#include "platform/vcl/tbutton.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tstatusbar.h"
#include "smallform.h"
#include "support/tdriver.h"
#include "testclasses.h"

using zq::test::DriverError;
using zq::test::TDriver;

namespace {

// A list with column headers 60 pixels wide across its top row, and rows in Items.
class THeaderList : public TWinControl {
public:
    explicit THeaderList(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TStringList>())
    {
        Claim(Info());
    }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<THeaderList>("THeaderList", TWinControl::Info());
        return *info;
    }
    TStrings* Items() const { return items_.get(); }
    // Gives the middle of a 60-pixel header: column 1 is at 1 * 60 + 30 = 90. An index below 0 or
    // from columns upwards has no point, which the driver reports as a missing header.
    std::optional<TPoint> HeaderPoint(int column) const override
    {
        if (column < 0 || column >= columns)
            return std::nullopt;
        return TPoint{column * 60 + 30, 8};
    }
    int columns = 3;

protected:
    void ViewContent(zq::TControlView& view) const override { view.AddRows(*items_); }

private:
    std::unique_ptr<TStringList> items_;
};

// A status bar whose panels only it knows.
class TTestStatusBar : public TStatusBar {
public:
    explicit TTestStatusBar(TComponent* owner) : TStatusBar(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TTestStatusBar>("TTestStatusBar", TStatusBar::Info());
        return *info;
    }
    std::vector<AnsiString> panels;

protected:
    void ViewContent(zq::TControlView& view) const override { view.rows = panels; }
};

// Moves the edit to another owner and leaves its parent alone. The edit must have an owner
// already. The rename comes last, because the new name may be taken among the components of the
// old owner.
TEdit* Owned(TComponent* owner, TEdit* edit, const char* name)
{
    edit->Owner()->RemoveComponent(edit);
    owner->InsertComponent(edit);
    edit->SetName(name);
    return edit;
}

// Members are initialised in the order written, so the form must come first and each panel before
// the edit placed in it. The mouse handler captures this, so an instance must stay where it was
// built.
struct DriverForm {
    FormPtr form = MakeForm("FormDriver");
    TTestPanel* top = Add<TTestPanel>(form.get(), "PanelTop", 0, 0, 300, 40);
    TTestPanel* bottom = Add<TTestPanel>(form.get(), "PanelBottom", 0, 50, 300, 40);
    TEdit* topName = Add<TEdit>(top, "EditName", 10, 10);
    // Owned by its panel, as a frame owns its controls, so that the name may repeat.
    TEdit* bottomName = Owned(bottom, Add<TEdit>(bottom, "EditOther", 10, 10), "EditName");
    TButton* save = Add<TButton>(form.get(), "BtnSave", 10, 100);
    THeaderList* list = Add<THeaderList>(form.get(), "ListMain", 10, 130, 180, 100);
    Lines log;
    DriverForm()
    {
        save->SetCaption("保存(&S)");
        list->Items()->Add("USD");
        list->Items()->Add("人民币");
        list->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
            log.push_back(std::string(b == mbLeft ? "left" : "right") + " at " + std::to_string(x) + "," + std::to_string(y));
        };
    }
};

// Runs a step and returns the whole text of its DriverError. Any other exception passes through
// and fails the test. A step that succeeds gives "(no failure)", which tests can also expect.
std::string FailureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DriverError& e) {
        EXPECT_EQ(std::string(e.what()), e.Reason() + "\n" + e.Rendering());
        return e.what();
    }
    return "(no failure)";
}

// Keeps the first line. "(no failure)" has no newline, so find gives npos and substr returns it
// whole.
std::string ReasonOf(const std::function<void()>& step)
{
    std::string failure = FailureOf(step);
    return failure.substr(0, failure.find('\n'));
}

// Spells a text as UTF-8 bytes whatever character set the compiler gives plain literals; the
// driver's messages are compared in that form.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

}  // namespace

TEST(Driver, APathSettlesANameThatTwoControlsShare)
{
    DriverForm f;
    TDriver d(f.form.get());
    d.Focus("PanelBottom/EditName").Type("b");
    EXPECT_TRUE(d.Shows("PanelBottom/EditName", "b"));
    EXPECT_TRUE(d.Shows("PanelTop/EditName", ""));
    EXPECT_EQ(d.FocusedName(), "EditName");
    EXPECT_EQ(f.bottomName->Text(), "b");
}

TEST(Driver, AStepThatCannotActNamesTheStepAndTheControlWithTheRendering)
{
    struct Case {
        const char* failure;
        std::function<void(TDriver&, DriverForm&)> step;
    };
    const Case cases[] = {
        {"Click \"BtnMissing\": no control \"BtnMissing\" in FormDriver",
         [](TDriver& d, DriverForm&) { d.Click("BtnMissing"); }},
        {"Click \"BtnSave\": the control is hidden", [](TDriver& d, DriverForm& f) {
             f.save->Hide();
             d.Click("BtnSave");
         }},
        {"Focus \"BtnSave\": the control is disabled", [](TDriver& d, DriverForm& f) {
             f.save->SetEnabled(false);
             d.Focus("BtnSave");
         }},
        {"Type \"PanelTop/EditName\": its container \"PanelTop\" is disabled", [](TDriver& d, DriverForm& f) {
             f.top->SetEnabled(false);
             d.Select("PanelTop/EditName", 0);
         }},
        {"Focus \"EditName\": \"EditName\" names 2 controls; give its path",
         [](TDriver& d, DriverForm&) { d.Focus("EditName"); }},
        {"ClickHeader \"ListMain\": the control shows no column header 3", [](TDriver& d, DriverForm&) { d.ClickHeader("ListMain", 3); }},
        {"Choose \"Copy\": no pop-up menu is open", [](TDriver& d, DriverForm&) { d.Choose("Copy"); }},
        {reinterpret_cast<const char*>(u8"Choose \"刷新\": no pop-up menu is open"),
         [](TDriver& d, DriverForm&) { d.Choose("刷新"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        // Some steps hide or disable a control, so each case gets a form and a driver of its own.
        DriverForm f;
        TDriver d(f.form.get());
        std::string failure = FailureOf([&] { c.step(d, f); });
        std::string expected = c.failure;
        // The select step reaches the control through its own verb's name.
        if (expected.starts_with("Type "))
            expected.replace(0, 4, "Select");
        EXPECT_EQ(failure.substr(0, failure.find('\n')), expected);
        EXPECT_NE(failure.find("TForm FormDriver"), std::string::npos) << failure;
        EXPECT_NE(failure.find("    | " + std::string(reinterpret_cast<const char*>(u8"人民币"))), std::string::npos) << failure;
    }
}

TEST(Driver, ReadsWhatTheOperatorSees)
{
    DriverForm f;
    f.topName->SetText("名称");
    f.bottom->SetEnabled(false);
    TDriver d(f.form.get());
    EXPECT_EQ(d.Caption("BtnSave"), "保存(&S)");
    EXPECT_EQ(d.Text("PanelTop/EditName"), "名称");
    // The edit itself was never disabled; the answer comes from the state of its panel.
    EXPECT_FALSE(d.IsEnabled("PanelBottom/EditName"));
    EXPECT_TRUE(d.IsEnabled("PanelTop/EditName"));
    f.top->Hide();
    EXPECT_FALSE(d.IsVisible("PanelTop/EditName"));
    EXPECT_TRUE(d.IsVisible("BtnSave"));
    EXPECT_EQ(d.Rows("ListMain"), (Lines{"USD", "人民币"}));
    // Must run before the status bar is added. The same driver finds the bar afterwards, since it
    // reads the form as it stands at the call.
    EXPECT_NE(FailureOf([&] { d.StatusText(); }).find("the form shows no status bar"), std::string::npos);
    auto* status = Add<TTestStatusBar>(f.form.get(), "StatusMain", 0, 250, 300, 20);
    status->panels = {"就绪", "柜员 01"};
    EXPECT_EQ(d.StatusText(), "就绪 | 柜员 01");
    // Shows does not throw on a mismatch but returns a false AssertionResult, whose message is
    // built like a failure: a reason, a newline, the rendering.
    testing::AssertionResult shows = d.Shows("BtnSave", "取消");
    EXPECT_FALSE(shows);
    EXPECT_TRUE(std::string(shows.message()).starts_with(reinterpret_cast<const char*>(u8"\"BtnSave\" shows \"保存(&S)\", not \"取消\"\n")));
    EXPECT_NE(std::string(shows.message()).find("TForm FormDriver"), std::string::npos);
}

// An operator names a control by what its caption says, not by how the caption marks its key.
TEST(Driver, FindsAControlByItsCaptionAsAnOperatorSaysIt)
{
    struct Case {
        const char* said;
        const char* focused;
    };
    // Letter case, the key mark and a closing colon of either width do not count: "SAVE" matches
    // "Save(&S)" and "金额" matches "金额：". A label's caption leads to its focus control, so "保函编号"
    // ends at EditCode. The last row is a control's name, not a caption.
    const Case cases[] = {
        {"查询", "BtnQuery"},        {"查询[&Q]", "BtnQuery"},  {"Save(S)", "BtnSave"},     {"SAVE", "BtnSave"},
        {"open", "BtnOpen"},         {"保函编号", "EditCode"},  {"保函编号:", "EditCode"}, {"金额", "EditAmount"},
        {"金额：", "EditAmount"},    {"btnquery", "BtnQuery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        FormPtr form = MakeForm("FormNames");
        Add<TButton>(form.get(), "BtnQuery", 10, 10)->SetCaption("查询[&Q]");
        Add<TButton>(form.get(), "BtnSave", 10, 40)->SetCaption("Save(&S)");
        Add<TButton>(form.get(), "BtnOpen", 10, 70)->SetCaption("&Open");
        TEdit* code = Add<TEdit>(form.get(), "EditCode", 100, 100);
        Add<TLabel>(form.get(), "LabelCode", 10, 100)->SetFocusControl(code);
        static_cast<TLabel*>(form->FindComponent("LabelCode"))->SetCaption("保函编号:");
        TEdit* amount = Add<TEdit>(form.get(), "EditAmount", 100, 130);
        Add<TLabel>(form.get(), "LabelAmount", 10, 130)->SetFocusControl(amount);
        static_cast<TLabel*>(form->FindComponent("LabelAmount"))->SetCaption("金额：");
        TDriver d(form.get());
        d.Focus(c.said);
        EXPECT_EQ(d.FocusedName(), c.focused);
    }
}

// Without the key mark both captions read "导出", so the driver refuses to pick one and lists the
// names. A click by name still works.
TEST(Driver, RefusesACaptionThatTwoControlsShareNamingThem)
{
    FormPtr form = MakeForm("FormNames");
    Add<TButton>(form.get(), "BtnExport", 10, 10)->SetCaption("导出");
    Add<TButton>(form.get(), "BtnExportAll", 10, 40)->SetCaption("导出(&E)");
    TDriver d(form.get());
    EXPECT_EQ(ReasonOf([&] { d.Click("导出"); }),
              Utf8(u8"Click \"导出\": \"导出\" is the caption of 2 controls (BtnExport, BtnExportAll); give its name"));
    EXPECT_EQ(ReasonOf([&] { d.Click("BtnExportAll"); }), "(no failure)");
}

TEST(Driver, ClicksAndRightClicksAColumnHeaderWhereItsClassShowsIt)
{
    DriverForm f;
    TDriver d(f.form.get());
    // A double click presses the left button twice, hence two equal log entries for one call.
    d.ClickHeader("ListMain", 1).RightClickHeader("ListMain", 2).DoubleClickAt("ListMain", {20, 40}, TShiftState{ssCtrl});
    EXPECT_EQ(f.log, (Lines{"left at 90,8", "right at 150,8", "left at 20,40", "left at 20,40"}));
    EXPECT_NE(FailureOf([&] { d.ClickHeader("BtnSave", 0); }).find("the control shows no column header 0"), std::string::npos);
}

// The inner click fails while ShowModal is still running. The form is closed with mrCancel first,
// so the click handler can finish, and the same error then leaves the outer Click. Starting result
// at -1 shows that ShowModal did return.
TEST(Driver, AFailedStepInsideAModalFormFailsTheStepThatOpenedItAfterTheFormIsClosed)
{
    DriverForm f;
    int result = -1;
    FormPtr dialog = MakeForm("FormDialog");
    f.save->OnClick = [&](TObject*) { result = dialog->ShowModal(); };
    TDriver d(f.form.get());
    d.InNextModal([](TDriver& m) { m.Click("BtnNone"); });
    std::string failure = FailureOf([&] { d.Click("BtnSave"); });
    EXPECT_TRUE(failure.starts_with("Click \"BtnNone\": no control \"BtnNone\" in FormDialog")) << failure;
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(dialog->Visible());
}

TEST(Driver, AFormWithoutANameIsNamedByItsClassInAFailure)
{
    FormPtr form = MakeForm("");
    TDriver d(form.get());
    EXPECT_EQ(ReasonOf([&] { d.Click("BtnNone"); }), "Click \"BtnNone\": no control \"BtnNone\" in TForm");
}

// With nothing to act in it, the modal form would wait for ever. It ends instead, and the error
// arrives as a message box in the driver's record; Click itself does not throw.
TEST(Driver, AModalFormWithNothingArmedIsAnErrorNotAHang)
{
    DriverForm f;
    FormPtr dialog = MakeForm("FormDialog");
    f.save->OnClick = [&](TObject*) { dialog->ShowModal(); };
    TDriver d(f.form.get());
    d.Click("BtnSave");
    ASSERT_EQ(d.BoxesShown().size(), 1u);
    EXPECT_EQ(d.BoxesShown()[0].text, "The modal form FormDialog waits for input that never comes");
}

TEST(Driver, SharesTheBoxesOfAScriptedSinkAlreadyInstalled)
{
    zq::ScriptedUiSink fixture;
    // Installed before the driver is made, so the driver finds it and uses it instead of a sink of
    // its own.
    zq::ScopedUiSink scope(fixture);
    fixture.AnswerBox(IDNO);
    DriverForm f;
    int answer = 0;
    f.save->OnClick = [&](TObject*) { answer = MessageBoxA(0, "保存吗?", "", MB_YESNO); };
    TDriver d(f.form.get());
    d.Click("BtnSave");
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(fixture.Boxes().size(), 1u);
    // Equal addresses prove one shared list, not two lists with the same content.
    EXPECT_EQ(&d.BoxesShown(), &fixture.Boxes());
}

TEST(Driver, AnActionOrAnAnswerArmedAndNeverUsedFailsTheTestWhicheverSinkIsInUse)
{
    for (bool fixtureSink : {false, true}) {
        SCOPED_TRACE(fixtureSink ? "a fixture's sink" : "the driver's own sink");
        zq::ScriptedUiSink fixture;
        // Optional, so that a sink is installed only on the second pass; declared after the
        // fixture, it is removed before the fixture dies.
        std::optional<zq::ScopedUiSink> scope;
        if (fixtureSink)
            scope.emplace(fixture);
        testing::TestPartResultArray failures;
        {
            // The driver reports what was left over when it is destroyed, at the end of this
            // block. The reporter is declared first and so outlives it, and it turns those
            // failures into entries of the array rather than failures of this test.
            testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                               &failures);
            DriverForm f;
            TDriver d(f.form.get());
            d.InNextModal([](TDriver&) {}).AnswerNextBox(IDYES).AnswerNextBox(IDNO, "删除吗?");
            // The button has no click handler, so no box or form opens and all three armed items
            // are left over.
            d.Click("BtnSave");
        }
        ASSERT_EQ(failures.size(), 3);
        const std::string told[] = {"the answer Yes armed for the next message box was never used",
                                    Utf8(u8"the answer No armed for the box \"删除吗?\" was never used"),
                                    "an action armed for the next modal form never ran"};
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find(told[i]), std::string::npos) << told[i];
    }
}

TEST(Driver, AnAnswerThatNamesItsBoxFailsTheStepThatShowsAnother)
{
    DriverForm f;
    int answer = 0;
    std::string text = "保存吗?";
    // The text is captured by reference, so the second click shows a different box from the same
    // handler. MB_DEFBUTTON2 makes No the default, which tells a fallback from the armed Yes.
    f.save->OnClick = [&](TObject*) { answer = MessageBoxA(0, text.c_str(), "", MB_YESNO | MB_DEFBUTTON2); };
    TDriver d(f.form.get());
    d.AnswerNextBox(IDYES, "保存吗?").Click("BtnSave");
    EXPECT_EQ(answer, IDYES);
    text = "删除吗?";
    EXPECT_EQ(ReasonOf([&] { d.AnswerNextBox(IDYES, "保存吗?").Click("BtnSave"); }),
              Utf8(u8"AnswerNextBox \"保存吗?\": the box shown says \"删除吗?\""));
    EXPECT_EQ(answer, IDNO);  // its default button, not the answer meant for another box
    EXPECT_EQ(d.BoxesShown().size(), 2u);
}

// A letter goes down as its virtual key, so "a" and "b" give 65 and 66, backspace 8 and Enter 13.
// The backspace removes the "a", which leaves "b". The text is checked whole before typing: the
// refused "c\nd" does not even add its "c".
TEST(Driver, TypingAControlCharacterPressesItsKeyOrIsRefused)
{
    DriverForm f;
    Lines keys;
    f.topName->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { keys.push_back(std::to_string(key)); };
    TDriver d(f.form.get());
    d.Focus("PanelTop/EditName").Type("a\b\rb");
    EXPECT_EQ(keys, (Lines{"65", "8", "13", "66"}));
    EXPECT_TRUE(d.Shows("PanelTop/EditName", "b"));
    EXPECT_EQ(ReasonOf([&] { d.Type("c\nd"); }), "Type \"c\\nd\": byte \\x0A is a control character no key types");
    EXPECT_TRUE(d.Shows("PanelTop/EditName", "b"));  // nothing of it was typed
}

TEST(Driver, NamesMatchWithoutRegardToCaseAndThenByCaption)
{
    DriverForm f;
    int clicks = 0;
    f.save->OnClick = [&](TObject*) { ++clicks; };
    TDriver d(f.form.get());
    d.Click("btnsave").Click("保存(S)").Click("保存(&S)");
    EXPECT_EQ(clicks, 3);
    d.Focus("panelbottom/EDITNAME");
    EXPECT_EQ(d.FocusedName(), "EditName");
    EXPECT_EQ(ReasonOf([&] { d.Click(""); }), "Click \"\": the path has an empty name");
}

// The log tells which means was used. Edit2 is one stop on from Edit1, so Tab reaches it; going
// back is Shift+Tab, which Edit2 sees as the same key 9; Edit3 is two stops away and is clicked;
// the last call finds it focused and does nothing.
TEST(Driver, FocusTabsToTheNextOrPreviousStopAndClicksAnyOther)
{
    FormPtr form = MakeForm("FormTabs");
    Lines log;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
        // The log serves as a counter here, one name per edit, giving tops of 10, 40, 70 and 100.
        auto* edit = Add<TEdit>(form.get(), name, 10, 10 + 30 * static_cast<int>(log.size()));
        edit->OnKeyDown = [&log, name](TObject*, WORD& key, TShiftState) { log.push_back(std::string(name) + " key " + std::to_string(key)); };
        edit->OnMouseDown = [&log, name](TObject*, TMouseButton, TShiftState, int, int) { log.push_back(std::string(name) + " click"); };
        log.push_back(name);
    }
    log.clear();
    TDriver d(form.get());
    d.Focus("Edit2").Focus("Edit1").Focus("Edit3").Focus("Edit3");
    EXPECT_EQ(log, (Lines{"Edit1 key 9", "Edit2 key 9", "Edit3 click"}));
    EXPECT_EQ(d.FocusedName(), "Edit3");
}
