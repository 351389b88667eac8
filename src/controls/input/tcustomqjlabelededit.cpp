#include "controls/input/tcustomqjlabelededit.h"

const TClassInfo& TCustomQJLabeledEdit::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJLabeledEdit>("TCustomQJLabeledEdit", TCustomQJEdit::Info());
    return *info;
}

void TCustomQJLabeledEdit::PublishLabeled(TPublisher& p)
{
    using E = TCustomQJLabeledEdit;
    p.RegisterProperty<E>("Caption", &E::GetCaption, &E::SetCaption);
    p.RegisterProperty<E>("LabelAlignment", &E::LabelAlignment, &E::SetLabelAlignment);
    p.RegisterProperty<E>("LabelAutoSize", &E::GetLabelAutoSize, &E::SetLabelAutoSize);
    p.RegisterProperty<E>("LabelWidth", &E::GetLabelWidth, &E::SetLabelWidth);
    p.RegisterProperty<E>("LabelPosition", &E::LabelPosition, &E::SetLabelPosition);
    p.RegisterProperty<E>("LabelSpacing", &E::LabelSpacing, &E::SetLabelSpacing);
    p.RegisterProperty<E>("LabelColor", &E::LabelColor, &E::SetLabelColor);
    p.RegisterProperty<E>("EmptyOption", &E::EmptyOption, &E::SetEmptyOption);
    p.RegisterProperty<TCustomEdit>("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection);
    TControl::Publish(p, {"ParentFont"});
}

void TCustomQJLabeledEdit::SetCaption(const AnsiString& caption)
{
    Labels().SetText(caption);
    SetLabelPosition(LabelPosition());
    Labels().InitMark();
}
