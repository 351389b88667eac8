/*
 * Makes one control for each row of kRows on a bare form, gives it design values, runs
 * SetComponetsStrings and checks which properties changed and which kept the design. The expected
 * result is worked out from the row's list of steps. The host with its language data has to exist
 * before the form does. Texts are found by name, so the form's class name and the control name Ctl
 * must agree with the recorded strings.
 */
#include "forms/controlstrings.h"

#include "controls/input/tqjbevel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjboundlabel.h"
#include "controls/input/tqjbutton.h"
#include "controls/input/tqjcheckbox.h"
#include "controls/input/tqjcheckcombobox.h"
#include "controls/input/tqjchecklistbox.h"
#include "controls/input/tqjcombobox.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjedit.h"
#include "controls/input/tqjgroupbox.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjmemo.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpagecontrol.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjradiobutton.h"
#include "controls/input/tqjradiogroup.h"
#include "controls/input/tqjrichedit.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjsplash.h"
#include "controls/input/tqjstatusbar.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjdetaillist.h"
#include "controls/lists/tqjlistview.h"
#include "controls/lists/tqjpanellist.h"
#include "platform/rtl/create.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tboundlabel.h"
#include "platform/vcl/tform.h"
#include "support/hostfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <algorithm>
#include <source_location>
#include <string>
#include <vector>

namespace {

using zq::test::HostFixture;
using zq::test::LanguageData;

// Adds no controls of its own, so the control made by the row is the one under test. The name
// given in Info() has to be the one under which the test records its strings.
class TClassTableForm : public TForm {
public:
    explicit TClassTableForm(TComponent* owner) : TForm(owner) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TClassTableForm>("TClassTableForm", TForm::Info());
        return *info;
    }
};

struct Free {
    void operator()(TComponent* c) const { delete c; }
};

// The steps of a class's row that set a text or a font, in the row's order.
enum Step { Caption, Hint, HelpKeyword, Text, SimpleText, Charset, Size, ParentFont };
using Steps = std::vector<Step>;

struct ClassRow {
    std::function<TControl*(TForm*)> make;
    Steps steps;
    std::source_location where = std::source_location::current();
};

// Wraps the creation of a T in one function type, so the table can hold classes that have just
// TControl in common. The form becomes the control's owner.
template <class T>
std::function<TControl*(TForm*)> Make()
{
    return [](TForm* form) { return Create<T>(form); };
}

// Has to be defined before kRows, which copies it: within a file, such objects are initialised in
// the order of their definitions.
const Steps kNone{};

// Order within a row matters where it has both Size and ParentFont, because the later step decides
// the final ParentFont: TQJPanel sets Size first and ends with true, TQJLabel sets ParentFont
// first and ends with false. The other steps are checked by presence alone.
const ClassRow kRows[] = {
    {Make<TQJSplash>(), {Hint, HelpKeyword}},
    {Make<TQJSpeedButton>(), {Charset, Hint, HelpKeyword, Caption, ParentFont, Size}},
    {Make<TQJTitle>(), {Charset, Caption}},
    {Make<TQJPanelList>(), {Hint, HelpKeyword}},
    {Make<TQJMoneyEdit>(), {Hint, HelpKeyword, Caption, Text}},
    {Make<TQJMemo>(), {Charset, Hint, HelpKeyword, Size}},
    {Make<TQJListBox>(), {Charset, Hint, HelpKeyword, Size}},
    {Make<TQJLabeledEdit>(), {Charset, Text, Hint, HelpKeyword, Caption}},
    {Make<TQJLabel>(), {Charset, Caption, ParentFont, Hint, HelpKeyword, Size}},
    {Make<TQJEdit>(), {Charset, Hint, HelpKeyword, Size, Text}},
    {Make<TQJButton>(), {ParentFont, Charset, Size, Caption, Hint, HelpKeyword}},
    {Make<TQJComboBox>(), {Charset, Hint, HelpKeyword, Text}},
    {Make<TQJLabeledComboBox>(), {Charset, Hint, HelpKeyword, Text, Caption}},
    {Make<TQJRichEdit>(), {Charset, Hint, HelpKeyword}},
    {Make<TQJListView>(), {Charset, Hint, HelpKeyword}},
    {Make<TQJDetailList>(), {Charset, Hint, HelpKeyword}},
    {Make<TQJDateTimeEdit>(), {Charset, Hint, HelpKeyword, Caption}},
    {Make<TQJCheckBox>(), {Charset, Caption}},
    {Make<TQJRadioGroup>(), {Charset, Caption}},
    {Make<TQJBitBtn>(), {Charset, Caption}},
    {Make<TQJCheckListBox>(), {Charset, Hint}},
    {Make<TQJCheckComboBox>(), {Charset, Caption, Hint, HelpKeyword, Size}},
    {Make<TBoundLabel>(), {Charset, Hint, HelpKeyword, Caption}},
    // The library's classes that derive from a class of the table take its row.
    {Make<TQJPanel>(), {Charset, Hint, Size, HelpKeyword, Caption, ParentFont}},
    {Make<TQJStatusBar>(), {Charset, Hint, HelpKeyword, SimpleText, Size}},
    {Make<TQJPageControl>(), {Charset, Hint, HelpKeyword, Size}},
    {Make<TQJRadioButton>(), {Charset, Caption, Hint, HelpKeyword, Size}},
    {Make<TQJGroupBox>(), {Charset, Caption, Hint, HelpKeyword, Size}},
    // And those of no listed class get no setter.
    {Make<TQJBevel>(), kNone},
    {Make<TQJBoundLabel>(), kNone},
};

// Differs from property to property, so a text that lands in the wrong one is noticed.
std::string Content(const char* property) { return std::string(property) + " text"; }

TEST(ControlStringClasses, EachModuleClassRunsTheStepsOfItsRow)
{
    for (const ClassRow& row : kRows) {
        LanguageData data;
        for (const char* property : {"Caption", "Hint", "HelpKeyword", "Text", "SimpleText"}) {
            // The string from Content lives until the end of this statement, long enough to be
            // copied. It is plain ASCII, so its bytes are valid UTF-8 as they stand.
            const std::u8string text(reinterpret_cast<const char8_t*>(Content(property).c_str()));
            // One text for all three languages keeps the expected strings independent of the
            // language in force.
            data.AddControlString("TClassTableForm", "Ctl", property, text, text, text);
        }
        HostFixture host({.language = data});
        // The form has no owner and belongs to this pointer; deleting it also frees the control,
        // which the form owns.
        std::unique_ptr<TClassTableForm, Free> form(Create<TClassTableForm>(nullptr));
        TControl* c = row.make(form.get());
        testing::ScopedTrace trace(row.where.file_name(), row.where.line(), std::string(c->ClassName()));
        // Set before the design texts, because in the VCL a new Name can also replace a caption
        // that equals the old name.
        c->SetName("Ctl");
        c->SetHint("design");
        c->SetHelpKeyword("design");
        // Starts from values the steps would visibly change: ParentFont is false, and the 14
        // points differ from the 9 that a Size step sets.
        c->SetParentFont(false);
        c->Font()->SetSize(14);
        // A setter leaves a property that holds no text.
        for (const char* property : {"Caption", "Text", "SimpleText"})
            if (IsPublishedProp(c, property))
                SetStrProp(c, property, "design");
        QJStringVector failed;

        SetComponetsStrings(form.get(), failed);

        const auto at = [&](Step s) { return std::find(row.steps.begin(), row.steps.end(), s); };
        const auto has = [&](Step s) { return at(s) != row.steps.end(); };
        EXPECT_EQ(c->Hint().Std(), has(Hint) ? Content("Hint") : "design");
        EXPECT_EQ(c->HelpKeyword().Std(), has(HelpKeyword) ? Content("HelpKeyword") : "design");
        EXPECT_EQ(c->Font()->Charset(), has(Charset) ? GB2312_CHARSET : DEFAULT_CHARSET);
        EXPECT_EQ(c->Font()->Size(), has(Size) ? 9 : 14);
        // A font size set after it takes the parent's font away again.
        EXPECT_EQ(c->ParentFont(), has(ParentFont) && (!has(Size) || at(Size) < at(ParentFont)));
        // Read just for rows with the step, since a class without it may have no such property for
        // GetStrProp.
        if (has(SimpleText)) {
            EXPECT_EQ(GetStrProp(c, "SimpleText").Std(), Content("SimpleText"));
        }
        // The labeled controls' caption is their label's, apart from their text.
        if (has(Caption)) {
            EXPECT_EQ(GetStrProp(c, "Caption").Std(), Content("Caption"));
        }
        if (has(Text)) {
            EXPECT_EQ(GetStrProp(c, "Text").Std(), Content("Text"));
        }
        // The message is built when the check fails, and then front() has an element to return.
        EXPECT_TRUE(failed.empty()) << failed.front();
    }
}

}  // namespace
