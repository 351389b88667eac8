#include "platform/vcl/tmenu.h"

#include <algorithm>

#include "platform/rtl/create.h"
#include "platform/vcl/timagelist.h"

const TClassInfo& TMenu::Info()
{
    static const auto info = TClassInfo::Make<TMenu>("TMenu", TComponent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TMenu>("Images", &TMenu::Images, &TMenu::SetImages);
        p.RegisterReadOnly<TMenu>("Items", &TMenu::Items);
        p.RegisterProperty<TMenu>("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw);
    });
    return *info;
}

namespace {

TMenuItem* Find(TMenuItem* item, WORD command)
{
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* child = item->Items(i);
        if (child->Command() == command)
            return child;
        if (TMenuItem* inner = Find(child, command))
            return inner;
    }
    return nullptr;
}

}  // namespace

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(zq::MakeObject<TMenuItem>(nullptr))
{
    Claim(Info());
    items_->menu_ = this;
}

TMenu::~TMenu() { SetImages(nullptr); }

void TMenu::SetImages(TImageList* images) { ReferTo(images_, images); }

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_)
        images_ = nullptr;
}

TMenuItem* TMenu::FindItem(WORD command) const { return command == 0 ? nullptr : Find(items_.get(), command); }

bool TMenu::DispatchCommand(WORD command)
{
    TMenuItem* item = FindItem(command);
    if (!item)
        return false;
    item->Click();
    return true;
}

std::vector<TRect> TMenu::PaintItems(const TMenuItem* parent, int selected)
{
    canvas_.BeginPaint();
    std::vector<TMenuItem*> shown;
    for (int i = 0; parent && i < parent->Count(); ++i)
        if (parent->Items(i)->Visible())
            shown.push_back(parent->Items(i));
    std::vector<TPoint> sizes;
    for (TMenuItem* item : shown) {
        canvas_.Font()->SetColor(clMenuText);
        int width = 0, height = 0;
        item->MeasureItem(&canvas_, width, height);
        sizes.push_back({width, height});
    }
    const bool across = Horizontal(parent);
    int widest = 0, tallest = 0;
    for (const TPoint& size : sizes) {
        widest = std::max(widest, size.X);
        tallest = std::max(tallest, size.Y);
    }
    std::vector<TRect> rects;
    int at = 0;
    for (const TPoint& size : sizes) {
        rects.push_back(across ? TRect{at, 0, at + size.X, tallest} : TRect{0, at, widest, at + size.Y});
        at += across ? size.X : size.Y;
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool isSelected = static_cast<int>(i) == selected;
        // The canvas as the system prepares it for the item's state.
        canvas_.Brush()->Style = bsSolid;
        canvas_.Brush()->Color = isSelected ? clHighlight : clMenu;
        canvas_.Font()->SetColor(!shown[i]->Enabled() ? clGrayText : isSelected ? clHighlightText : clMenuText);
        canvas_.Pen()->Color = clBlack;
        shown[i]->DrawItem(&canvas_, rects[i], isSelected);
    }
    return rects;
}
