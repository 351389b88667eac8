/*
 * Publishes the fields of an input format under their property names and keeps the maximum length
 * in step with the owning edit control. Most fields are only stored here; a change of the maximum
 * goes through SetMaxLength, which also passes it to the owner. Assign uses that same path.
 */
#include "controls/input/ttextformat.h"

#include "platform/rtl/tclassinfo.h"
#include "platform/vcl/tcustomedit.h"

const TClassInfo& TTextFormat::Info()
{
    static const auto info = TClassInfo::Make<TTextFormat>("TTextFormat", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TTextFormat>("MaxLength", &TTextFormat::MaxLength, &TTextFormat::SetMaxLength);
        p.RegisterProperty<TTextFormat>("MinLength", &TTextFormat::MinLength, &TTextFormat::SetMinLength);
        p.RegisterProperty<TTextFormat>("IntLength", &TTextFormat::IntLength, &TTextFormat::SetIntLength);
        p.RegisterProperty<TTextFormat>("DecLength", &TTextFormat::DecLength, &TTextFormat::SetDecLength);
        p.RegisterProperty<TTextFormat>("CanBeNegative", &TTextFormat::CanBeNegative, &TTextFormat::SetCanBeNegative);
        p.RegisterProperty<TTextFormat>("ContainsLetter", &TTextFormat::ContainsLetter, &TTextFormat::SetContainsLetter);
        p.RegisterProperty<TTextFormat>("ContainsNumber", &TTextFormat::ContainsNumber, &TTextFormat::SetContainsNumber);
        p.RegisterProperty<TTextFormat>("ContainsChinese", &TTextFormat::ContainsChinese, &TTextFormat::SetContainsChinese);
        p.RegisterProperty<TTextFormat>("ContainsExtraChar", &TTextFormat::ContainsExtraChar,
                                        &TTextFormat::SetContainsExtraChar);
        p.RegisterProperty<TTextFormat>("ExtraChar", &TTextFormat::ExtraChar, &TTextFormat::SetExtraChar);
    });
    return *info;
}

// A null owner is allowed: the format then only holds its values, as the derived column format
// does.
TTextFormat::TTextFormat(TCustomEdit* owner) : owner_(owner) { Claim(Info()); }

void TTextFormat::SetMaxLength(int length)
{
    // An unchanged length is not passed on. A new format starts at 0, so setting 0 on it leaves
    // the control's own limit as it is.
    if (length == maxLength_)
        return;
    maxLength_ = length;
    if (owner_)
        owner_->SetMaxLength(length);
}

void TTextFormat::Assign(const TPersistent* source)
{
    // The cast also gives null for a null source, so both that and a foreign type go to the base
    // class.
    const auto* other = dynamic_cast<const TTextFormat*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Goes through the setter so that this format's own control takes the new limit; owner_ itself
    // is not copied.
    SetMaxLength(other->maxLength_);
    minLength_ = other->minLength_;
    intLength_ = other->intLength_;
    decLength_ = other->decLength_;
    canBeNegative_ = other->canBeNegative_;
    containsLetter_ = other->containsLetter_;
    containsNumber_ = other->containsNumber_;
    containsChinese_ = other->containsChinese_;
    containsExtraChar_ = other->containsExtraChar_;
    extraChar_ = other->extraChar_;
}
