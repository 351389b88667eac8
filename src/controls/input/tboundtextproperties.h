#pragma once

#include "controls/input/tlanguagetype.h"
#include "controls/input/ttexttype.h"
#include "platform/rtl/ansistring.h"
#include "platform/rtl/tclassinfo.h"

// The record-binding properties of the free-text fields (the memo and the rich edit), which the
// forms read and write and which nothing checks on leaving the field.
class TBoundTextProperties {
public:
    bool CanBeEmpty() const { return canBeEmpty_; }
    void SetCanBeEmpty(bool value) { canBeEmpty_ = value; }
    bool CheckWhenExit() const { return checkWhenExit_; }
    void SetCheckWhenExit(bool value) { checkWhenExit_ = value; }
    AnsiString DataField() const { return dataField_; }
    void SetDataField(const AnsiString& field) { dataField_ = field; }
    AnsiString CtrlName() const { return ctrlName_; }
    void SetCtrlName(const AnsiString& name) { ctrlName_ = name; }
    TTextType TextType() const { return textType_; }
    void SetTextType(TTextType type) { textType_ = type; }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }

protected:
    // Publishes them for the field class C, whose own setter of the type may do more.
    template <class C, class SetType>
    static void PublishBoundText(TPublisher& p, SetType setTextType)
    {
        p.RegisterProperty<C>("DataField", &C::DataField, &C::SetDataField);
        p.RegisterProperty<C>("TextType", &C::TextType, setTextType);
        p.RegisterProperty<C>("Language", &C::Language, &C::SetLanguage);
        p.RegisterProperty<C>("CanBeEmpty", &C::CanBeEmpty, &C::SetCanBeEmpty);
        p.RegisterProperty<C>("CheckWhenExit", &C::CheckWhenExit, &C::SetCheckWhenExit);
        p.RegisterProperty<C>("CtrlName", &C::CtrlName, &C::SetCtrlName);
    }

    TTextType textType_ = ttAny;

private:
    bool canBeEmpty_ = true;
    bool checkWhenExit_ = false;
    AnsiString dataField_;
    AnsiString ctrlName_;
    TLanguageType language_ = ltAnsi;
};
