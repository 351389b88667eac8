/*
 * Keeps one set of menu items that moves between a root item of its own and two inner owner-drawn
 * menus, and paints the top level itself. items_ points at the root that currently holds the
 * items: GetMainMenu and GetPopupMenu move the children over and then repoint it. The drawing
 * handlers are chosen by menuType_, not by the getter called, so the type is set before a menu is
 * fetched. Measuring and drawing then run as callbacks on each top-level item and share
 * verticalBarWidth_ as the left edge of the row content.
 */
#include "controls/shell/tcustomqjmenu.h"

#include <cstring>
#include <vector>

#include "platform/rtl/create.h"
#include "platform/vcl/timagelist.h"
#include "platform/vcl/tmainmenu.h"
#include "platform/vcl/tpopupmenu.h"

namespace {

// Whether a side bar was painted in this process: it is painted once.
bool sideBarPainted = false;

// Columns of a pop-up row, counted from the right edge of the side bar. With a bar width of 0 the
// icon cell covers 0 to 38 and the caption starts at 52.
constexpr int kTextOffset = 52;
constexpr int kIconCell = 38;
constexpr int kRowHeight = 36, kSeparatorHeight = 8;
constexpr unsigned kCaptionFormat = DT_SINGLELINE | DT_VCENTER;

// Handlers receive a plain TObject, so the type is tested before the cast; a null or foreign
// sender gives null and the callers return early.
TMenuItem* ItemOf(TObject* sender) { return sender && sender->Is<TMenuItem>() ? static_cast<TMenuItem*>(sender) : nullptr; }

}  // namespace

const TClassInfo& TCustomQJMenu::Info()
{
    static const auto info = TClassInfo::Make<TCustomQJMenu>("TCustomQJMenu", TComponent::Info(), [](TPublisher& p) {
        using M = TCustomQJMenu;
        p.RegisterProperty<M>("MenuType", &M::MenuType, &M::SetMenuType);
        p.RegisterReadOnly<M>("Items", &M::Items);
        p.RegisterProperty<M>("VerticalBarDrawn", &M::VerticalBarDrawn, &M::SetVerticalBarDrawn);
        p.RegisterProperty<M>("VerticalBarWidth", &M::VerticalBarWidth, &M::SetVerticalBarWidth);
        p.RegisterProperty<M>("VerticalText", &M::VerticalText, &M::SetVerticalText);
        p.RegisterProperty<M>("LargeImages", &M::LargeImages, &M::SetLargeImages);
        p.RegisterProperty<M>("SmallImages", &M::SmallImages, &M::SetSmallImages);
        p.Destroying(&M::FreeInnerMenus);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TCustomQJMenu> registered;
}

// The menu starts with its items in a root of its own, so entries can be added through Items
// before either inner menu is asked for.
TCustomQJMenu::TCustomQJMenu(TComponent* owner)
    : TComponent(owner), popupMenu_(Create<TPopupMenu>(this)), mainMenu_(Create<TMainMenu>(this))
{
    Claim(Info());
    popupMenu_->SetOwnerDraw(true);
    mainMenu_->SetOwnerDraw(true);
    items_ = Create<TMenuItem>(this);
}

TCustomQJMenu::~TCustomQJMenu() = default;

void TCustomQJMenu::FreeInnerMenus()
{
    // The member is null before the delete starts, so code that runs during the destruction does
    // not find a pointer to a half-destroyed menu.
    delete std::exchange(popupMenu_, nullptr);
    delete std::exchange(mainMenu_, nullptr);
}

void TCustomQJMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The image lists are used but never deleted here. Forgetting one that is being removed keeps
    // the drawing code from using a freed list; the same list may be set in both places, so both
    // are tested.
    if (component == largeImages_)
        largeImages_ = nullptr;
    if (component == smallImages_)
        smallImages_ = nullptr;
}

void TCustomQJMenu::SetLargeImages(TImageList* images)
{
    ReferTo(largeImages_, images);
    // The size is changed on the list itself, so other users of the same list see it too. Setting
    // null just drops the reference.
    if (images) {
        images->SetWidth(32);
        images->SetHeight(32);
    }
}

void TCustomQJMenu::SetSmallImages(TImageList* images)
{
    ReferTo(smallImages_, images);
    if (images) {
        images->SetWidth(16);
        images->SetHeight(16);
    }
}

void TCustomQJMenu::CopyMenuItems(TMenuItem* source, TMenuItem* target)
{
    if (!source || !target || source == target)
        return;
    std::vector<TMenuItem*> moved;
    // Remove shortens source, so the next child is at index 0 each time and the loop ends when
    // none are left. Children A, B, C added to a target that holds X give X, A, B, C.
    while (source->Count() > 0) {
        TMenuItem* item = source->Items(0);
        source->Remove(item);
        moved.push_back(item);
    }
    for (TMenuItem* item : moved)
        target->Add(item);
    target->SetSubMenuImages(smallImages_);
}

// A second call finds items_ already at this menu's root, so nothing moves and just the handlers
// are installed again.
TMainMenu* TCustomQJMenu::GetMainMenu()
{
    CopyMenuItems(items_, mainMenu_->Items());
    items_ = mainMenu_->Items();
    SetItemsOwnerDraw(items_);
    return mainMenu_;
}

TPopupMenu* TCustomQJMenu::GetPopupMenu()
{
    CopyMenuItems(items_, popupMenu_->Items());
    items_ = popupMenu_->Items();
    SetItemsOwnerDraw(items_);
    return popupMenu_;
}

void TCustomQJMenu::SetMenuType(TMenuType type)
{
    // After GetPopupMenu or GetMainMenu items_ is the inner menu's own root, so the copy does
    // nothing and the items stay there until the other getter pulls them over through items_.
    if (menuType_ == mtPopupMenu && type != menuType_ && popupMenu_->Items()->Count() > 0)
        CopyMenuItems(popupMenu_->Items(), items_);
    else if (menuType_ == mtMainMenu && type != menuType_ && mainMenu_->Items()->Count() > 0)
        CopyMenuItems(mainMenu_->Items(), items_);
    menuType_ = type;
    SetItemsOwnerDraw(items_);
}

// Items added after this call have no handlers until it runs again. The lambdas hold a bare this,
// so the items must not be measured or drawn once this object is gone.
void TCustomQJMenu::SetItemsOwnerDraw(TMenuItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* child = item->Items(i);
        child->OnMeasureItem = [this](TObject* s, TCanvas* c, int& w, int& h) { ExpandMenuItemWidth(s, c, w, h); };
        if (menuType_ == mtPopupMenu)
            child->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) { DrawPopupNewItem(s, c, r, sel); };
        else
            child->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) { DrawMainNewItem(s, c, r, sel); };
    }
}

void TCustomQJMenu::Popup(int x, int y)
{
    // The getter moves the items in first, so the menu is complete when shown; being virtual, it
    // also lets a derived class step in before each showing.
    if (menuType_ == mtPopupMenu)
        GetPopupMenu()->Popup(x, y);
}

bool TCustomQJMenu::IsModuleMenu(const TMenuItem* item) const
{
    if (!item)
        return false;
    return item->Parent() == (menuType_ == mtPopupMenu ? popupMenu_->Items() : mainMenu_->Items());
}

LOGFONT TCustomQJMenu::CreateVerticalFont()
{
    LOGFONT font;
    // A negative height asks for the character height instead of the cell height. Escapement and
    // orientation count tenths of a degree, so 900 is a quarter turn and the text runs upwards.
    font.lfHeight = -18;
    font.lfEscapement = 900;
    font.lfOrientation = 900;
    font.lfWeight = 700;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

void TCustomQJMenu::ExpandMenuItemWidth(TObject* sender, TCanvas* canvas, int& width, int& height)
{
    TMenuItem* item = ItemOf(sender);
    if (!item)
        return;
    // A pop-up row adds to the width it is given: 100 with a bar of 20 becomes 172. A menu-bar
    // entry replaces the width with that of its caption and leaves the height as it came.
    if (menuType_ == mtPopupMenu) {
        width += verticalBarWidth_ + kTextOffset;
        height = item->IsLine() ? kSeparatorHeight : kRowHeight;
        return;
    }
    TRect measured{0, 0, 0, 0};
    // DT_CALCRECT draws nothing; it only sizes the rectangle to the text.
    canvas->DrawText(item->Caption(), measured, DT_CALCRECT | DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    width = measured.Width();
}

void TCustomQJMenu::DrawPopupNewItem(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected)
{
    TMenuItem* item = ItemOf(sender);
    if (!item || !canvas)
        return;
    const int height = rect.Bottom - rect.Top;
    // The menu's height is taken as this row's height times the number of siblings: five rows of
    // 36 give 180, and a quarter of that, 45, is the number of characters painted on the bar.
    const int menuHeight = height * (item->Parent() ? item->Parent()->Count() : 1);
    const int quarter = menuHeight / 4;
    if (verticalBarDrawn_ && !verticalText_.IsEmpty() && !sideBarPainted) {
        TFont font;
        // Font, orientation and brush are kept here and put back after the bar, because the row
        // itself is drawn next on the same canvas.
        font.Assign(canvas->Font());
        const int orientation = canvas->FontOrientation();
        const TBrush brush = *canvas->Brush();
        canvas->SelectLogFont(CreateVerticalFont());
        canvas->Font()->SetColor(clWhite);
        canvas->Brush()->Style = bsSolid;
        canvas->Brush()->Color = clRed;
        // Padding with as many blanks as are cut off below makes the painted string exactly
        // quarter characters long, however short the text is.
        verticalText_ = verticalText_ + AnsiString(std::string(static_cast<size_t>(quarter), ' '));
        canvas->TextRect({0, 0, verticalBarWidth_, menuHeight}, -1, menuHeight,
                         AnsiString(verticalText_.Std().substr(0, static_cast<size_t>(quarter))));
        canvas->Font()->Assign(&font);
        canvas->SetFontOrientation(orientation);
        *canvas->Brush() = brush;
        sideBarPainted = true;
    } else {
        verticalBarWidth_ = 0;
    }
    TRect text = rect;
    text.Left += verticalBarWidth_ + kTextOffset;
    canvas->FillRect({text.Left - 16, rect.Top, rect.Right, rect.Bottom});
    canvas->DrawText(item->Caption(), text, kCaptionFormat | DT_LEFT);
    if (selected) {
        canvas->Pen()->Color = clHighlight;
        canvas->Rectangle(verticalBarWidth_, rect.Top, verticalBarWidth_ + kIconCell, rect.Bottom - 1);
    } else {
        canvas->FillRect({verticalBarWidth_, rect.Top, verticalBarWidth_ + kIconCell, rect.Bottom});
    }
    // Large icons go to top-level items when a large list is set; otherwise the small list is
    // used, and with neither the row has no icon. A 32-pixel icon placed 2 down fills a 36-pixel
    // row with 2 pixels to spare at the bottom.
    const TImageList* icons = IsModuleMenu(item) && largeImages_ ? largeImages_ : smallImages_;
    if (icons)
        icons->Draw(canvas, verticalBarWidth_ + 2, rect.Top + 2, item->ImageIndex());
}

void TCustomQJMenu::DrawMainNewItem(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected)
{
    TMenuItem* item = ItemOf(sender);
    // Separators are left unpainted in the menu bar.
    if (!item || !canvas || item->IsLine())
        return;
    TRect text = rect;
    // A selected entry gets a shadow line along its left and top edges and a clear brush, so its
    // caption is drawn over what is there; any other entry has its background filled first.
    if (selected) {
        canvas->Pen()->Color = clBtnShadow;
        canvas->MoveTo(rect.Left, rect.Top + 1);
        canvas->LineTo(rect.Left, rect.Bottom - 1);
        canvas->MoveTo(rect.Right - 1, rect.Top + 1);
        canvas->LineTo(rect.Left, rect.Top + 1);
        canvas->Brush()->Style = bsClear;
        canvas->Font()->SetColor(clBlack);
    } else {
        canvas->Brush()->Color = clBtnFace;
        canvas->FillRect(rect);
    }
    canvas->DrawText(item->Caption(), text, kCaptionFormat | DT_CENTER);
}
