#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/tcanvas.h"
#include "platform/vcl/twincontrol.h"

class TPageControl;

using TTabChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

// One page of a page control. Only the active page shows; a page whose tab is hidden keeps its
// place in the page order.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    static const TClassInfo& Info();

    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* pageControl);
    // The place in the page order; a value outside it puts the page last.
    int PageIndex() const;
    void SetPageIndex(int index);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    // The place among the tabs shown; -1 while the tab is hidden.
    int TabIndex() const;
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index) { imageIndex_ = index; }

    void SetParent(TWinControl* parent) override;
    // Inside a page control a page fills its display area, whatever is asked.
    void SetBounds(int left, int top, int width, int height) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    bool tabVisible_ = true;
    int imageIndex_ = 0;
};

// Tabbed pages: the operator's click on a tab asks OnChanging, shows the page and fires
// OnChange; code that sets the active page fires neither. The focus inside the page that goes
// moves to the first control of the page that comes.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    static const TClassInfo& Info();

    int PageCount() const;
    // Raises EListError for an index outside the pages.
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    // Raises EInvalidOperation for a page of another control.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // The active page's place among the tabs shown, -1 for none.
    int TabIndex() const;
    void SetTabIndex(int index);
    int TabHeight() const { return tabHeight_; }
    void SetTabHeight(int height);
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int width);

    // The pages whose tabs show, in page order.
    std::vector<TTabSheet*> TabbedPages() const;
    // The rectangle of a shown tab, in the control's client coordinates.
    TRect TabRect(int tabIndex) const;
    int IndexOfTabAt(int x, int y) const;
    // Where the pages lie.
    TRect DisplayRect() const;

    TTabChangingEvent OnChanging;
    TNotifyEvent OnChange;

    void SetBounds(int left, int top, int width, int height) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    TCanvas* Canvas() { return &canvas_; }
    void PaintNow() override;
    const TCanvas* PaintCanvas() const override { return &canvas_; }

protected:
    void ViewContent(zq::TControlView& view) const override;
    // Its headers are its tabs.
    std::optional<TPoint> HeaderPoint(int tab) const override;
    // The operator's change of page: OnChanging may veto it.
    virtual bool CanChange();
    virtual void Change();

private:
    friend class TTabSheet;

    // Pages come and go as children; the order is kept here.
    void Sync() const;
    bool ContainsChild(const TTabSheet* page) const;
    void PageLeft(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void ChangeActivePage(TTabSheet* page);
    int TabRowHeight() const;
    void PlacePages();

    mutable std::vector<TTabSheet*> pages_;
    mutable TTabSheet* active_ = nullptr;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
    TCanvas canvas_;
};
