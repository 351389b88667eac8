#include "platform/vcl/tmenuitem.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmenu.h"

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
        p.RegisterProperty<TMenuItem>("SubMenuImages", &TMenuItem::SubMenuImages, &TMenuItem::SetSubMenuImages);
        p.RegisterEvent("OnClick", &TMenuItem::OnClick);
        p.RegisterEvent("OnDrawItem", &TMenuItem::OnDrawItem);
        p.RegisterEvent("OnMeasureItem", &TMenuItem::OnMeasureItem);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TMenuItem> registered;

// The command ids in use; an item takes the lowest free one and gives it back at its end.
std::vector<bool>& CommandsInUse()
{
    static std::vector<bool> used(1, true);  // 0 is no command
    return used;
}

WORD TakeCommand()
{
    std::vector<bool>& used = CommandsInUse();
    auto free = std::find(used.begin(), used.end(), false);
    const size_t id = static_cast<size_t>(free - used.begin());
    if (id > 0xFFFF)
        throw EInvalidOperation("Out of menu command ids");
    if (free == used.end())
        used.push_back(true);
    else
        *free = true;
    return static_cast<WORD>(id);
}

void GiveBackCommand(WORD id) { CommandsInUse()[id] = false; }

constexpr int kImageLeft = 2, kTextGap = 8, kRightGap = 16;
}  // namespace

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

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), command_(TakeCommand()) { Claim(Info()); }

TMenuItem::~TMenuItem()
{
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
    SetSubMenuImages(nullptr);
    GiveBackCommand(command_);
}

void TMenuItem::SetSubMenuImages(TImageList* images) { ReferTo(subMenuImages_, images); }

void TMenuItem::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == subMenuImages_)
        subMenuImages_ = nullptr;
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        zq::RaiseListIndex(index);
    return items_[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count() - (item->parent_ == this ? 1 : 0), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item->parent_)
        item->parent_->Remove(item);
    if (index < 0 || index > Count())
        zq::RaiseListIndex(index);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(int index)
{
    if (!parent_)
        return;
    TMenuItem* parent = parent_;
    parent->Remove(this);
    parent->Insert(std::clamp(index, 0, parent->Count()), this);
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

TImageList* TMenuItem::ImageList() const
{
    for (const TMenuItem* p = parent_; p; p = p->parent_)
        if (p->subMenuImages_)
            return p->subMenuImages_;
    TMenu* menu = GetParentMenu();
    return menu ? menu->Images() : nullptr;
}

bool TMenuItem::OwnerDrawn() const
{
    TMenu* menu = GetParentMenu();
    return menu && menu->OwnerDraw();
}

void TMenuItem::MeasureItem(TCanvas* canvas, int& width, int& height)
{
    const TImageList* images = ImageList();
    const int imageWidth = images ? images->Width() : 16;
    if (IsLine()) {
        width = kImageLeft + imageWidth + kTextGap;
        height = kLineHeight;
    } else {
        const int text = canvas ? canvas->TextWidth(zq::StripAccelerators(caption_)) : 0;
        width = kImageLeft + imageWidth + kTextGap + text + kRightGap;
        height = std::max(kItemHeight, images ? images->Height() + 3 : 0);
    }
    if (OwnerDrawn() && OnMeasureItem)
        OnMeasureItem(this, canvas, width, height);
}

void TMenuItem::DrawItem(TCanvas* canvas, const TRect& rect, bool selected)
{
    if (OwnerDrawn() && OnDrawItem) {
        OnDrawItem(this, canvas, rect, selected);
        return;
    }
    canvas->FillRect(rect);
    const TImageList* images = ImageList();
    if (IsLine()) {
        canvas->Pen()->Color = clBtnShadow;
        const int middle = rect.Top + rect.Height() / 2;
        canvas->MoveTo(rect.Left, middle);
        canvas->LineTo(rect.Right, middle);
        return;
    }
    if (images)
        images->Draw(canvas, rect.Left + kImageLeft, rect.Top + (rect.Height() - images->Height()) / 2, imageIndex_, enabled_);
    TRect text = rect;
    text.Left += kImageLeft + (images ? images->Width() : 16) + kTextGap;
    canvas->DrawText(caption_, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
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
