#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controlforms.h"
#include "controls/input/tqjrichedit.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/typinfo.h"
#include "platform/win/codepage.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct RichForm {
    std::unique_ptr<TForm, FreeComponent> form{Create<TForm>(nullptr)};
    TQJRichEdit* edit = nullptr;
    RichForm()
    {
        form->SetName("FormRich");
        edit = Create<TQJRichEdit>(form.get());
        edit->SetName("RichNote");
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 300, 100);
    }
};

std::string Big5(std::u8string_view text)
{
    return zq::FromUtf8(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), 950);
}

// The message of the error that the call raises, or "(none)".
template <class F>
std::string Raised(F&& call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.Message().Std();
    }
    return "(none)";
}

}  // namespace

TEST(QJRichEdit, AddInsertsTheTextOfTheMarkupAndCountsIt)
{
    struct Case {
        const char* markup;
        const char* inserted;
        int count;
    };
    for (Case c : {Case{"a<<b", "a<b", 3}, Case{"x<BR/>y", "x\r\ny", 4}, Case{"<BU>bold</>", "bold", 4},
                   Case{"ends<", "ends<", 5}, Case{"ends<b", "ends<b", 6}, Case{"", "", 0}}) {
        SCOPED_TRACE(c.markup);
        RichForm f;
        QJProperty record;
        EXPECT_EQ(f.edit->Add(c.markup, record), c.count);
        EXPECT_EQ(f.edit->Text(), c.inserted);
    }
}

TEST(QJRichEdit, TagsSetTheStyleOfWhatFollowsAndAClosingTagTheFontAgain)
{
    RichForm f;
    QJProperty record;
    f.edit->Add("<BU>bold</>plain<F14R>big", record);
    EXPECT_TRUE(f.edit->AttributesAt(0).style.Contains(fsBold));
    EXPECT_TRUE(f.edit->AttributesAt(3).style.Contains(fsUnderline));
    EXPECT_TRUE(f.edit->AttributesAt(4).style.Empty());
    EXPECT_EQ(f.edit->AttributesAt(4).size, f.edit->Font()->Size());
    EXPECT_EQ(f.edit->AttributesAt(9).size, 14);
    EXPECT_TRUE(f.edit->AttributesAt(9).style.Empty());
    EXPECT_EQ(f.edit->AttributesAt(9).alignment, taRightJustify);
}

TEST(QJRichEdit, AConditionalPieceComesOnlyWhenItsFieldHasAValueAndTheFieldIsThenKnown)
{
    for (const char* due : {"20240131", ""}) {
        RichForm f;
        QJProperty record;
        if (*due)
            record["DUEDAT"] = due;
        f.edit->Add("Total<@ (due)|DUEDAT>", record);
        EXPECT_EQ(f.edit->Text(), *due ? "Total (due)" : "Total");
        EXPECT_EQ(record.count("DUEDAT"), 1u);
    }
    RichForm f;
    QJProperty record;
    record["NOTE"] = "x";
    f.edit->Add("<@NOTE>", record);
    EXPECT_EQ(f.edit->Text(), "NOTE");
}

TEST(QJRichEdit, AColumnTagPadsTheLastLineWithBlanks)
{
    RichForm f;
    QJProperty record;
    f.edit->Add("line one<BR/>twelve chars<Z20>|", record);
    EXPECT_EQ(f.edit->Text(), "line one\r\ntwelve chars        |");
    f.edit->SetText(std::string(25, 'x'));
    f.edit->SetSelStart(25);
    f.edit->SetAttributes("Z20");
    EXPECT_EQ(f.edit->Text().Length(), 25);
}

TEST(QJRichEdit, MarkupItCannotReadRaisesItsMessageAndKeepsWhatWasInserted)
{
    struct Case {
        std::string markup;
        TLanguageType language;
        std::string message;
    };
    const Case cases[] = {
        {"ab<>c", ltAnsi, "Empty markup tag"},
        {"ab<F>c", ltAnsi, "F must be followed by a font size up to 1638"},
        {"ab<F99999>c", ltAnsi, "F must be followed by a font size up to 1638"},
        {"ab<Z>c", ltGB, "Z之后必须是不超过1024的列宽"},
        {"ab<Z1025>c", ltAnsi, "Z must be followed by a column width up to 1024"},
        {"ab<Cx>c", ltAnsi, "C must be followed by a double quote"},
        {"ab<C\"red>c", ltAnsi, "The value of C has no closing double quote"},
        {"ab<BQ>c", ltAnsi, "Unknown attribute in markup tag:BQ"},
        {"ab<Q>c", ltBIG5, Big5(u8"標記中有未知的屬性") + ":Q"},
        // Outside what the markup allows: explicit errors, nothing read past the text.
        {"ab<B c", ltAnsi, "Markup tag without its closing >"},
        {"ab<@piece c", ltGB, "标记缺少结束的>"},
        {"ab<@" + std::string(52, 'p') + ">c", ltAnsi, "Conditional text longer than 51 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RichForm f;
        f.edit->SetLanguage(c.language);
        QJProperty record;
        EXPECT_EQ(Raised([&] { f.edit->Add(c.markup, record); }), c.message);
        EXPECT_EQ(f.edit->Text(), "ab");
    }
    RichForm f;
    QJProperty record;
    // The piece and its key hold 51 bytes at most together.
    EXPECT_EQ(f.edit->Add("<@" + std::string(49, 'p') + "|K>ok", record), 2);
    EXPECT_EQ(Raised([&] { f.edit->SetAttributes("C\"teal\"B"); }), "(none)");
}

TEST(QJRichEdit, PublishesItsBindingAndShowsItsLines)
{
    std::unique_ptr<TQJRichEdit, FreeComponent> fresh(Create<TQJRichEdit>(nullptr));
    EXPECT_EQ(fresh->Height(), 50);
    RichForm f;
    EXPECT_EQ(GetOrdProp(f.edit, "CanBeEmpty"), 1);
    EXPECT_EQ(GetEnumProp(f.edit, "TextType"), "ttAny");
    for (const char* name : {"DataField", "Language", "CheckWhenExit", "CtrlName", "ReadOnly", "Lines"})
        EXPECT_TRUE(IsPublishedProp(f.edit, name)) << name;
    for (const char* name : {"Text", "Visible", "Enabled"})
        EXPECT_FALSE(IsPublishedProp(f.edit, name)) << name;
    QJProperty record;
    f.edit->Add("first<BR/>second", record);
    TDriver d(f.form.get());
    EXPECT_NE(d.Rendering().find("| second"), std::string::npos) << d.Rendering();
}
