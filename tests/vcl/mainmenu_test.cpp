/*
 * Checks that key presses run the main menu items holding the matching shortcut, and that hidden,
 * disabled or deleted menus stop doing so. The form comes from a layout text that assigns the
 * menu, and its edit receives the keys no shortcut takes. Items log their caption when clicked.
 */
#include <gtest/gtest.h>

#include "layoutform.h"
#include "platform/rtl/create.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/tedit.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/win/keys.h"
#include "support/tdriver.h"

using zq::test::TDriver;

namespace {

struct MenuForm {
    FormPtr form = LoadLayout("  Menu = MainMenu\n"
                              "MainMenu: TMainMenu\n"
                              "EditName: TEdit\n");
    TMainMenu* menu = Child<TMainMenu>(form.get(), "MainMenu");
    Lines log;

    // A shortCut of 0 gives the item none. The handler copies the caption but captures this, so
    // the MenuForm must outlive the clicks.
    TMenuItem* Item(TMenuItem* parent, const char* caption, TShortCut shortCut = 0)
    {
        TMenuItem* item = Create<TMenuItem>(form.get());
        item->SetCaption(caption);
        item->SetShortCut(shortCut);
        std::string name = caption;
        item->OnClick = [this, name](TObject*) { log.push_back(name); };
        parent->Add(item);
        return item;
    }
};

TEST(MainMenu, AShortcutRunsItsItemAndTheKeyGoesNoFurther)
{
    MenuForm f;
    ASSERT_EQ(f.form->Menu(), f.menu);
    TMenuItem* file = f.Item(f.menu->Items(), "文件");
    f.Item(file, "保存", ShortCut('S', {ssCtrl}));
    f.Item(file, "刷新", ShortCut(VK_F5, {}));
    auto* edit = Child<TEdit>(f.form.get(), "EditName");
    edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { f.log.push_back("OnKeyDown " + std::to_string(key)); };
    TDriver d(f.form.get());
    d.Focus("EditName").Type("ab");
    // Typing "ab" logged key events of its own.
    f.log.clear();
    d.Press('S', {ssCtrl});
    d.Press(VK_F5);
    d.Press('S');
    // The shortcuts never reach OnKeyDown. A plain S matches no item, so the edit gets key 83 and
    // types "s".
    EXPECT_EQ(f.log, (Lines{"保存", "刷新", "OnKeyDown 83"}));
    EXPECT_TRUE(d.Shows("EditName", "abs"));
}

TEST(MainMenu, HiddenOrDisabledItemsAndWhatIsUnderThemKeepTheirShortcutsShut)
{
    MenuForm f;
    TMenuItem* file = f.Item(f.menu->Items(), "文件");
    TMenuItem* save = f.Item(file, "保存", ShortCut('S', {ssCtrl}));
    TDriver d(f.form.get());
    // The unary plus turns each lambda into a function pointer, giving both the one type the
    // braced list needs. Each way of shutting is tried on the parent and on the item itself.
    for (auto shut : {+[](TMenuItem* i) { i->SetVisible(false); }, +[](TMenuItem* i) { i->SetEnabled(false); }}) {
        for (TMenuItem* item : {file, save}) {
            shut(item);
            d.Press('S', {ssCtrl});
            item->SetVisible(true);
            item->SetEnabled(true);
        }
    }
    EXPECT_EQ(f.log, Lines{});
    d.Press('S', {ssCtrl});
    EXPECT_EQ(f.log, Lines{"保存"});

    // Deleting the menu also clears the form's reference to it, so a later key press finds no
    // menu.
    delete f.menu;
    EXPECT_EQ(f.form->Menu(), nullptr);
    d.Press('S', {ssCtrl});
    EXPECT_EQ(f.log, Lines{"保存"});
}

TEST(MainMenu, ItemsPublishWhatTheFormStringsSet)
{
    MenuForm f;
    TMenuItem* item = f.Item(f.menu->Items(), "文件", ShortCut('N', {ssCtrl, ssShift}));
    // A shortcut is the key code combined with modifier flags.
    EXPECT_EQ(item->ShortCut(), 'N' | scCtrl | scShift);
    for (const char* name : {"Caption", "Hint", "ShortCut", "ImageIndex", "Enabled", "Visible", "OnClick"})
        EXPECT_TRUE(IsPublishedProp(item, name)) << name;
    SetStrProp(item, "Hint", "新建");
    EXPECT_EQ(item->Hint(), "新建");
    EXPECT_FALSE(IsPublishedProp(f.menu, "Caption"));
    EXPECT_TRUE(IsPublishedProp(f.form.get(), "Menu"));
}

}  // namespace
