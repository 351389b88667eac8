#include "controls/input/tqjmemo.h"

#include "controls/input/inputfilter.h"
#include "controls/input/ttexttype.h"

const TClassInfo& TQJMemo::Info()
{
    static const auto info = TClassInfo::Make<TQJMemo>("TQJMemo", TCustomMemo::Info(), [](TPublisher& p) {
        TCustomMemo::Publish(p, {"Lines", "Align", "TabOrder", "ReadOnly", "WordWrap", "ScrollBars", "BorderStyle", "BorderWidth",
                                 "WantReturns", "WantTabs", "MaxLength", "Color", "Font", "ParentFont", "ImeName", "OnChange",
                                 "OnKeyPress"});
        p.RegisterProperty<TQJMemo>("DataField", &TQJMemo::DataField, &TQJMemo::SetDataField);
        p.RegisterProperty<TQJMemo>("TextType", &TQJMemo::TextType, &TQJMemo::SetTextType);
        p.RegisterProperty<TQJMemo>("Language", &TQJMemo::Language, &TQJMemo::SetLanguage);
        p.RegisterProperty<TQJMemo>("CanBeEmpty", &TQJMemo::CanBeEmpty, &TQJMemo::SetCanBeEmpty);
        p.RegisterProperty<TQJMemo>("CheckWhenExit", &TQJMemo::CheckWhenExit, &TQJMemo::SetCheckWhenExit);
        p.RegisterProperty<TQJMemo>("CtrlName", &TQJMemo::CtrlName, &TQJMemo::SetCtrlName);
        p.RegisterReadOnly<TQJMemo>("TextFormat", &TQJMemo::TextFormat);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJMemo> registered;
}

TQJMemo::TQJMemo(TComponent* owner) : TCustomMemo(owner), format_(std::make_unique<TTextFormat>(this))
{
    Claim(Info());
    SetHeight(50);
}

TQJMemo::~TQJMemo() = default;

zq::input::TTextInput TQJMemo::Input() const
{
    checkedText_ = Text();
    return {checkedText_.View(), SelStart(), SelLength()};
}

void TQJMemo::SetTextType(TTextType type)
{
    SetAlignment(taLeftJustify);
    zq::input::TTypeLook look = zq::input::ApplyTypeDefaults(type, *format_);
    SetAlignment(look.alignment);
    if (look.password)
        SetPasswordChar('*');
    textType_ = type;
}

void TQJMemo::WndProc(TMessage& message)
{
    if (message.Msg == WM_CHAR || message.Msg == WM_PASTE)
        if (zq::input::DropsInput(*this, message, textType_, *format_, Input()))
            return;
    TCustomMemo::WndProc(message);
}
