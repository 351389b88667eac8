/*
 * Filters what is typed or pasted into a multi-line field. WndProc hands each such message to the
 * shared input checks with the current type, format and text, and passes on to the base what they
 * do not drop.
 */
#include "controls/input/tqjmemo.h"

#include "controls/input/inputfilter.h"
#include "controls/input/ttexttype.h"

const TClassInfo& TQJMemo::Info()
{
    static const auto info = TClassInfo::Make<TQJMemo>("TQJMemo", TCustomMemo::Info(), [](TPublisher& p) {
        TCustomMemo::Publish(p, {"Lines", "Align", "TabOrder", "ReadOnly", "WordWrap", "ScrollBars", "BorderStyle", "BorderWidth",
                                 "WantReturns", "WantTabs", "MaxLength", "Color", "Font", "ParentFont", "ImeName", "OnChange",
                                 "OnKeyPress"});
        PublishBoundText<TQJMemo>(p, &TQJMemo::SetTextType);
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
    // The result views this text, so it is kept in a member that outlives the call. The next call
    // replaces it.
    checkedText_ = Text();
    return {checkedText_.View(), SelStart(), SelLength()};
}

void TQJMemo::SetTextType(TTextType type)
{
    // While this runs, textType_ still holds the old type.
    zq::input::ShowAsTextType(*this, type, *format_);
    textType_ = type;
}

void TQJMemo::WndProc(TMessage& message)
{
    if (message.Msg == WM_CHAR || message.Msg == WM_PASTE)
        if (zq::input::DropsInput(*this, message, textType_, *format_, Input()))
            return;
    TCustomMemo::WndProc(message);
}
