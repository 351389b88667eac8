/*
 * Checks how translated control texts are loaded for a class, found again by control and property,
 * and written onto a live form. The texts reach the code through the host fixture, so a test fills
 * its language data first, builds the host from it, and then creates the form with design texts.
 * LoadClassStrings gives a store keyed by control name, the lookup functions read such a store,
 * and SetComponetsStrings walks the form and collects the texts it could not find. Results are
 * compared in the code page of the chosen language, 936 where a test chooses none.
 */
#include "forms/controlstrings.h"

#include "core/texception.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tframe.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tgroupbox.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpanel.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/vcl/tstatusbar.h"
#include "platform/vcl/ttimer.h"
#include "platform/vcl/ttoolbar.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zq::test::HostFixture;
using zq::test::InCodePage;
using zq::test::LanguageData;

// A business form two levels above the library's form, as the module's windows stand.
class TStringsBaseForm : public TForm {
public:
    // Base constructors run first, so this class claims before TStringsTestForm does and the most
    // derived claim comes last.
    explicit TStringsBaseForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        // Built on the first call and kept for the rest of the program. The argument calls the
        // parent's Info(), so the parent's record exists before this one, whichever class is asked
        // first.
        static const auto info = TClassInfo::Make<TStringsBaseForm>("TStringsBaseForm", TForm::Info());
        return *info;
    }
};

// The leaf of the chain. Records are given to it, to its base and to TForm to see which levels
// count.
class TStringsTestForm : public TStringsBaseForm {
public:
    explicit TStringsTestForm(TComponent* owner) : TStringsBaseForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TStringsTestForm>("TStringsTestForm", TStringsBaseForm::Info());
        return *info;
    }
};

// Sits directly on the library's frame, so its chain has a single level whose records count.
class TStringsTestFrame : public TFrame {
public:
    explicit TStringsTestFrame(TComponent* owner) : TFrame(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TStringsTestFrame>("TStringsTestFrame", TFrame::Info());
        return *info;
    }
};

// MakeForm creates forms without an owner, so this deleter is what frees them, and with them the
// components they own.
struct Free {
    void operator()(TComponent* c) const { delete c; }
};

// The name is the same for every T and differs from the class names, which lets a test tell a
// lookup by name from one by class.
template <class T>
std::unique_ptr<T, Free> MakeForm(const char* caption)
{
    std::unique_ptr<T, Free> form(Create<T>(nullptr));
    form->SetName("MainWindow");
    form->SetCaption(caption);
    return form;
}

// Parent and owner are separate arguments because the walk follows ownership, not parenting. The
// caption is set last, so the label ends with the given text whatever naming did to it. An empty
// name is allowed and leaves the label unnamed.
TLabel* AddLabel(TWinControl* parent, TComponent* owner, const char* name, const char* caption)
{
    TLabel* label = Create<TLabel>(owner);
    label->SetName(name);
    label->SetParent(parent);
    label->SetCaption(caption);
    return label;
}

QJProperty Record(std::string property, std::string content)
{
    QJProperty r;
    r["property"] = property;
    r["content"] = content;
    return r;
}

// The "content" key is absent here, whereas Record(property, "") has the key with an empty value.
QJProperty RecordWithoutContent(std::string property)
{
    QJProperty r;
    r["property"] = property;
    return r;
}

// BtnOk gets Caption and Hint from the base and a second Caption from the derived class. The
// result is two records, not three: the derived Caption at index 0 and the base Hint at index 1.
// BtnNew exists in the derived class alone and simply joins the store.
TEST(ControlStringStore, DerivedClassOverridesTheBaseForTheSameControlAndProperty)
{
    LanguageData data;
    // The three texts belong to languages 0, 1 and 2 in that order, so a host without a chosen
    // language is expected to give the middle one.
    data.AddControlString("TStringsBaseForm", "BtnOk", "Caption", u8"Base OK", u8"基础确定", u8"基礎確定")
        .AddControlString("TStringsBaseForm", "BtnOk", "Hint", u8"Base hint", u8"基础提示", u8"基礎提示")
        .AddControlString("TStringsTestForm", "BtnOk", "Caption", u8"OK", u8"确定", u8"確定")
        .AddControlString("TStringsTestForm", "BtnNew", "Caption", u8"New", u8"新建", u8"新建")
        .AddControlString("TForm", "BtnForm", "Caption", u8"Form", u8"窗体", u8"窗體");
    HostFixture host({.language = data});
    auto form = MakeForm<TStringsTestForm>("x");

    const QJIniPlus store = LoadClassStrings(form.get());

    // The keys are BtnOk and BtnNew. BtnForm belongs to TForm, where the climb through the
    // ancestors stops.
    ASSERT_EQ(store.size(), 2u);  // nothing of the library's form
    const QJPropertyVector& ok = store.at("BtnOk");
    // A fatal check, since the lines below index both records.
    ASSERT_EQ(ok.size(), 2u);
    // The derived record takes the base record's place; the base's other property stays.
    EXPECT_EQ(ok[0].GetValue("property"), "Caption");
    EXPECT_EQ(ok[0].GetValue("content"), InCodePage(u8"确定", 936));
    // A loaded record also carries the name of its control, beside property and content.
    EXPECT_EQ(ok[0].GetValue("control"), "BtnOk");
    EXPECT_EQ(ok[1].GetValue("content"), InCodePage(u8"基础提示", 936));
    EXPECT_EQ(store.at("BtnNew")[0].GetValue("content"), InCodePage(u8"新建", 936));
}

// Both classes have a Caption for LabelIn. The frame's own text must win, and the store must hold
// one control, so TFrame ends the climb for frames as TForm does for forms.
TEST(ControlStringStore, AFrameLoadsItsOwnClassOnly)
{
    LanguageData data;
    data.AddControlString("TStringsTestFrame", "LabelIn", "Caption", u8"In", u8"内", u8"內")
        .AddControlString("TFrame", "LabelIn", "Caption", u8"Library", u8"库", u8"庫");
    HostFixture host({.language = data});
    auto form = MakeForm<TForm>("x");
    TStringsTestFrame* frame = Create<TStringsTestFrame>(form.get());

    const QJIniPlus store = LoadClassStrings(frame);

    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store.at("LabelIn")[0].GetValue("content"), InCodePage(u8"内", 936));
}

// For "Caption" the first record has no content and is passed over, "caption" differs in case, and
// the third gives "found" before "later" is reached. "CAPTION" matches nothing because case
// counts, and a property that is not there gives an empty text instead of an error.
TEST(ControlStringStore, ContentIsTheFirstRecordOfThePropertyThatHasOne)
{
    const QJPropertyVector records = {RecordWithoutContent("Caption"), Record("caption", "lower"),
                                      Record("Caption", "found"), Record("Caption", "later"), Record("Hint", "")};
    struct Case {
        const char* name;
        const char* content;
    } cases[] = {{"Caption", "found"}, {"CAPTION", ""}, {"Hint", ""}, {"Text", ""}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindPropertyContent(records, c.name), c.content);
    }
}

// Addresses are compared, so the result must point into the vector itself and is good only while
// the vector is unchanged. Of the two Captions index 0 wins. The record without any keys reads as
// having an empty property, so a search for "" finds index 1.
TEST(ControlStringStore, FindsTheFirstRecordOfAPropertyAbsentKeyBeingEmpty)
{
    QJPropertyVector records = {Record("Caption", "a"), QJProperty(), Record("Caption", "b")};
    EXPECT_EQ(FindRecordByProperty(records, "Caption"), &records[0]);
    EXPECT_EQ(FindRecordByProperty(records, ""), &records[1]);
    EXPECT_EQ(FindRecordByProperty(records, "Hint"), nullptr);
}

// The store has an entry under the form's name, "MainWindow", as a decoy. The form must take the
// entry under its class name, while a label takes the one under its own name.
TEST(ControlStringStore, AFormIsFoundUnderItsClassNameAndOthersUnderTheirName)
{
    HostFixture host;
    auto form = MakeForm<TStringsTestForm>("x");
    TLabel* named = AddLabel(form.get(), form.get(), "LabelName", "a");
    TLabel* unnamed = AddLabel(form.get(), form.get(), "", "b");
    QJIniPlus store;
    store["MainWindow"] = {Record("Caption", "by name")};
    store["TStringsTestForm"] = {Record("Caption", "by class")};
    store["LabelName"] = {Record("Caption", "label")};

    EXPECT_EQ(GetControlPropertyText(store, form.get(), "Caption"), "by class");
    EXPECT_EQ(GetControlPropertyText(store, named, "Caption"), "label");
    // A miss returns a reference to the one shared empty object, not a fresh empty vector, so a
    // caller can tell a miss by its address.
    EXPECT_EQ(&FindControlString(store, unnamed), &EmptyControlStrings);
    // An empty name gets no special treatment: once the store has an entry under "", the unnamed
    // label finds it.
    store[""] = {Record("Caption", "empty key")};
    EXPECT_EQ(GetControlPropertyText(store, unnamed, "Caption"), "empty key");
}

// The form's own row: character set, caption, hint, help keyword, size.
TEST(ControlStringWalk, SetsTheFormsTextsAndFontInEachLanguage)
{
    // Each language index is paired with the code page its texts must arrive in and the character
    // set the font must get.
    struct Case {
        int language;
        int codePage;
        TFontCharset charset;
    } cases[] = {{0, 437, ANSI_CHARSET}, {1, 936, GB2312_CHARSET}, {2, 950, CHINESEBIG5_CHARSET}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageData data;
        data.AddControlString("TStringsTestForm", "TStringsTestForm", "Caption", u8"Guarantee", u8"保函", u8"保證函")
            .AddControlString("TStringsTestForm", "TStringsTestForm", "Hint", u8"Tip", u8"提示", u8"提示");
        // Set before the host is built, because the host takes the language data in its
        // constructor.
        data.SetLanguage(c.language);
        HostFixture host({.language = data});
        auto form = MakeForm<TStringsTestForm>("design");
        form->SetHint("design hint");
        // A size other than 9, so that the check for 9 below shows the walk has set it.
        form->Font()->SetSize(12);
        QJStringVector failed;

        SetComponetsStrings(form.get(), failed);

        const char8_t* captions[] = {u8"Guarantee", u8"保函", u8"保證函"};
        EXPECT_EQ(form->Caption().Std(), InCodePage(captions[c.language], c.codePage));
        const char8_t* hints[] = {u8"Tip", u8"提示", u8"提示"};
        EXPECT_EQ(form->Hint().Std(), InCodePage(hints[c.language], c.codePage));
        EXPECT_EQ(form->Font()->Charset(), c.charset);
        EXPECT_EQ(form->Font()->Size(), 9);
        // The help keyword has no text in the data and was never set on the form, and this does
        // not count as a failure.
        EXPECT_TRUE(failed.empty());
    }
}

// Language 3 leads to character set 1252, which the walk refuses with an exception. It must do so
// before the first write: the form and the item keep their design captions and nothing is reported
// or logged.
TEST(ControlStringWalk, AnUnknownCharacterSetStopsBeforeAnyTextIsSet)
{
    LanguageData data;
    data.AddControlString("TStringsTestForm", "Item1", "Caption", u8"File", u8"文件", u8"檔案");
    data.SetLanguage(3);
    HostFixture host({.language = data});
    auto form = MakeForm<TStringsTestForm>("design");
    TMenuItem* item = Create<TMenuItem>(form.get());
    item->SetName("Item1");
    item->SetCaption("design item");
    QJStringVector failed;

    try {
        SetComponetsStrings(form.get(), failed);
        // Reached only when no exception came. It marks the test failed but lets the checks below
        // run.
        ADD_FAILURE() << "no error";
    } catch (const TException& e) {
        EXPECT_EQ(e.Text(), "Unsupported charset:1252");
    }
    EXPECT_EQ(form->Caption().Std(), "design");
    EXPECT_EQ(item->Caption().Std(), "design item");
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(host.HostLog().empty());
}

// A text is missing when a component has a design text but the store has none for that property.
// ItemOpen lacks a Hint and ItemSave a Caption. Both keep their design text, and the walk goes on
// to the components after them.
TEST(ControlStringWalk, WalksOwnedComponentsAndReportsEveryMissingText)
{
    LanguageData data;
    data.AddControlString("TStringsTestForm", "TStringsTestForm", "Caption", u8"Query", u8"查询", u8"查詢")
        .AddControlString("TStringsTestForm", "ItemOpen", "Caption", u8"Open", u8"打开", u8"打開")
        .AddControlString("TStringsTestForm", "ItemSave", "Hint", u8"Save it", u8"保存", u8"保存");
    HostFixture host({.language = data});
    // This value becomes the first part of the report's opening line.
    host.SetSetting("BaseInfo.AppName", "Counter");
    auto form = MakeForm<TStringsTestForm>("design");
    TPopupMenu* menu = Create<TPopupMenu>(form.get());
    menu->SetName("PopupMain");
    TMenuItem* open = Create<TMenuItem>(form.get());
    open->SetName("ItemOpen");
    open->SetCaption("design open");
    open->SetHint("design open hint");  // no text for it
    TMenuItem* save = Create<TMenuItem>(form.get());
    save->SetName("ItemSave");
    save->SetCaption("design save");  // no text for it
    save->SetHint("design save hint");
    // A component of no listed class keeps its text, and what it owns is still visited.
    TLabel* plain = AddLabel(form.get(), form.get(), "LabelPlain", "plain");
    TTimer* timer = Create<TTimer>(form.get());
    timer->SetName("TimerLoad");
    // Owned by the timer, not by the form, so the walk reaches it only by going down through the
    // timer.
    TMenuItem* underTimer = Create<TMenuItem>(timer);
    underTimer->SetName("ItemUnderTimer");
    underTimer->SetCaption("under timer");
    QJStringVector failed;

    SetComponetsStrings(form.get(), failed);

    EXPECT_EQ(form->Caption().Std(), InCodePage(u8"查询", 936));
    EXPECT_EQ(open->Caption().Std(), InCodePage(u8"打开", 936));
    EXPECT_EQ(open->Hint().Std(), "design open hint");
    EXPECT_EQ(save->Caption().Std(), "design save");
    EXPECT_EQ(save->Hint().Std(), InCodePage(u8"保存", 936));
    EXPECT_EQ(plain->Caption().Std(), "plain");
    EXPECT_EQ(underTimer->Caption().Std(), "under timer");
    // The order is that of the visit, in which components come as they were created. LabelPlain is
    // not named, since a class without a row has no text to miss.
    const QJStringVector expected = {"Control ItemOpen property Hint set failed.",
                                     "Control ItemSave property Caption set failed.",
                                     "Control ItemUnderTimer property Caption set failed."};
    EXPECT_EQ(failed, expected);
    // The opening line is made of the application name, the form's class and the fixed names of
    // the calls. Then comes one line for each failure in the same order, a blank line and the
    // closing request.
    const std::string report = ComposeFailureReport(form.get(), failed);
    EXPECT_EQ(report,
              "Counter::TStringsTestForm::FormCreate::SetComponetsStrings() failed with message:\r\n"
              "Control ItemOpen property Hint set failed.\r\n"
              "Control ItemSave property Caption set failed.\r\n"
              "Control ItemUnderTimer property Caption set failed.\r\n"
              "\r\n"
              "Please use Ostrevan to collect the string resources!");
    const std::vector<std::string> log = host.HostLog();
    bool logged = false;
    // Searched by substring, as a log line may hold more than the message itself.
    for (const std::string& line : log)
        logged = logged || line.find("Control ItemSave property Caption set failed.") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(ControlStringWalk, NothingIsReportedWhenEveryTextIsFound)
{
    LanguageData data;
    data.AddControlString("TStringsTestForm", "TStringsTestForm", "Caption", u8"Query", u8"查询", u8"查詢");
    HostFixture host({.language = data});
    auto form = MakeForm<TStringsTestForm>("design");
    // Counted after the form exists, so that entries from the setup do not hide or fake one from
    // the walk.
    const size_t before = host.HostLog().size();
    QJStringVector failed;

    SetComponetsStrings(form.get(), failed);

    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(host.HostLog().size(), before);
}

// ItemIn has a text under both classes. The owner decides: the item belongs to the frame, so the
// frame's text must be used although the walk began at the form.
TEST(ControlStringWalk, AFramesComponentsAreLookedUpInTheFramesStore)
{
    LanguageData data;
    data.AddControlString("TStringsTestForm", "ItemIn", "Caption", u8"Form's", u8"窗体的", u8"窗體的")
        .AddControlString("TStringsTestForm", "ItemOut", "Caption", u8"Out", u8"外", u8"外")
        .AddControlString("TStringsTestFrame", "ItemIn", "Caption", u8"Frame's", u8"框架的", u8"框架的");
    HostFixture host({.language = data});
    auto form = MakeForm<TStringsTestForm>("design");
    // The data has no Caption for the form. With "design" left in place the walk would report it
    // and the last check would fail.
    form->SetCaption("");  // nothing to translate on the form itself
    TStringsTestFrame* frame = Create<TStringsTestFrame>(form.get());
    frame->SetName("FrameInner");
    TMenuItem* in = Create<TMenuItem>(frame);
    in->SetName("ItemIn");
    in->SetCaption("design in");
    // Created after the frame, so it also shows that the form's store is in use again once the
    // frame's components are done.
    TMenuItem* out = Create<TMenuItem>(form.get());
    out->SetName("ItemOut");
    out->SetCaption("design out");
    QJStringVector failed;

    SetComponetsStrings(form.get(), failed);

    EXPECT_EQ(in->Caption().Std(), InCodePage(u8"框架的", 936));
    EXPECT_EQ(out->Caption().Std(), InCodePage(u8"外", 936));
    EXPECT_TRUE(failed.empty());
}

// A panel class of the test's own, used to show that a descendant of TPanel is given its caption
// as a TPanel is.
class TTestQueryPanel : public TPanel {
public:
    explicit TTestQueryPanel(TComponent* owner) : TPanel(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TTestQueryPanel>("TTestQueryPanel", TPanel::Info());
        return *info;
    }
};

// The control belongs to the owner, which frees it, so callers keep the plain pointer no longer
// than the form lives.
template <class T>
T* AddControl(TWinControl* parent, TComponent* owner, const char* name)
{
    T* c = Create<T>(owner);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

// Each control gets a design text for the properties its class handles, and the data has a text
// for each of them, so the failure list must stay empty. Language 2 makes the third text of each
// record the expected one, in code page 950.
TEST(ControlStringWalk, EachLibraryClassRunsTheStepsOfItsRow)
{
    LanguageData data;
    data.AddControlString("TStringsTestForm", "PanelTop", "Caption", u8"Query", u8"查询", u8"查詢")
        .AddControlString("TStringsTestForm", "PanelTop", "Hint", u8"Tip", u8"提示", u8"提示")
        .AddControlString("TStringsTestForm", "PanelTop", "HelpKeyword", u8"query", u8"查询", u8"查詢")
        .AddControlString("TStringsTestForm", "PanelDerived", "Caption", u8"Client", u8"客户", u8"客戶")
        .AddControlString("TStringsTestForm", "StatusMain", "SimpleText", u8"Ready", u8"就绪", u8"就緒")
        .AddControlString("TStringsTestForm", "ButtonOpen", "Caption", u8"Open", u8"打开", u8"打開")
        .AddControlString("TStringsTestForm", "ButtonOpen", "Hint", u8"Open it", u8"打开它", u8"打開它")
        .AddControlString("TStringsTestForm", "GroupKind", "Caption", u8"Kind", u8"种类", u8"種類");
    data.SetLanguage(2);
    HostFixture host({.language = data});
    // An empty caption, because the data has no text for the form itself.
    auto form = MakeForm<TStringsTestForm>("");
    TPanel* panel = AddControl<TPanel>(form.get(), form.get(), "PanelTop");
    panel->SetCaption("design");
    panel->SetHint("design hint");
    panel->SetHelpKeyword("design key");
    // In the VCL a change to a control's own font turns ParentFont off, so finding it on after the
    // walk means that a step has turned it on again.
    panel->Font()->SetSize(12);
    // It stands inside PanelTop but is owned by the form, hence its text is found in the form's
    // store.
    TTestQueryPanel* derived = AddControl<TTestQueryPanel>(panel, form.get(), "PanelDerived");
    derived->SetCaption("design derived");
    TStatusBar* status = AddControl<TStatusBar>(form.get(), form.get(), "StatusMain");
    status->SetSimpleText("design status");
    TToolBar* tools = AddControl<TToolBar>(form.get(), form.get(), "ToolMain");
    TToolButton* button = AddControl<TToolButton>(tools, form.get(), "ButtonOpen");
    button->SetCaption("design open");
    button->SetHint("design open hint");
    TGroupBox* group = AddControl<TGroupBox>(form.get(), form.get(), "GroupKind");
    group->SetCaption("design kind");
    // The group box, unlike the panel, is checked for a font set on the control: size 14 must
    // become 9, with the language's character set.
    group->Font()->SetSize(14);
    QJStringVector failed;

    SetComponetsStrings(form.get(), failed);

    EXPECT_TRUE(failed.empty()) << (failed.empty() ? "" : failed[0]);
    EXPECT_EQ(panel->Caption().Std(), InCodePage(u8"查詢", 950));
    EXPECT_EQ(panel->Hint().Std(), InCodePage(u8"提示", 950));
    EXPECT_EQ(panel->HelpKeyword().Std(), InCodePage(u8"查詢", 950));
    EXPECT_TRUE(panel->ParentFont());  // the row's last step
    EXPECT_EQ(derived->Caption().Std(), InCodePage(u8"客戶", 950));
    EXPECT_EQ(status->SimpleText().Std(), InCodePage(u8"就緒", 950));
    EXPECT_EQ(button->Caption().Std(), InCodePage(u8"打開", 950));
    EXPECT_EQ(button->Hint().Std(), InCodePage(u8"打開它", 950));
    EXPECT_EQ(group->Caption().Std(), InCodePage(u8"種類", 950));
    EXPECT_EQ(group->Font()->Charset(), CHINESEBIG5_CHARSET);
    EXPECT_EQ(group->Font()->Size(), 9);
}

}  // namespace
