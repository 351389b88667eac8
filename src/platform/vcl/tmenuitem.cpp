#include "platform/vcl/tmenuitem.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"

const TClassInfo& TMenuItem::Info()
{
    static const auto info = TClassInfo::Make<TMenuItem>("TMenuItem", TComponent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TMenuItem>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
        p.RegisterProperty<TMenuItem>("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
        p.RegisterProperty<TMenuItem>("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled);
        p.RegisterProperty<TMenuItem>("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible);
        p.RegisterProperty<TMenuItem>("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked);
        p.RegisterProperty<TMenuItem>("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex);
        p.RegisterProperty<TMenuItem>("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut);
        p.RegisterEvent("OnClick", &TMenuItem::OnClick);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TMenuItem> registered;
}

TShortCut ShortCut(WORD key, TShiftState shift)
{
    TShortCut result = key & 0xFF;
    if (shift.Contains(ssShift))
        result |= scShift;
    if (shift.Contains(ssCtrl))
        result |= scCtrl;
    if (shift.Contains(ssAlt))
        result |= scAlt;
    return result;
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) { Claim(Info()); }

TMenuItem::~TMenuItem()
{
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseListIndex(index);
    return items_[static_cast<size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    if (item->parent_)
        item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    if (std::erase(items_, item))
        item->parent_ = nullptr;
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}
