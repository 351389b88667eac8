/*
 * Checks how a label cuts its caption to a fixed box while keeping the full text, and that the
 * simple container classes are registered under their own names. LabelForm builds a form with one
 * label, a test sets the caption, and the driver's Caption gives the text as displayed while the
 * Caption property and the hint give it whole. Fitting happens when the caption is set, so size
 * and AutoSize have to be in place before that.
 */
#include <gtest/gtest.h>

#include "controls/input/tqjgroupbox.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjpagecontrol.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjradiobutton.h"
#include "controls/input/tqjradiogroup.h"
#include "platform/rtl/create.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tform.h"
#include "support/tdriver.h"

#include <memory>
#include <source_location>
#include <string>
#include <string_view>

using zq::test::TDriver;

namespace {

// Lets unique_ptr delete through TComponent. The form owns the label, so deleting the form is
// enough.
struct FreeForm {
    void operator()(TComponent* c) const { delete c; }
};

// A form with one label; the default font measures 6 pixels a character and 12 a line.
struct LabelForm {
    std::unique_ptr<TForm, FreeForm> form{Create<TForm>(nullptr)};
    // Owned by the form, so it is valid as long as the form is and must not be deleted separately.
    TQJLabel* label = nullptr;

    LabelForm(bool autoSize, int width, int height)
    {
        form->SetName("LabelForm");
        form->SetBounds(100, 100, 400, 300);
        label = Create<TQJLabel>(form.get());
        label->SetName("LabelName");
        label->SetParent(form.get());
        // AutoSize comes before the bounds and both before any caption, so that the first caption
        // set is already fitted by these values.
        label->SetAutoSize(autoSize);
        label->SetBounds(8, 8, width, height);
    }
};

struct FitCase {
    int width, height;
    std::string_view caption, shown;
    std::source_location where;
};

FitCase Row(int width, int height, std::string_view caption, std::string_view shown,
            std::source_location where = std::source_location::current())
{
    return {width, height, caption, shown, where};
}

// At 6 pixels a character a width of 60 holds ten characters, and at 12 pixels a line a height of
// 26 holds two lines. With 66 pixels five Chinese characters fit a line; the cut then replaces the
// last three of them, so 一二三四五 becomes 一二 and the dots. A height of 11 is less than one line, so
// nothing but the dots remains.
const FitCase kFitting[] = {
    Row(60, 13, "abc", "abc"),
    Row(60, 13, "", ""),
    Row(60, 13, "abcdefghij", "abcdefghij"),
    // Three lines' worth in one line's height: the first line ends in "..." in place of its last three.
    Row(60, 13, "abcdefghijKLMNOPQRSTuvwxyz0123", "abcdefg..."),
    Row(60, 26, "abcdefghijKLMNOPQRSTuvwxyz0123", "abcdefghij\r\nKLMNOPQ..."),
    Row(60, 39, "abcdefghijKLMNOPQRSTuvwxyz0123", "abcdefghij\r\nKLMNOPQRST\r\nuvwxyz0123"),
    // The height is tested before the next character is placed, so a last short line is kept.
    Row(60, 13, "abcdefghijk", "abcdefghij\r\nk"),
    Row(60, 11, "abc", "..."),
    // Too few characters kept to cut: the "..." follows them.
    Row(12, 13, "abcde", "ab\r\n..."),
    Row(60, 11, "", ""),
    // A Chinese character is one character of twelve pixels, never split, wrapped between any two.
    Row(66, 26, "一二三四五六七", "一二三四五\r\n六七"),
    Row(66, 13, "一二三四五六七八九十", "一二..."),
};

TEST(QJLabel, FitsAFixedSizeCaptionIntoItsBoxAndKeepsTheWholeText)
{
    for (const FitCase& c : kFitting) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), std::string(c.caption));
        LabelForm f(false, c.width, c.height);
        TDriver d(f.form.get());
        f.label->SetCaption(AnsiString(std::string(c.caption)));
        EXPECT_EQ(d.Caption("LabelName"), c.shown);
        // The property returns the text as it was set, however little of it is displayed; the hint
        // carries the same full text.
        EXPECT_EQ(GetStrProp(f.label, "Caption").Std(), c.caption);
        EXPECT_EQ(f.label->Hint().Std(), c.caption);
        EXPECT_EQ(f.label->Width(), c.width);
        EXPECT_EQ(f.label->Height(), c.height);
    }
}

TEST(QJLabel, SizingItselfShowsTheCaptionUnchangedInOneLine)
{
    LabelForm f(true, 60, 13);
    TDriver d(f.form.get());
    f.label->SetCaption("abcdefghijKLMNOPQRSTuvwxyz0123");
    EXPECT_EQ(d.Caption("LabelName"), "abcdefghijKLMNOPQRSTuvwxyz0123");
    EXPECT_EQ(f.label->Hint(), "abcdefghijKLMNOPQRSTuvwxyz0123");
    // 30 characters of 6 pixels make 180. The width of 60 from the constructor is given up, and
    // the height drops from 13 to one line of 12.
    EXPECT_EQ(f.label->Width(), 180);
    EXPECT_EQ(f.label->Height(), 12);
}

TEST(QJLabel, FitsOnlyWhenTheCaptionIsSet)
{
    LabelForm f(false, 60, 13);
    TDriver d(f.form.get());
    f.label->SetCaption("abcdefghijKLMNO");
    // The 15 characters need 90 pixels and would now fit into 200, but resizing alone leaves the
    // cut text standing.
    f.label->SetBounds(8, 8, 200, 13);
    EXPECT_EQ(d.Caption("LabelName"), "abcdefg...");
    // Setting the same caption again must fit it anew, so the setter may not return early on equal
    // text. It also relies on Caption() returning the full text and not the cut one.
    f.label->SetCaption(f.label->Caption());
    EXPECT_EQ(d.Caption("LabelName"), "abcdefghijKLMNO");
}

TEST(QJLabel, PublishesItsRecordKeyAndLanguage)
{
    LabelForm f(false, 60, 13);
    EXPECT_EQ(f.label->Language(), ltAnsi);
    SetStrProp(f.label, "DataField", "CUSTNAME");
    SetOrdProp(f.label, "Language", ltBIG5);
    EXPECT_EQ(f.label->DataField(), "CUSTNAME");
    EXPECT_EQ(f.label->Language(), ltBIG5);
    for (std::string_view name : {"AutoSize", "Font", "ParentFont", "Visible", "WordWrap", "Transparent", "Align",
                                  "Alignment", "OnClick", "OnDblClick", "Hint"})
        EXPECT_TRUE(IsPublishedProp(f.label, name)) << name;
    // Color and FocusControl stay unpublished: the label descends from TCustomLabel, not from
    // TLabel.
    for (std::string_view name : {"Color", "FocusControl", "Text", "CanBeEmpty"})
        EXPECT_FALSE(IsPublishedProp(f.label, name)) << name;
}

TEST(SimpleContainers, AreTheirBasesUnderTheLibrarysOwnClassNames)
{
    const std::pair<const TClassInfo*, std::string_view> kClasses[] = {
        {&TQJGroupBox::Info(), "TGroupBox"},       {&TQJPanel::Info(), "TPanel"},
        {&TQJPageControl::Info(), "TPageControl"}, {&TQJRadioButton::Info(), "TRadioButton"},
        {&TQJRadioGroup::Info(), "TRadioGroup"},   {&TQJLabel::Info(), "TCustomLabel"},
    };
    // The lookup has to return the very same TClassInfo object, not just one with an equal name.
    // The ASSERT guards the parent's name, which is read through the pointer.
    for (const auto& [info, base] : kClasses) {
        // Form resources create them by class name.
        EXPECT_EQ(zq::FindClass(info->Name()), info) << info->Name();
        ASSERT_NE(info->Parent(), nullptr) << info->Name();
        EXPECT_EQ(info->Parent()->Name(), base) << info->Name();
    }
}

}  // namespace
