// The class library's own texts in the operator's language, and the edit's menu they name.

#include <gtest/gtest.h>

#include <source_location>

#include "platform/vcl/builtintexts.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tmenuitem.h"
#include "platform/vcl/tpopupmenu.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "platform/win/settings.h"
#include "smallform.h"
#include "support/tdriver.h"

namespace {

using zq::test::TDriver;

struct MenuCase {
    const char* language;
    std::u8string_view undo, selectAll;
    std::source_location where;
};

MenuCase Row(const char* language, std::u8string_view undo, std::u8string_view selectAll,
             std::source_location where = std::source_location::current())
{
    return {language, undo, selectAll, where};
}

const MenuCase kMenus[] = {
    Row(nullptr, u8"&Undo", u8"Select &All"),
    Row("0", u8"&Undo", u8"Select &All"),
    Row("1", u8"撤销(&U)", u8"全选(&A)"),
    Row("2", u8"復原(&U)", u8"全選(&A)"),
};

std::string Utf8Of(const TMenuItem* item) { return zq::ToUtf8(item->Caption().View()); }

TEST(BuiltInTexts, TheEditsMenuSpeaksTheOperatorsLanguage)
{
    for (const MenuCase& c : kMenus) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.language ? c.language : "unset");
        zq::ScopedSetting language("LANGUAGE", c.language ? std::optional<std::string>(c.language) : std::nullopt);
        FormPtr form = MakeForm("FormMenu");
        Add<TEdit>(form.get(), "EditCode", 10, 10);
        TDriver d(form.get());
        d.Focus("EditCode").Type("ab").RightClick("EditCode");
        TPopupMenu* menu = TPopupMenu::Open();
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->Items()->Count(), 8);
        EXPECT_EQ(Utf8Of(menu->Items()->Items(0)), std::string(c.undo.begin(), c.undo.end()));
        EXPECT_EQ(Utf8Of(menu->Items()->Items(7)), std::string(c.selectAll.begin(), c.selectAll.end()));
        TPopupMenu::CloseOpen();
    }
    zq::ScopedSetting language("LANGUAGE", "1");
    EXPECT_EQ(zq::BuiltInText(zq::TBuiltInText::Paste), "粘贴(&P)") << "in the code page's bytes";
    EXPECT_EQ(zq::BoxButtonText(IDCANCEL), "取消") << "a message box's buttons too";
}

TEST(BuiltInTexts, UndoTakesBackTheOperatorsLastChangeAndPutsItBackAgain)
{
    zq::ScopedSetting language("LANGUAGE", "1");
    FormPtr form = MakeForm("FormUndo");
    auto* edit = Add<TEdit>(form.get(), "EditCode", 10, 10);
    TDriver d(form.get());
    d.Focus("EditCode").Type("ab").Type("c");
    d.RightClick("EditCode").Choose("撤销(U)");
    EXPECT_EQ(edit->Text(), "ab");
    d.RightClick("EditCode").Choose("撤销(U)");
    EXPECT_EQ(edit->Text(), "abc") << "a second undo puts the change back";
    edit->SetText("set in code");
    EXPECT_FALSE(edit->CanUndo());
    d.RightClick("EditCode");
    EXPECT_FALSE(TPopupMenu::Open()->Items()->Items(0)->Enabled());
    TPopupMenu::CloseOpen();
}

}  // namespace
