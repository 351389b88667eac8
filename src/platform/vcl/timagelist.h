#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/tcomponent.h"
#include "platform/vcl/tcanvas.h"
#include "platform/vcl/tgraphic.h"

class TIcon;

// Images of one size, addressed by index; menus and lists draw them by index.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);
    ~TImageList() override;
    static const TClassInfo& Info();

    int Width() const { return width_; }
    // A new size empties the list: its images were made for the old one.
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Count() const { return static_cast<int>(images_.size()); }

    // Each adds a copy at the end and gives its index; an empty image raises EInvalidOperation.
    int Add(const TGraphic* image, const TGraphic* mask = nullptr);
    int AddIcon(const TIcon* icon);
    // Raises EInvalidOperation for an index outside the list.
    void Delete(int index);
    void Clear();
    const TGraphic* Image(int index) const;

    // The image at the list's size with its top left at x, y, greyed when not enabled; an index
    // outside the list draws nothing, as a menu item without an image has none. A bitmap's bottom
    // left pixel names its transparent colour, as a masked list keeps it; an icon has its own mask.
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;

    TNotifyEvent OnChange;

private:
    void Change();

    int width_ = 16;
    int height_ = 16;
    std::vector<std::unique_ptr<TGraphic>> images_;
};
