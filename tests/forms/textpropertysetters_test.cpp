/*
 * Gives controls on small forms their design texts, puts translated records into a QJIniPlus store
 * under the control's name, and checks what the Apply setters leave on the control. Each setter
 * reports in two ways: by its return value and, when the text is missing from the store, by a line
 * appended to the failed list.
 */
#include "forms/textpropertysetters.h"

#include "forms/controlstrings.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlabel.h"
#include "platform/vcl/tmenuitem.h"

#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>

namespace {

// The form owns the components created with it as owner, so deleting it frees them too.
struct Free {
    void operator()(TComponent* c) const { delete c; }
};

// One row of a section: the setters look for "property" and take the new text from "content".
QJProperty Record(std::string property, std::string content)
{
    QJProperty r;
    r["property"] = property;
    r["content"] = content;
    return r;
}

struct CaptionCase {
    const char* design;
    QJPropertyVector records;  // the label's section; none when empty
    bool ok;
    std::string shown;
    bool failureRecorded;
    // As a default member initializer it is evaluated where each case is initialized, so a failure
    // is traced to the row in the table and not to this line.
    std::source_location where = std::source_location::current();
};

TEST(TextPropertySetters, ReplaceOnlyATextThatIsThereAndRecordWhatIsMissing)
{
    // The explicit length keeps all five bytes; without it the string would end at the NUL and
    // hold only "ab". The label then shows the two bytes before the NUL, and the setter still
    // succeeds.
    const std::string nul("ab\0cd", 5);
    // An empty content counts as missing, and property names are compared with case, so "caption"
    // does not serve "Caption".
    const CaptionCase cases[] = {
        {"Amount", {Record("Caption", "Betrag")}, true, "Betrag", false},
        // What holds no text stays empty, whatever the store has.
        {"", {Record("Caption", "Betrag")}, true, "", false},
        {"Amount", {}, false, "Amount", true},
        {"Amount", {Record("Caption", "")}, false, "Amount", true},
        {"Amount", {Record("caption", "Betrag")}, false, "Amount", true},
        {"Amount", {Record("Hint", "Betrag")}, false, "Amount", true},
        {"Amount", {Record("Caption", nul)}, true, "ab", false},
    };
    for (const CaptionCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.design);
        std::unique_ptr<TForm, Free> form(Create<TForm>(nullptr));
        TLabel* label = Create<TLabel>(form.get());
        label->SetName("LabelAmount");
        label->SetCaption(c.design);
        QJIniPlus store;
        // Without records the store has no LabelAmount section at all, not an empty one.
        if (!c.records.empty())
            store["LabelAmount"] = c.records;
        // The entry already there shows that a setter appends to the list and does not clear it.
        QJStringVector failed = {"earlier"};

        EXPECT_EQ(ApplyCaption(failed, store, label), c.ok);

        EXPECT_EQ(label->Caption().Std(), c.shown);
        QJStringVector expected = {"earlier"};
        if (c.failureRecorded)
            expected.push_back("Control LabelAmount property Caption set failed.");
        EXPECT_EQ(failed, expected);
    }
}

TEST(TextPropertySetters, EachSetterLooksUpAndNamesItsOwnProperty)
{
    std::unique_ptr<TForm, Free> form(Create<TForm>(nullptr));
    TLabel* label = Create<TLabel>(form.get());
    label->SetName("LabelRate");
    label->SetHint("design hint");
    label->SetHelpKeyword("design key");
    label->SetText("design text");
    QJIniPlus store;
    // HelpKeyword has no record, so only its setter may fail; the other two must not be disturbed
    // by that.
    store["LabelRate"] = {Record("Hint", "hint"), Record("Text", "text")};
    QJStringVector failed;

    EXPECT_TRUE(ApplyHint(failed, store, label));
    EXPECT_FALSE(ApplyHelpKeyword(failed, store, label));
    EXPECT_TRUE(ApplyText(failed, store, label));

    EXPECT_EQ(label->Hint().Std(), "hint");
    EXPECT_EQ(label->HelpKeyword().Std(), "design key");
    EXPECT_EQ(label->Text().Std(), "text");
    EXPECT_EQ(failed, QJStringVector{"Control LabelRate property HelpKeyword set failed."});
}

TEST(TextPropertySetters, AMenuItemsCaptionAndHint)
{
    std::unique_ptr<TForm, Free> form(Create<TForm>(nullptr));
    TMenuItem* item = Create<TMenuItem>(form.get());
    item->SetCaption("design");
    item->SetHint("design hint");
    QJIniPlus store;
    store[""] = {Record("Caption", "Open")};  // an unnamed component is looked up under ""
    QJStringVector failed;

    EXPECT_TRUE(ApplyCaption(failed, store, item));
    EXPECT_FALSE(ApplyHint(failed, store, item));

    EXPECT_EQ(item->Caption().Std(), "Open");
    EXPECT_EQ(item->Hint().Std(), "design hint");
    // The two spaces enclose the item's empty name.
    EXPECT_EQ(failed, QJStringVector{"Control  property Hint set failed."});
}

}  // namespace
