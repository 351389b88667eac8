#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "core/keyvaluetext.h"
#include "core/qjiniplus.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs PairsOf(const QJProperty& record)
{
    Pairs pairs;
    for (const auto& [k, v] : record)
        pairs.emplace_back(k, v);
    return pairs;
}

struct RecordCase {
    std::string text;
    Pairs pairs;
    std::source_location where;
};

RecordCase Row(std::string text, Pairs pairs,
               std::source_location where = std::source_location::current())
{
    return {std::move(text), std::move(pairs), where};
}

} // namespace

TEST(PropertyToText, WritesPairsInKeyOrderWithEscapedLineBreaks)
{
    QJProperty record;
    record.SetValue("B", "2");
    record.SetValue("A", "x\r\ny");
    EXPECT_EQ(PropertyToText(record, " ;", false, true), "A=x<+Rx7Ytsc/>y ;B=2");
    EXPECT_EQ(PropertyToText(record, " ;", true, false), "x<+Rx7Ytsc/>y ;2 ;");
    EXPECT_EQ(PropertyToText(QJProperty(), " ;", true, true), " ;");
    EXPECT_EQ(PropertyToText(QJProperty(), " ;", false, true), "");
}

TEST(PropertyToText, EscapesCrLfThenLoneLfAndLeavesLoneCr)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb", "a<+Rx7Ytsc/>b"},
        {"a\nb", "a<+Nx7Ytsc/>b"},
        {"a\n\rb", "a<+Nx7Ytsc/>\rb"},
        {"a\rb", "a\rb"},
        {"\r\r\n\n", "\r<+Rx7Ytsc/><+Nx7Ytsc/>"},
    };
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(written);
        QJProperty record;
        record.SetValue("K", value);
        EXPECT_EQ(PropertyToText(record, " ;", false, true), "K=" + written);
        EXPECT_EQ(QJProperty(PropertyToText(record, " ;", false, true)).GetValue("K"), value);
    }
}

TEST(QJPropertyLoadFromText, ReadsPairsByItsOwnRules)
{
    const RecordCase cases[] = {
        Row("A=1 ;B= ;E ;=9 ; D = x y ", {{"A", "1"}, {"B", ""}, {"D", "x y"}}),
        Row("A=1;B=2", {{"A", "1;B=2"}}),
        Row("A=b=c", {{"A", "b=c"}}),
        Row("=abc", {}),
        Row("", {}),
        Row(";A=1", {{";A", "1"}}),
        Row(" ;A=1", {{"A", "1"}}),
        Row("A=x ;y", {{"A", "x"}}),
        Row("A=1 ;A=2", {{"A", "2"}}),
        Row("A=1 ; =2", {{"A", "1"}}),
        Row("K=\t1\r", {{"K", "\t1\r"}}),
        Row("K=a<+Rx7Ytsc/>b<+Nx7Ytsc/>", {{"K", "a\r\nb\n"}}),
        Row("K=<+Rx<+Nx7Ytsc/>", {{"K", "<+Rx\n"}}),
        Row("名称=经典 ;B=1", {{"B", "1"}, {"名称", "经典"}}),
    };
    for (const RecordCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        QJProperty record;
        record.SetValue("OLD", "x");
        record.LoadFromText(c.text);
        EXPECT_EQ(PairsOf(record), c.pairs);
    }
}

TEST(ParseKeyValueText, SplitsAtTheGivenSeparator)
{
    const RecordCase cases[] = {
        Row("A=1 ;B=2", {{"A", "1"}, {"B", "2"}}),
        Row(" A = 1  ; ; =x ;noeq ;A=3", {{"A", "3"}}),
        Row("V=x<+Rx7Ytsc/> ", {{"V", "x\r\n"}}),
        Row("a=b=c", {{"a", "b=c"}}),
    };
    for (const RecordCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        QJProperty record;
        record.SetValue("OLD", "x");
        ParseKeyValueText(record, c.text, " ;");
        EXPECT_EQ(PairsOf(record), c.pairs);
    }
}

TEST(ParseKeyValueText, ReadsLinesAndKeepsTheRecordForNoInput)
{
    QJProperty record;
    ParseKeyValueText(record, "A=1\r\n\r\n  B = 2 \r\n# no\r\n", "\r\n");
    EXPECT_EQ(PairsOf(record), (Pairs{{"A", "1"}, {"B", "2"}}));
    ParseKeyValueText(record, "", " ;");
    ParseKeyValueText(record, "C=3", "");
    EXPECT_EQ(PairsOf(record), (Pairs{{"A", "1"}, {"B", "2"}}));
}

TEST(ParseKeyValueText, ReadsWrittenRecordsAsTheRecordReaderDoes)
{
    QJProperty record;
    record.SetValue("A", "x\r\ny\n");
    record.SetValue("B", "");
    record.SetValue("C D", "1=2;3");
    record.SetValue("经典", "中文 值");
    const std::string text = PropertyToText(record, " ;", false, true);
    QJProperty parsed;
    ParseKeyValueText(parsed, text, " ;");
    EXPECT_EQ(PairsOf(parsed), PairsOf(QJProperty(text)));
    EXPECT_EQ(PairsOf(parsed), PairsOf(record));
}

TEST(PropertyVectorToText, EndsEveryRecordWithTheLineSeparator)
{
    QJPropertyVector records(3);
    records[0].SetValue("K1", "10");
    records[0].SetValue("K2", "20");
    records[2].SetValue("K1", "30");
    EXPECT_EQ(PropertyVectorToText(records, " ;", "\r\n", true), "K1=10 ;K2=20\r\n\r\nK1=30\r\n");
    EXPECT_EQ(PropertyVectorToText(QJPropertyVector(), " ;", "\r\n", true), "");
}

TEST(TextToPropertyVector, TakesLinesCommentsAndShortLinesByItsRules)
{
    struct Case {
        std::string text;
        std::vector<Pairs> records;
        std::source_location where = std::source_location::current();
    };
    const Case cases[] = {
        {"A=1\r\n\r\n# x\r\nB=2", {{{"A", "1"}}, {{"B", "2"}}}},
        {"A=1\r\n   \r\n", {{{"A", "1"}}, {}}},
        {"X", {{}}},
        {"X\n", {}},
        {"", {}},
        {" \t;A=1\r\n\t# B=2\r\nC=3", {{{"C", "3"}}}},
        {"#only", {}},
        {"A=1\nB=2\r", {{{"A", "1"}}, {{"B", "2\r"}}}},
        {"A=1\nX", {{{"A", "1"}}}},
        {"A=1\r\nX\r\n", {{{"A", "1"}}}},
    };
    for (const Case& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        QJPropertyVector out(1);
        TextToPropertyVector(out, c.text);
        std::vector<Pairs> got;
        for (const QJProperty& record : out)
            got.push_back(PairsOf(record));
        EXPECT_EQ(got, c.records);
    }
}

TEST(TextToPropertyVector, LosesARecordWhoseFirstKeyLooksLikeAComment)
{
    QJPropertyVector records(2);
    records[0].SetValue("#NOTE", "x");
    records[1].SetValue(";K", "y");
    QJPropertyVector back;
    TextToPropertyVector(back, PropertyVectorToText(records, " ;", "\r\n", true));
    EXPECT_TRUE(back.empty());
}

namespace {

QJIniPlus ExampleTable()
{
    QJIniPlus table;
    table.SetValue("A", "K1", "10", 0);
    table.SetValue("A", "K2", "20", 0);
    table.SetValue("A", "K1", "30", 1);
    table.SetSection("B", QJPropertyVector());
    return table;
}

const char kExampleText[] = "[A]\r\nK1=10 ;K2=20\r\nK1=30\r\n[B]\r\n";

std::vector<std::pair<std::string, std::vector<Pairs>>> Sections(const QJIniPlus& table)
{
    std::vector<std::pair<std::string, std::vector<Pairs>>> out;
    for (const auto& [name, records] : table) {
        std::vector<Pairs> rows;
        for (const QJProperty& record : records)
            rows.push_back(PairsOf(record));
        out.emplace_back(name, rows);
    }
    return out;
}

} // namespace

TEST(QJIniPlusText, WritesHeadersAndRecordsInNameOrder)
{
    QJIniPlus table = ExampleTable();
    EXPECT_EQ(table.SaveToText(), kExampleText);
    EXPECT_EQ(QJIniPlus().SaveToText(), "");
}

TEST(QJIniPlusText, ReadsBackWhatItWrote)
{
    QJIniPlus table;
    table.SetValue("OLD", "K", "v", 0);
    table.LoadFromText(kExampleText);
    EXPECT_EQ(Sections(table), Sections(ExampleTable()));
}

TEST(QJIniPlusText, ReadsSectionsByItsRules)
{
    using Rows = std::vector<Pairs>;
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, Rows>> sections;
        std::source_location where = std::source_location::current();
    };
    const Case cases[] = {
        {"[A]\r\nK=1\r\n[B]", {{"A", {{{"K", "1"}}}}, {"B", {}}}},
        {"K=1\r\n[A]\r\nJ=2", {{"A", {{{"J", "2"}}}}}},
        {"[a]]\r\n", {}},
        {"[S]\r\n[a]]\r\n", {{"S", {{}}}}},
        {"[a]b]\r\nK=1", {{"a]b", {{{"K", "1"}}}}}},
        {" [ x ] \t\r\n", {{" x ", {}}}},
        {"[A]\r\nK=1\r\n[A]\r\nK=2\r\n", {{"A", {{{"K", "2"}}}}}},
        {"[A]\r\nK=1\r\n[C]\r\n[B]\r\n", {{"A", {{{"K", "1"}}}}, {"B", {}}, {"C", {}}}},
        {"[A]\r\n\r\n   \r\n\r\n", {{"A", {{}}}}},
        // One body line alone is read whatever its length; among others it needs two bytes.
        {"[A]\r\nX\r\n[B]\r\nX\r\nY", {{"A", {{}}}, {"B", {}}}},
        {"[A]\r\n\r\n[B]", {{"A", {}}, {"B", {}}}},
        {"[A]\n[B]\r", {{"A", {}}, {"B", {}}}},
        {"[经典]\r\n名称=中文\r\n", {{"经典", {{{"名称", "中文"}}}}}},
    };
    for (const Case& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        QJIniPlus table;
        table.LoadFromText(c.text);
        std::vector<std::pair<std::string, Rows>> want(c.sections.begin(), c.sections.end());
        EXPECT_EQ(Sections(table), want);
    }
}

TEST(QJIniPlusText, DropsSectionRecordsWithoutPairs)
{
    QJIniPlus table;
    table.SetSection("A", QJPropertyVector(3));
    const std::string text = table.SaveToText();
    EXPECT_EQ(text, "[A]\r\n\r\n\r\n\r\n");
    QJIniPlus back;
    back.LoadFromText(text);
    EXPECT_EQ(back.GetRecordCount("A"), 0);
}

TEST(QJIniPlusText, ValuesKeepLineBreaksAndMarkersBecomeLineBreaks)
{
    QJIniPlus table;
    table.SetValue("S", "V", "line1\r\nline2\nend\r", 0);
    table.SetValue("S", "M", "a <+Nx7Ytsc/> b", 0);
    QJIniPlus back;
    back.LoadFromText(table.SaveToText());
    EXPECT_EQ(back.GetValue("S", "V", 0), "line1\r\nline2\nend\r");
    EXPECT_EQ(back.GetValue("S", "M", 0), "a \n b");
}
