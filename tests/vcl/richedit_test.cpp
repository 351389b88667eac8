/*
 * Drives a rich edit on a small form through edit messages and its attribute objects, then reads
 * the formatting back by text offset. Text enters at the caret and takes the attributes set there,
 * while a selection takes them for the characters it covers. AttributesAt gives the check that
 * does not depend on where the caret stands.
 */
#include <gtest/gtest.h>

#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/trichedit.h"
#include "smallform.h"

namespace {

TRichEdit* MakeRich(FormPtr& form)
{
    // Owned by the form, so the pointer is good only while the FormPtr lives.
    auto* rich = Add<TRichEdit>(form.get(), "reNote", 10, 10, 300, 100);
    rich->Font()->SetSize(10);
    return rich;
}

void Insert(TRichEdit* rich, const char* text) { rich->Perform(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }

}  // namespace

TEST(RichEdit, InsertedTextTakesTheInsertionAttributesAndKeptTextKeepsItsOwn)
{
    FormPtr form = MakeForm("FormRich");
    TRichEdit* rich = MakeRich(form);
    Insert(rich, "ab");
    rich->SelAttributes()->SetStyle(TFontStyles{fsBold, fsUnderline});
    rich->SelAttributes()->SetSize(14);
    Insert(rich, "粗体");
    rich->SelAttributes()->Assign(rich->Font());
    Insert(rich, "c");
    EXPECT_EQ(rich->Text(), "ab粗体c");
    struct Case {
        int at;
        bool bold;
        int size;
    };
    // Offsets count bytes: each of the two Chinese characters takes two, so the bold run is 2 to 5
    // and "c" sits at 6.
    for (const Case& c : {Case{0, false, 10}, Case{1, false, 10}, Case{2, true, 14}, Case{5, true, 14}, Case{6, false, 10}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(rich->AttributesAt(c.at).style.Contains(fsBold), c.bold);
        EXPECT_EQ(rich->AttributesAt(c.at).size, c.size);
    }
    // Text put in front moves the runs with it.
    rich->SetSelStart(0);
    // Two bytes go in front, so the run that began at 2 now begins at 4.
    Insert(rich, "__");
    EXPECT_TRUE(rich->AttributesAt(4).style.Contains(fsUnderline));
    EXPECT_FALSE(rich->AttributesAt(0).style.Contains(fsUnderline));
}

TEST(RichEdit, SelectedTextTakesNewAttributesAndReadsThemBack)
{
    FormPtr form = MakeForm("FormRich");
    TRichEdit* rich = MakeRich(form);
    rich->SetText("plain text");
    // Offsets 6 up to 10 cover "text"; 5 is the blank before it and must stay upright.
    rich->Perform(EM_SETSEL, 6, 10);
    rich->SelAttributes()->SetStyle(TFontStyles{fsItalic});
    EXPECT_TRUE(rich->SelAttributes()->Style().Contains(fsItalic));
    EXPECT_TRUE(rich->AttributesAt(9).style.Contains(fsItalic));
    EXPECT_FALSE(rich->AttributesAt(5).style.Contains(fsItalic));
    rich->SetSelStart(0);
    EXPECT_EQ(rich->SelAttributes()->Size(), 10);
}

TEST(RichEdit, TheParagraphAlignmentIsTheCaretLinesAndTheLastLineIsReadThroughLines)
{
    FormPtr form = MakeForm("FormRich");
    TRichEdit* rich = MakeRich(form);
    Insert(rich, "left\r\n");
    rich->Paragraph()->SetAlignment(taCenter);
    Insert(rich, "middle");
    EXPECT_EQ(rich->AttributesAt(0).alignment, taLeftJustify);
    EXPECT_EQ(rich->AttributesAt(7).alignment, taCenter);
    EXPECT_EQ(rich->Lines()->Strings(rich->Lines()->Count() - 1).Length(), 6);
    EXPECT_TRUE(IsPublishedProp(rich, "HideScrollBars"));
    EXPECT_TRUE(IsPublishedProp(rich, "Lines"));
}
