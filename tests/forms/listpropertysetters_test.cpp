#include "forms/listpropertysetters.h"

#include "forms/textpropertysetters.h"
#include "platform/rtl/tcollection.h"
#include "platform/rtl/tcomponent.h"
#include "platform/rtl/tstringlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class TTestColumn : public TCollectionItem {
public:
    explicit TTestColumn(TCollection* collection) : TCollectionItem(collection) { Claim(Info()); }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TTestColumn>("TTestColumn", TCollectionItem::Info(), [](TPublisher& p) {
            p.RegisterProperty<TTestColumn>("Caption", &TTestColumn::Caption, &TTestColumn::SetCaption);
            p.RegisterProperty<TTestColumn>("Text", &TTestColumn::Caption, &TTestColumn::SetCaption);
        });
        return *info;
    }
    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption) { caption_ = caption; }

private:
    AnsiString caption_;
};

// Publishes one of each list and text property the setters reach by name.
class TStringsHolder : public TComponent {
public:
    explicit TStringsHolder(TComponent* owner)
        : TComponent(owner), columns_(TCollection::MakeItem<TTestColumn>), panels_(TCollection::MakeItem<TTestColumn>)
    {
        Claim(Info());
        SetName("ListCurrency");
    }
    static const TClassInfo& Info()
    {
        static const auto info = TClassInfo::Make<TStringsHolder>("TStringsHolder", TComponent::Info(), [](TPublisher& p) {
            p.RegisterReadOnly<TStringsHolder>("Items", &TStringsHolder::Items);
            p.RegisterReadOnly<TStringsHolder>("KeyItems", &TStringsHolder::KeyItems);
            p.RegisterReadOnly<TStringsHolder>("Columns", &TStringsHolder::Columns);
            p.RegisterReadOnly<TStringsHolder>("Panels", &TStringsHolder::Panels);
            p.RegisterProperty<TStringsHolder>("CtrlName", &TStringsHolder::CtrlName, &TStringsHolder::SetCtrlName);
            p.RegisterProperty<TStringsHolder>("VerticalText", &TStringsHolder::CtrlName, &TStringsHolder::SetCtrlName);
            p.RegisterProperty<TStringsHolder>("SimpleText", &TStringsHolder::CtrlName, &TStringsHolder::SetCtrlName);
        });
        return *info;
    }
    TStringList* Items() const { return &items_; }
    TStringList* KeyItems() const { return &keyItems_; }
    TCollection* Columns() const { return &columns_; }
    TCollection* Panels() const { return &panels_; }
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }

private:
    mutable TStringList items_, keyItems_;
    mutable TCollection columns_, panels_;
    AnsiString ctrlName_;
};

struct Free {
    void operator()(TComponent* c) const { delete c; }
};
using HolderPtr = std::unique_ptr<TStringsHolder, Free>;

HolderPtr MakeHolder() { return HolderPtr(Create<TStringsHolder>(nullptr)); }

QJProperty Record(std::string property, std::string content)
{
    QJProperty r;
    r["property"] = property;
    r["content"] = content;
    return r;
}

void Fill(TStrings* list, const Texts& lines)
{
    for (const std::string& line : lines)
        list->Add(line);
}

Texts LinesOf(const TStrings* list)
{
    Texts lines;
    for (int i = 0; i < list->Count(); ++i)
        lines.push_back(list->Strings(i).Std());
    return lines;
}

QJPropertyVector Numbered(const std::string& prefix, int count)
{
    QJPropertyVector records;
    for (int i = 0; i < count; ++i)
        records.push_back(Record(prefix + std::to_string(i), "new" + std::to_string(i)));
    return records;
}

Texts Olds(int count)
{
    Texts lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("old" + std::to_string(i));
    return lines;
}

struct ListCase {
    Texts lines;
    QJPropertyVector records;
    bool ok;
    Texts after;
    std::source_location where = std::source_location::current();
};

TEST(ListPropertySetters, ReplaceEveryLineOnlyWhenTheEntriesMatchTheLines)
{
    QJProperty noContent;
    noContent["property"] = "Items.1";
    const ListCase cases[] = {
        {{}, {}, true, {}},
        {{}, {Record("Items.0", "a")}, false, {}},
        {Olds(3), Numbered("Items.", 3), true, {"new0", "new1", "new2"}},
        {Olds(3), {Record("Items.0", "a"), Record("Items.1", "b"), Record("Items.3", "d")}, false, {"a", "b", "old2"}},
        {Olds(2), {Record("Items.0", "a"), Record("Items.1", "b"), Record("Items", "all")}, false, Olds(2)},
        {Olds(2), {}, false, Olds(2)},
        {Olds(2), {Record("Items.0", "a")}, false, Olds(2)},
        // Keys in text order put 10 before 2: each line is found by its own key.
        {Olds(11), Numbered("Items.", 11), true,
         {"new0", "new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8", "new9", "new10"}},
        // A record without content does not count; a path given twice counts once, the later.
        {Olds(2), {Record("Items.0", "a"), noContent, Record("Items.1", "b"), Record("Items.1", "c")}, true, {"a", "c"}},
        {Olds(1), {Record("KeyItems.0", "k")}, false, Olds(1)},
        {Olds(1), {Record("Items.0", ""), Record("Hint", "h")}, true, {""}},
    };
    for (const ListCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), "");
        HolderPtr holder = MakeHolder();
        Fill(holder->Items(), c.lines);
        QJIniPlus store;
        store["ListCurrency"] = c.records;
        QJStringVector failed;

        EXPECT_EQ(ApplyListProperty(failed, store, holder.get(), "Items"), c.ok);

        EXPECT_EQ(LinesOf(holder->Items()), c.after);
        const QJStringVector expected =
            c.ok ? QJStringVector{} : QJStringVector{"Control ListCurrency property Items set failed."};
        EXPECT_EQ(failed, expected);
    }
}

TEST(ListPropertySetters, KeyItemsTakeOnlyTheirOwnEntries)
{
    HolderPtr holder = MakeHolder();
    Fill(holder->KeyItems(), {"USD"});
    QJIniPlus store;
    store["ListCurrency"] = {Record("Items.0", "shown"), Record("KeyItems.0", "CNY")};
    QJStringVector failed;

    EXPECT_TRUE(ApplyListProperty(failed, store, holder.get(), "KeyItems"));
    EXPECT_EQ(LinesOf(holder->KeyItems()), Texts{"CNY"});
}

TEST(ListPropertySetters, AComponentWithoutSectionKeepsOnlyAnEmptyList)
{
    HolderPtr holder = MakeHolder();
    QJStringVector failed;
    EXPECT_TRUE(ApplyListProperty(failed, QJIniPlus(), holder.get(), "Items"));
    Fill(holder->Items(), {"x"});
    EXPECT_FALSE(ApplyListProperty(failed, QJIniPlus(), holder.get(), "Items"));
    EXPECT_EQ(failed, QJStringVector{"Control ListCurrency property Items set failed."});
}

TEST(ListPropertySetters, CollectsEveryPathThatBeginsWithTheName)
{
    QJProperty noContent;
    noContent["property"] = "Items.9";
    const QJPropertyVector records = {Record("Items", "bare"), Record("Items.0", "a"), Record("ItemsX", "x"),
                                      Record("KeyItems.0", "k"), noContent, QJProperty()};
    QJProperty expected;
    expected["Items"] = "bare";
    expected["Items.0"] = "a";
    expected["ItemsX"] = "x";
    EXPECT_EQ(CollectPropertyContents(records, "Items"), expected);
    EXPECT_EQ(CollectPropertyContents(records, "").size(), 4u);
}

TEST(ListPropertySetters, ColumnsAndPanelsTakeTheTextsThatArePresent)
{
    HolderPtr holder = MakeHolder();
    for (int i = 0; i < 5; ++i)
        static_cast<TTestColumn*>(holder->Columns()->Add())->SetCaption(AnsiString("col" + std::to_string(i)));
    for (int i = 0; i < 2; ++i)
        static_cast<TTestColumn*>(holder->Panels()->Add())->SetCaption(AnsiString("panel" + std::to_string(i)));
    QJIniPlus store;
    store["ListCurrency"] = {Record("Columns.0", "Date"), Record("Columns.2", "Amount"), Record("Columns.7", "Past"),
                             Record("Panels.0", "no text"), Record("Panels.1.Text", "Ready")};
    QJStringVector failed;

    EXPECT_TRUE(ApplyColumnCaptions(failed, store, holder.get()));
    EXPECT_TRUE(ApplyPanelTexts(failed, store, holder.get()));

    Texts columns, panels;
    for (int i = 0; i < holder->Columns()->Count(); ++i)
        columns.push_back(static_cast<TTestColumn*>(holder->Columns()->Items(i))->Caption().Std());
    for (int i = 0; i < holder->Panels()->Count(); ++i)
        panels.push_back(static_cast<TTestColumn*>(holder->Panels()->Items(i))->Caption().Std());
    EXPECT_EQ(columns, (Texts{"Date", "col1", "Amount", "col3", "col4"}));
    EXPECT_EQ(holder->Columns()->Count(), 5);
    EXPECT_EQ(panels, (Texts{"panel0", "Ready"}));
    EXPECT_TRUE(failed.empty());
}

// The setters of the module's own controls reach their published texts by name.
TEST(ListPropertySetters, PublishedTextSettersUseTheirLookUpNames)
{
    HolderPtr holder = MakeHolder();
    holder->SetCtrlName("design");
    QJIniPlus store;
    store["ListCurrency"] = {Record("CtrlName", "wrong"), Record("VerticalText", "vertical")};
    QJStringVector failed;

    EXPECT_FALSE(ApplyMemoName(failed, store, holder.get()));
    EXPECT_EQ(holder->CtrlName().Std(), "design");
    EXPECT_TRUE(ApplyVerticalText(failed, store, holder.get()));
    EXPECT_EQ(holder->CtrlName().Std(), "vertical");
    store["ListCurrency"] = {Record("MemoName", "memo")};
    EXPECT_TRUE(ApplyMemoName(failed, store, holder.get()));
    EXPECT_EQ(holder->CtrlName().Std(), "memo");
    EXPECT_EQ(failed, QJStringVector{"Control ListCurrency property MemoName set failed."});
}

}  // namespace
