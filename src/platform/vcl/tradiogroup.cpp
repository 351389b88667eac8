#include "platform/vcl/tradiogroup.h"

#include <algorithm>

#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/tstringlist.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/tradiobutton.h"

const TClassInfo& TCustomRadioGroup::Info()
{
    static const auto info = TClassInfo::Make<TCustomRadioGroup>("TCustomRadioGroup", TWinControl::Info());
    return *info;
}

const TClassInfo& TRadioGroup::Info()
{
    static const auto info = TClassInfo::Make<TRadioGroup>("TRadioGroup", TCustomRadioGroup::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "BiDiMode", "Caption", "Color", "Constraints", "Ctl3D", "DragCursor",
                              "DragKind", "DragMode", "Enabled", "Font", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
                              "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible",
                              "OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter",
                              "OnExit", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TCustomRadioGroup>("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns);
        p.RegisterProperty<TCustomRadioGroup>("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex);
        p.RegisterReadOnly<TCustomRadioGroup>("Items", &TCustomRadioGroup::Items);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TRadioGroup> registered;
}  // namespace

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TWinControl(owner), items_(std::make_unique<TStringList>())
{
    Claim(Info());
    SetBounds(0, 0, 185, 105);
    SetTabStop(true);
    items_->OnChange = [this](TObject*) { ItemsChanged(); };
}

TCustomRadioGroup::~TCustomRadioGroup() = default;

TStrings* TCustomRadioGroup::Items() const { return items_.get(); }

void TCustomRadioGroup::SetItems(const TStrings* items) { items_->Assign(items); }

TRadioButton* TCustomRadioGroup::Buttons(int index) const
{
    if (index < 0 || index >= ButtonCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return buttons_[static_cast<size_t>(index)];
}

void TCustomRadioGroup::SetItemIndex(int index)
{
    // While a resource is read the items may come after the index.
    if (!ComponentState().Contains(csLoading))
        index = std::clamp(index, -1, items_->Count() - 1);
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    CheckChosen();
}

void TCustomRadioGroup::CheckChosen()
{
    updating_ = true;
    try {
        for (int i = 0; i < ButtonCount(); ++i)
            buttons_[static_cast<size_t>(i)]->SetChecked(i == itemIndex_);
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void TCustomRadioGroup::SetColumns(int columns)
{
    columns_ = std::clamp(columns, 1, 16);
    Arrange();
}

void TCustomRadioGroup::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    Arrange();
}

void TCustomRadioGroup::ItemsChanged()
{
    while (ButtonCount() > items_->Count()) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    while (ButtonCount() < items_->Count()) {
        auto* button = Create<TRadioButton>(this);
        button->OnClick = [this](TObject* sender) { ButtonClicked(sender); };
        button->SetParent(this);
        buttons_.push_back(button);
    }
    for (int i = 0; i < ButtonCount(); ++i)
        buttons_[static_cast<size_t>(i)]->SetCaption(items_->Strings(i));
    if (!ComponentState().Contains(csLoading) && itemIndex_ >= items_->Count())
        itemIndex_ = items_->Count() - 1;
    CheckChosen();
    Arrange();
}

void TCustomRadioGroup::ButtonClicked(TObject* sender)
{
    if (updating_)
        return;
    auto it = std::find(buttons_.begin(), buttons_.end(), sender);
    if (it == buttons_.end())
        return;
    itemIndex_ = static_cast<int>(it - buttons_.begin());
    Click();
}

void TCustomRadioGroup::WndProc(TMessage& message)
{
    // The mouse over a button is the button's, as its window lies over the group's.
    if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_RBUTTONUP) {
        TPoint at = PointFromLParam(message.LParam);
        for (TRadioButton* button : buttons_) {
            TRect r = button->BoundsRect();
            if (button->Showing() && button->Enabled() && at.X >= r.Left && at.X < r.Right && at.Y >= r.Top && at.Y < r.Bottom) {
                LPARAM inner = PointToLParam({at.X - r.Left, at.Y - r.Top});
                message.Result = button->Perform(message.Msg, message.WParam, inner);
                return;
            }
        }
    }
    TWinControl::WndProc(message);
}

void TCustomRadioGroup::Arrange()
{
    int count = ButtonCount();
    if (count == 0)
        return;
    // Below the caption, in columns filled top to bottom.
    constexpr int kTopMargin = 14;
    int perColumn = (count + columns_ - 1) / columns_;
    int width = std::max(1, (Width() - 10) / columns_);
    int height = std::max(1, (Height() - kTopMargin - 5) / perColumn);
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<size_t>(i)]->SetBounds((i / perColumn) * width + 8, (i % perColumn) * height + kTopMargin,
                                                    width, height);
}

void TCustomRadioGroup::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
