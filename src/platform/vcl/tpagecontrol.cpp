#include "platform/vcl/tpagecontrol.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "platform/vcl/accelerator.h"
#include "platform/vcl/focusmanager.h"
#include "platform/vcl/tcustomform.h"

const TClassInfo& TTabSheet::Info()
{
    static const auto info = TClassInfo::Make<TTabSheet>("TTabSheet", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"BorderWidth", "Caption", "Constraints", "DragMode", "Enabled", "Font", "ParentFont",
                              "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnContextPopup", "OnDragDrop",
                              "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                              "OnResize", "OnStartDrag"});
        p.RegisterProperty<TTabSheet>("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex);
        p.RegisterProperty<TTabSheet>("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex);
        p.RegisterProperty<TTabSheet>("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible);
    });
    return *info;
}

const TClassInfo& TPageControl::Info()
{
    static const auto info = TClassInfo::Make<TPageControl>("TPageControl", TWinControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode",
                              "Enabled", "Font", "ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu",
                              "ShowHint", "TabOrder", "TabStop", "Visible", "OnContextPopup", "OnDragDrop",
                              "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove",
                              "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TPageControl>("ActivePage", &TPageControl::ActivePage, &TPageControl::SetActivePage);
        p.RegisterProperty<TPageControl>("TabHeight", &TPageControl::TabHeight, &TPageControl::SetTabHeight);
        p.RegisterProperty<TPageControl>("TabWidth", &TPageControl::TabWidth, &TPageControl::SetTabWidth);
        p.RegisterEvent("OnChange", &TPageControl::OnChange);
        p.RegisterEvent("OnChanging", &TPageControl::OnChanging);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTabSheet> registeredSheet;
const zq::RegisterClass<TPageControl> registeredControl;
}  // namespace

// ---- TTabSheet ----

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    // A page shows only while it is the active one.
    InitVisible(false);
}

TPageControl* TTabSheet::PageControl() const
{
    return Parent() && Parent()->Is<TPageControl>() ? static_cast<TPageControl*>(Parent()) : nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

void TTabSheet::SetParent(TWinControl* parent)
{
    TPageControl* old = PageControl();
    if (parent == Parent())
        return;
    TWinControl::SetParent(parent);
    if (old)
        old->PageLeft(this);
    if (TPageControl* now = PageControl()) {
        now->Sync();
        SetBounds(Left(), Top(), Width(), Height());
    }
}

void TTabSheet::SetBounds(int left, int top, int width, int height)
{
    if (TPageControl* pages = PageControl()) {
        TRect r = pages->DisplayRect();
        TWinControl::SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return;
    }
    TWinControl::SetBounds(left, top, width, height);
}

int TTabSheet::PageIndex() const
{
    TPageControl* pages = PageControl();
    if (!pages)
        return -1;
    pages->Sync();
    return static_cast<int>(std::find(pages->pages_.begin(), pages->pages_.end(), this) - pages->pages_.begin());
}

void TTabSheet::SetPageIndex(int index)
{
    if (TPageControl* pages = PageControl())
        pages->MovePage(this, index);
}

void TTabSheet::SetTabVisible(bool visible)
{
    if (visible == tabVisible_)
        return;
    tabVisible_ = visible;
    if (TPageControl* pages = PageControl())
        pages->Invalidate();
}

int TTabSheet::TabIndex() const
{
    TPageControl* pages = PageControl();
    if (!pages || !tabVisible_)
        return -1;
    std::vector<TTabSheet*> tabbed = pages->TabbedPages();
    return static_cast<int>(std::find(tabbed.begin(), tabbed.end(), this) - tabbed.begin());
}

// ---- TPageControl ----

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner)
{
    Claim(Info());
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

void TPageControl::Sync() const
{
    std::erase_if(pages_, [this](TTabSheet* p) { return !ContainsChild(p); });
    if (active_ && std::find(pages_.begin(), pages_.end(), active_) == pages_.end())
        active_ = nullptr;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Is<TTabSheet>() && std::find(pages_.begin(), pages_.end(), c) == pages_.end())
            pages_.push_back(static_cast<TTabSheet*>(c));
    }
}

bool TPageControl::ContainsChild(const TTabSheet* page) const
{
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i) == page)
            return true;
    return false;
}

void TPageControl::PageLeft(TTabSheet* page)
{
    auto at = std::find(pages_.begin(), pages_.end(), page);
    if (at == pages_.end())
        return;
    bool wasActive = page == active_;
    // The next page whose tab shows takes the place of the active one that left.
    TTabSheet* next = nullptr;
    if (wasActive && !ComponentState().Contains(csDestroying)) {
        for (auto it = at + 1; it != pages_.end() && !next; ++it)
            if ((*it)->TabVisible())
                next = *it;
        for (auto it = pages_.begin(); it != at && !next; ++it)
            if ((*it)->TabVisible())
                next = *it;
    }
    pages_.erase(at);
    if (wasActive) {
        active_ = nullptr;
        if (next) {
            next->BringToFront();
            next->SetVisible(true);
            active_ = next;
        }
    }
    Invalidate();
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    Sync();
    std::erase(pages_, page);
    if (index < 0 || index > static_cast<int>(pages_.size()))
        index = static_cast<int>(pages_.size());
    pages_.insert(pages_.begin() + index, page);
    Invalidate();
}

int TPageControl::PageCount() const
{
    Sync();
    return static_cast<int>(pages_.size());
}

TTabSheet* TPageControl::Pages(int index) const
{
    Sync();
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        zq::RaiseListIndex(index);
    return pages_[static_cast<size_t>(index)];
}

TTabSheet* TPageControl::ActivePage() const
{
    Sync();
    return active_;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page && page->PageControl() != this)
        throw EInvalidOperation("Page " + page->Name() + " is not a page of " + Name());
    ChangeActivePage(page);
}

int TPageControl::ActivePageIndex() const
{
    TTabSheet* page = ActivePage();
    return page ? page->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index)
{
    Sync();
    ChangeActivePage(index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(index)] : nullptr);
}

std::vector<TTabSheet*> TPageControl::TabbedPages() const
{
    Sync();
    std::vector<TTabSheet*> tabbed;
    for (TTabSheet* page : pages_)
        if (page->TabVisible())
            tabbed.push_back(page);
    return tabbed;
}

int TPageControl::TabIndex() const
{
    TTabSheet* page = ActivePage();
    return page ? page->TabIndex() : -1;
}

void TPageControl::SetTabIndex(int index)
{
    std::vector<TTabSheet*> tabbed = TabbedPages();
    if (index >= 0 && index < static_cast<int>(tabbed.size()))
        ChangeActivePage(tabbed[static_cast<size_t>(index)]);
}

void TPageControl::ChangeActivePage(TTabSheet* page)
{
    Sync();
    if (page == active_)
        return;
    TTabSheet* old = active_;
    TCustomForm* form = ParentForm();
    TWinControl* focused = form ? zq::FocusManager::Focused(*form) : nullptr;
    bool focusGoes = old && focused && old->ContainsControl(focused);
    if (page) {
        page->BringToFront();
        page->SetVisible(true);
    }
    if (focusGoes) {
        TWinControl* target = page ? page->FindNextControl(nullptr, true, true) : nullptr;
        if (!target || !target->CanFocus())
            target = CanFocus() ? this : nullptr;
        try {
            // The old page's exits run here; one that raises keeps the page and the focus.
            if (target)
                target->SetFocus();
            else
                zq::FocusManager::MoveFocus(*form, nullptr);
        } catch (...) {
            if (page)
                page->SetVisible(false);
            throw;
        }
    }
    active_ = page;
    if (old)
        old->SetVisible(false);
    Invalidate();
}

bool TPageControl::CanChange()
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TPageControl::Change()
{
    if (OnChange)
        OnChange(this);
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TWinControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    int tab = IndexOfTabAt(x, y);
    if (tab < 0)
        return;
    TTabSheet* page = TabbedPages()[static_cast<size_t>(tab)];
    if (page == active_ || !CanChange())
        return;
    ChangeActivePage(page);
    Change();
}

int TPageControl::TabRowHeight() const
{
    if (tabHeight_ > 0)
        return tabHeight_;
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0") + 6;
}

TRect TPageControl::TabRect(int tabIndex) const
{
    std::vector<TTabSheet*> tabbed = TabbedPages();
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabbed.size()))
        return {};
    TCanvas measure;
    measure.Font()->Assign(Font());
    int left = 2;
    for (int i = 0;; ++i) {
        int width = tabWidth_ > 0 ? tabWidth_ : measure.TextWidth(zq::StripAccelerators(tabbed[static_cast<size_t>(i)]->Caption())) + 12;
        if (i == tabIndex)
            return {left, 2, left + width, 2 + TabRowHeight()};
        left += width;
    }
}

int TPageControl::IndexOfTabAt(int x, int y) const
{
    int count = static_cast<int>(TabbedPages().size());
    for (int i = 0; i < count; ++i) {
        TRect r = TabRect(i);
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
            return i;
    }
    return -1;
}

TRect TPageControl::DisplayRect() const
{
    TRect client = ClientRect();
    int top = 2 + TabRowHeight() + 2;
    return {4, top, std::max(4, client.Right - 4), std::max(top, client.Bottom - 4)};
}

void TPageControl::PlacePages()
{
    Sync();
    for (TTabSheet* page : pages_)
        page->SetBounds(0, 0, 0, 0);
}

void TPageControl::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    PlacePages();
}

void TPageControl::SetTabHeight(int height)
{
    tabHeight_ = std::max(0, height);
    PlacePages();
    Invalidate();
}

void TPageControl::SetTabWidth(int width)
{
    tabWidth_ = std::max(0, width);
    Invalidate();
}

void TPageControl::PaintNow()
{
    canvas_.BeginPaint();
    canvas_.Font()->Assign(Font());
    std::vector<TTabSheet*> tabbed = TabbedPages();
    for (int i = 0; i < static_cast<int>(tabbed.size()); ++i) {
        TRect r = TabRect(i);
        canvas_.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
        canvas_.TextRect(r, r.Left + 6, r.Top + 3, zq::StripAccelerators(tabbed[static_cast<size_t>(i)]->Caption()));
    }
    TRect d = DisplayRect();
    canvas_.Rectangle(d.Left - 2, d.Top - 2, d.Right + 2, d.Bottom + 2);
}

void TTabSheet::ViewContent(zq::TControlView& view) const { view.text = Caption(); }

void TPageControl::ViewContent(zq::TControlView& view) const
{
    // The tabs an operator can pick, the active one selected.
    for (TTabSheet* page : TabbedPages())
        view.rows.push_back(zq::StripAccelerators(page->Caption()));
    view.selectedRow = TabIndex();
}

std::optional<TPoint> TPageControl::HeaderPoint(int tab) const
{
    TRect r = TabRect(tab);
    if (r.Width() == 0)
        return std::nullopt;
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
