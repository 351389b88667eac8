/*
 * Shows a TPicture that the control owns for its whole life. A change inside the picture comes
 * back through its OnChange to PictureChanged, which resizes the control under AutoSize and asks
 * for a repaint. The drawing options only invalidate; DestRect works out their combined effect
 * each time PaintNow runs.
 */
#include "platform/vcl/timage.h"

const TClassInfo& TImage::Info()
{
    static const auto info = TClassInfo::Make<TImage>("TImage", TGraphicControl::Info(), [](TPublisher& p) {
        TControl::Publish(p, {"Align", "Anchors", "AutoSize", "Constraints", "DragCursor", "DragKind", "DragMode",
                              "Enabled", "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick",
                              "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                              "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"});
        p.RegisterProperty<TImage>("Center", &TImage::Center, &TImage::SetCenter);
        p.RegisterReadOnly<TImage>("Picture", &TImage::Picture);
        p.RegisterProperty<TImage>("Proportional", &TImage::Proportional, &TImage::SetProportional);
        p.RegisterProperty<TImage>("Stretch", &TImage::Stretch, &TImage::SetStretch);
        p.RegisterProperty<TImage>("Transparent", &TImage::Transparent, &TImage::SetTransparent);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TImage> registered;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>())
{
    Claim(Info());
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

// The handler holds a pointer to this control, so it is detached before the members are destroyed;
// canvas_ goes before picture_.
TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::PictureChanged()
{
    AdjustSize();
    // Needed even when the size stays the same, since a new picture of equal dimensions still has
    // to be drawn.
    Invalidate();
}

void TImage::AdjustSize()
{
    // Without a picture the control keeps its bounds; otherwise clearing the picture would shrink
    // it to nothing.
    if (AutoSize() && picture_->Width() > 0 && picture_->Height() > 0)
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
}

void TImage::SetStretch(bool value)
{
    stretch_ = value;
    Invalidate();
}

void TImage::SetCenter(bool value)
{
    center_ = value;
    Invalidate();
}

void TImage::SetProportional(bool value)
{
    proportional_ = value;
    Invalidate();
}

void TImage::SetTransparent(bool value)
{
    transparent_ = value;
    Invalidate();
}

TRect TImage::DestRect() const
{
    int w = picture_->Width(), h = picture_->Height();
    int cw = ClientWidth(), ch = ClientHeight();
    // Proportional without Stretch only shrinks: a 50 by 50 picture in a 105 by 105 control keeps
    // its size. With both set, it is enlarged as well.
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            // The side that fills the control decides; the other keeps the picture's ratio.
            if (static_cast<int64_t>(w) * ch > static_cast<int64_t>(h) * cw) {
                // Comparing cross products avoids fractions, and 64 bits keep them from
                // overflowing. A 200 by 100 picture in 105 by 105 compares 21000 with 10500, so
                // the width fills the control and the height becomes 100 * 105 / 200 = 52.
                h = static_cast<int>(static_cast<int64_t>(h) * cw / w);
                w = cw;
            } else {
                w = static_cast<int>(static_cast<int64_t>(w) * ch / h);
                h = ch;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    // Centring a picture larger than the control gives a negative origin, which cuts both sides
    // evenly: a width of 205 in 105 starts at -50.
    int x = center_ ? (cw - w) / 2 : 0, y = center_ ? (ch - h) / 2 : 0;
    return {x, y, x + w, y + h};
}

void TImage::PaintNow()
{
    canvas_.BeginPaint();
    const TGraphic* graphic = picture_->Graphic();
    if (!graphic || graphic->Empty())
        return;
    TRect r = DestRect();
    if (r.Width() == graphic->Width() && r.Height() == graphic->Height())
        canvas_.Draw(r.Left, r.Top, graphic);
    else
        canvas_.StretchDraw(r, graphic);
}
