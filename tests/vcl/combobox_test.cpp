#include <gtest/gtest.h>

#include <source_location>

#include "platform/rtl/tstrings.h"
#include "platform/rtl/typinfo.h"
#include "platform/vcl/formrender.h"
#include "platform/vcl/formresource.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tcombobox.h"
#include "platform/vcl/tedit.h"
#include "smallform.h"
#include "support/tdriver.h"

using zq::test::DriverError;
using zq::test::TDriver;

namespace {

struct ComboForm {
    FormPtr form = MakeForm("FormCombo");
    TComboBox* combo = Add<TComboBox>(form.get(), "ComboCurrency", 10, 10, 120, 21);
    TEdit* other = Add<TEdit>(form.get(), "EditOther", 10, 60);
    Lines log;

    explicit ComboForm(int items = 3)
    {
        const char* names[] = {"USD", "CNY", "人民币"};
        for (int i = 0; i < items; ++i)
            combo->Items()->Add(i < 3 ? names[i] : "ITEM" + std::to_string(i));
        combo->OnChange = [this](TObject*) { log.push_back("OnChange"); };
        combo->OnClick = [this](TObject*) { log.push_back("OnClick"); };
        combo->OnDropDown = [this](TObject*) { log.push_back("OnDropDown"); };
        combo->OnCloseUp = [this](TObject*) { log.push_back("OnCloseUp"); };
    }
};

}  // namespace

TEST(ComboBox, PickingAnItemOpensTheListAndFiresWhatAChoiceFires)
{
    ComboForm f;
    TDriver d(f.form.get());
    d.Pick("ComboCurrency", "CNY");
    EXPECT_EQ(f.log, (Lines{"OnDropDown", "OnCloseUp", "OnClick", "OnChange"}));
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_TRUE(d.Shows("ComboCurrency", "CNY"));
    EXPECT_EQ(d.FocusedName(), "ComboCurrency");
    EXPECT_FALSE(f.combo->DroppedDown());
}

TEST(ComboBox, AnOnSelectHandlerTakesTheChoiceInPlaceOfOnChange)
{
    ComboForm f;
    f.combo->OnSelect = [&f](TObject*) { f.log.push_back("OnSelect"); };
    TDriver d(f.form.get());
    d.Pick("ComboCurrency", "人民币");
    EXPECT_EQ(f.log, (Lines{"OnDropDown", "OnCloseUp", "OnClick", "OnSelect"}));
    EXPECT_EQ(f.combo->Text(), "人民币");
}

TEST(ComboBox, PickingAnItemBelowTheOpenRowsScrollsTheListToIt)
{
    ComboForm f(20);
    f.combo->SetDropDownCount(5);
    TDriver d(f.form.get());
    d.Pick("ComboCurrency", "ITEM17");
    EXPECT_EQ(f.combo->ItemIndex(), 17);
    d.Pick("ComboCurrency", "USD");
    EXPECT_EQ(f.combo->ItemIndex(), 0);
}

TEST(ComboBox, PickFailsForAnAbsentItemAndForAComboWithoutDropDownList)
{
    ComboForm f;
    TDriver d(f.form.get());
    EXPECT_THROW(d.Pick("ComboCurrency", "EUR"), DriverError);
    f.combo->SetStyle(csSimple);
    EXPECT_THROW(d.Pick("ComboCurrency", "USD"), DriverError);
    EXPECT_THROW(d.Pick("EditOther", "USD"), DriverError);
}

TEST(ComboBox, CodeThatSelectsOrSetsTheTextFiresNothing)
{
    ComboForm f;
    f.combo->SetItemIndex(2);
    EXPECT_EQ(f.combo->Text(), "人民币");
    f.combo->SetText("free text");
    EXPECT_EQ(f.combo->ItemIndex(), 2);
    f.combo->SetItemIndex(7);
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.combo->Text(), "");
    f.combo->Perform(CB_SETCURSEL, 1);
    EXPECT_EQ(f.combo->Text(), "CNY");
    EXPECT_EQ(f.combo->Perform(CB_GETCURSEL), 1);
    EXPECT_TRUE(f.log.empty());
}

TEST(ComboBox, TypingChangesTheTextAndLeavesNoItemSelected)
{
    ComboForm f;
    f.combo->SetItemIndex(0);
    TDriver d(f.form.get());
    d.Focus("ComboCurrency").Press(VK_END).Type("X");
    EXPECT_EQ(f.combo->Text(), "USDX");
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.log, (Lines{"OnChange"}));
    d.Press(VK_BACK).Type("人");
    EXPECT_EQ(f.combo->Text(), "USD人");
}

TEST(ComboBox, AListOnlyComboTakesNoTextAndGoesToTheItemOfATypedLetter)
{
    ComboForm f;
    f.combo->SetStyle(csDropDownList);
    TDriver d(f.form.get());
    d.Focus("ComboCurrency").Type("c");
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_TRUE(d.Shows("ComboCurrency", "CNY"));
    EXPECT_EQ(f.log, (Lines{"OnClick", "OnChange"}));
    f.combo->SetText("usd");
    EXPECT_EQ(f.combo->ItemIndex(), 0);
    EXPECT_EQ(f.combo->Text(), "USD");
    f.combo->SetText("EUR");
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.combo->Text(), "");
}

TEST(ComboBox, ArrowKeysChooseTheNextItemAsTheOperatorDoes)
{
    ComboForm f;
    TDriver d(f.form.get());
    d.Focus("ComboCurrency").Press(VK_DOWN).Press(VK_DOWN);
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_EQ(f.log, (Lines{"OnClick", "OnChange", "OnClick", "OnChange"}));
    f.log.clear();
    d.Press(VK_DOWN, TShiftState{ssAlt});
    EXPECT_TRUE(f.combo->DroppedDown());
    d.Press(VK_RETURN);
    EXPECT_FALSE(f.combo->DroppedDown());
    EXPECT_EQ(f.log, (Lines{"OnDropDown", "OnCloseUp"}));
}

TEST(ComboBox, ChangingTheStyleMakesTheWindowAgainAndKeepsItemsTextAndSelection)
{
    ComboForm f;
    TDriver d(f.form.get());
    f.combo->SetItemIndex(1);
    HWND before = f.combo->Handle();
    f.combo->SetStyle(csSimple);
    EXPECT_NE(f.combo->Handle(), before);
    EXPECT_EQ(f.combo->Items()->Count(), 3);
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_EQ(f.combo->Text(), "CNY");
    // A text typed into the edit gives way to the chosen item's in a list-only style.
    f.combo->SetStyle(csDropDown);
    d.Focus("ComboCurrency").Press(VK_END).Type("Z");
    f.combo->SetItemIndex(2);
    f.combo->SetText("typed");
    f.combo->SetStyle(csDropDownList);
    EXPECT_EQ(f.combo->Text(), "人民币");
    EXPECT_TRUE(f.log == (Lines{"OnChange"}));
}

TEST(ComboBox, EditSelectionAndDropDownMessages)
{
    ComboForm f;
    f.combo->SetItemIndex(0);
    f.combo->Perform(CB_SETEDITSEL, 0, 1 | (-1 << 16));
    EXPECT_EQ(f.combo->SelStart(), 1);
    EXPECT_EQ(f.combo->SelLength(), 2);
    DWORD start = 0, end = 0;
    f.combo->Perform(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    f.combo->Perform(CB_SHOWDROPDOWN, 1);
    EXPECT_EQ(f.combo->Perform(CB_GETDROPPEDSTATE), 1);
    f.combo->Perform(CB_SHOWDROPDOWN, 0);
    EXPECT_EQ(f.log, (Lines{"OnDropDown", "OnCloseUp"}));
    f.combo->SetStyle(csDropDownList);
    EXPECT_EQ(f.combo->Perform(CB_SETEDITSEL, 0, 0), CB_ERR);
}

TEST(ComboBox, TheEditPartObeysItsReadOnlyMessageAndTheMaximumLength)
{
    ComboForm f;
    f.combo->SetMaxLength(4);
    TDriver d(f.form.get());
    d.Focus("ComboCurrency").Type("ABCDE");
    EXPECT_EQ(f.combo->Text(), "ABCD");
    SendMessage(f.combo->EditHandle(), EM_SETREADONLY, 1, 0);
    d.Press(VK_BACK).Type("Q");
    EXPECT_EQ(f.combo->Text(), "ABCD");
}

namespace {

// Logs the program's openings and closings of the list, which come as messages.
class TLoggingCombo : public TComboBox {
public:
    explicit TLoggingCombo(TComponent* owner) : TComboBox(owner) {}
    Lines messages;
    void WndProc(TMessage& message) override
    {
        TComboBox::WndProc(message);
        if (message.Msg == CB_SHOWDROPDOWN)
            messages.push_back("CB_SHOWDROPDOWN " + std::to_string(message.WParam));
    }
};

}  // namespace

TEST(ComboBox, TheProgramOpensAndClosesTheListByMessageAndTheOperatorWithout)
{
    FormPtr form = MakeForm("FormLogged");
    auto* combo = Add<TLoggingCombo>(form.get(), "ComboLogged", 10, 10);
    combo->Items()->SetText("A\r\nB");
    combo->SetDroppedDown(true);
    combo->SetDroppedDown(false);
    TDriver d(form.get());
    d.Pick("ComboLogged", "B");
    EXPECT_EQ(combo->messages, (Lines{"CB_SHOWDROPDOWN 1", "CB_SHOWDROPDOWN 0"}));
}

TEST(ComboBox, AnIndexReadBeforeItsItemsSelectsWhenTheItemsCome)
{
    ComboForm f(0);
    zq::ResourceLoader::SetLoading(*f.combo, true);
    f.combo->SetItemIndex(1);
    f.combo->Items()->Add("USD");
    f.combo->Items()->Add("CNY");
    zq::ResourceLoader::SetLoading(*f.combo, false);
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_EQ(f.combo->Text(), "CNY");
    f.combo->SetItemIndex(5);
    f.combo->Items()->Add("EUR");
    EXPECT_EQ(f.combo->ItemIndex(), -1);
}

namespace {

// Refuses pastes in its edit part, as a derived combo may.
class TNoPasteCombo : public TComboBox {
public:
    explicit TNoPasteCombo(TComponent* owner) : TComboBox(owner) {}

protected:
    void EditWndProc(TMessage& message) override
    {
        if (message.Msg != WM_PASTE)
            TComboBox::EditWndProc(message);
    }
};

}  // namespace

TEST(ComboBox, ThePastedTextGoesThroughTheEditPartsWindowProcedure)
{
    FormPtr form = MakeForm("FormPaste");
    auto* plain = Add<TComboBox>(form.get(), "ComboPlain", 10, 10);
    Add<TNoPasteCombo>(form.get(), "ComboGuarded", 10, 40);
    TDriver d(form.get());
    d.Focus("ComboPlain").Paste("12\r\n34");
    EXPECT_EQ(plain->Text(), "12");
    d.Focus("ComboGuarded").Paste("12");
    EXPECT_TRUE(d.Shows("ComboGuarded", ""));
}

TEST(ComboBox, ItsRenderingShowsTheTextAndTheItemsWithTheChosenOne)
{
    ComboForm f;
    f.combo->SetItemIndex(1);
    std::string text = zq::RenderControl(*f.combo);
    EXPECT_EQ(text, "TComboBox ComboCurrency \"CNY\"\n  | USD\n  > CNY\n  | \xE4\xBA\xBA\xE6\xB0\x91\xE5\xB8\x81\n");
}

TEST(ComboBox, PublishesTheComboPropertiesAndClearingItemsKeepsTypedText)
{
    ComboForm f;
    for (const char* name : {"Style", "Items", "ItemIndex", "DropDownCount", "OnSelect", "OnDropDown", "OnCloseUp", "Sorted"})
        EXPECT_TRUE(IsPublishedProp(f.combo, name)) << name;
    EXPECT_FALSE(IsPublishedProp(f.combo, "Caption"));
    SetOrdProp(f.combo, "Style", csDropDownList);
    EXPECT_EQ(f.combo->Style(), csDropDownList);
    f.combo->SetStyle(csDropDown);
    f.combo->SetItemIndex(2);
    f.combo->Items()->Clear();
    EXPECT_EQ(f.combo->ItemIndex(), -1);
    EXPECT_EQ(f.combo->Text(), "人民币");
}

TEST(StandardControls, FormResourcesMakeEachByItsClassName)
{
    FormPtr form = MakeForm("FormFactory");
    for (const char* name : {"TComboBox", "TCheckBox", "TRadioButton", "TRadioGroup", "TListBox", "TCheckListBox", "TMemo",
                             "TRichEdit"}) {
        SCOPED_TRACE(name);
        const TClassInfo* cls = zq::FindClass(name);
        ASSERT_NE(cls, nullptr);
        ASSERT_NE(cls->GetFactory(), nullptr);
        TComponent* made = cls->GetFactory()(form.get());
        EXPECT_EQ(made->ClassName(), name);
    }
}
