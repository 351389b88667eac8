/*
 * Pins down the string list's behaviour: lookup, index errors, sorting and duplicates, text and
 * name=value handling, change events, copying and class information. Each test works on its own
 * lists and compares their contents or the events they fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/tstringlist.h"

namespace {

// Copies the strings out so that a failed comparison prints the whole list.
std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list.Strings(i).Std());
    return out;
}

}  // namespace

TEST(TStringList, IndexOfIgnoresCaseAsTheListBoxesRelyOn)
{
    TStringList list;
    list.Add("USD");
    list.Add("Cny");
    list.Add("\xB0\x41");  // a GB character whose trail byte reads as "A"
    EXPECT_EQ(list.IndexOf("usd"), 0);
    EXPECT_EQ(list.IndexOf("CNY"), 1);
    // The trail byte 0x61 differs from 0x41 only as "a" differs from "A". Folding case byte by
    // byte would match a different character, so a two-byte character must be compared as a unit.
    EXPECT_EQ(list.IndexOf("\xB0\x61"), -1);
    EXPECT_EQ(list.IndexOf("EUR"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("usd"), -1);
}

TEST(TStringList, RaisesForAnIndexOutsideTheList)
{
    TStringList list;
    list.Add("a");
    // The list has one string, so these are the nearest wrong indexes on either side of 0.
    for (int bad : {-1, 1}) {
        try {
            list.Strings(bad);
            ADD_FAILURE() << bad;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + IntToStr(bad) + ")");
        }
    }
    EXPECT_THROW(list.Delete(1), EStringListError);
    // Inserting at Count appends, so with one string 2 is the first position refused.
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    EXPECT_THROW(list.SetObjects(5, nullptr), EStringListError);
}

TEST(TStringList, SortedListKeepsOrderAndAppliesItsDuplicateRule)
{
    TStringList list;
    list.SetSorted(true);
    // The second "apple" equals "Apple" when case is ignored, and by default a sorted list drops
    // it silently.
    for (const char* s : {"pear", "Apple", "fig", "apple"})
        list.Add(s);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "fig", "pear"}));
    list.SetDuplicates(dupAccept);
    list.Add("APPLE");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf("apple"), 0);
    list.SetDuplicates(dupError);
    EXPECT_THROW(list.Add("FIG"), EStringListError);
    // A sorted list chooses positions itself, so Insert raises whatever the text.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    int at = -1;
    EXPECT_FALSE(list.Find("grape", at));
    // A failed Find still gives the place where the text would go: after Apple, APPLE and fig,
    // before pear, hence 3.
    EXPECT_EQ(at, 3);
}

TEST(TStringList, TextAndValuesRoundTrip)
{
    TStringList list;
    // Mixes the three kinds of line break. Text() writes each line back with CR LF, the last one
    // included.
    list.SetText("a=1\r\nb=2\nc\rlast");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a=1", "b=2", "c", "last"}));
    EXPECT_EQ(list.Text(), "a=1\r\nb=2\r\nc\r\nlast\r\n");
    EXPECT_EQ(list.Values("B"), "2");
    EXPECT_EQ(list.Names(0), "a");
    // An existing name is changed in place, an unknown one is appended, and an empty value removes
    // the line.
    list.SetValues("a", "9");
    list.SetValues("d", "4");
    list.SetValues("b", "");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a=9", "c", "last", "d=4"}));
}

TEST(TStringList, ChangeFiresOncePerEditAndOnceAfterAnUpdate)
{
    TStringList list;
    std::vector<std::string> log;
    list.OnChanging = [&](TObject*) { log.push_back("changing"); };
    list.OnChange = [&](TObject*) { log.push_back("change"); };
    list.Add("a");
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change"}));
    log.clear();
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    // Two additions inside the update leave one pair of events, not two.
    list.EndUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change"}));
}

TEST(TStringList, AssignCopiesTextsAndObjects)
{
    TStringList source, copy;
    TStringList marker;
    source.AddObject("x", &marker);
    source.Add("y");
    copy.Add("old");
    // Assign replaces the old content and copies object pointers, not the objects.
    copy.Assign(&source);
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(copy.Objects(0), &marker);
    // The object travels with its string to the new index.
    copy.Move(0, 1);
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(copy.Objects(1), &marker);
    EXPECT_THROW(copy.Assign(nullptr), EConvertError);
}

TEST(TStringList, ReportsItsConcreteClass)
{
    TStringList list;
    EXPECT_EQ(list.ClassName(), "TStringList");
    EXPECT_TRUE(list.InheritsFrom(TStrings::Info()));
    EXPECT_TRUE(list.Is<TPersistent>());
    EXPECT_FALSE(TStrings::Info().InheritsFrom(TStringList::Info()));
}
