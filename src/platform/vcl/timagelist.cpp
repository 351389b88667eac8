/*
 * Keeps its own copies of pictures and draws them by index at the list's common size. Adding,
 * deleting and clearing pass through Change, which fires OnChange once the list is up to date.
 * Drawing relies on the pixel cache inside each TGraphic, so repeated draws of an image do not
 * decode it again.
 */
#include "platform/vcl/timagelist.h"

#include "platform/rtl/exceptions.h"
#include "platform/vcl/ticon.h"

const TClassInfo& TImageList::Info()
{
    static const auto info = TClassInfo::Make<TImageList>("TImageList", TComponent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TImageList>("Height", &TImageList::Height, &TImageList::SetHeight);
        p.RegisterProperty<TImageList>("Width", &TImageList::Width, &TImageList::SetWidth);
        p.RegisterEvent("OnChange", &TImageList::OnChange);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TImageList> registered;

// Assign needs a target of a matching class, so the copy's class is chosen first; whatever is
// neither an icon nor a JPEG is treated as a bitmap. Pixels the source has already decoded are
// shared with the copy.
std::unique_ptr<TGraphic> CopyOf(const TGraphic& image)
{
    std::unique_ptr<TGraphic> copy;
    if (image.Is<TIcon>())
        copy = std::make_unique<TIcon>();
    else if (image.Is<TJPEGImage>())
        copy = std::make_unique<TJPEGImage>();
    else
        copy = std::make_unique<TBitmap>();
    copy->Assign(&image);
    return copy;
}

[[noreturn]] void RaiseBadIndex() { throw EInvalidOperation("Invalid ImageList Index"); }
}  // namespace

TImageList::TImageList(TComponent* owner) : TComponent(owner) { Claim(Info()); }

TImageList::~TImageList() = default;

void TImageList::SetWidth(int width)
{
    // Setting the present width again must not empty the list.
    if (width == width_)
        return;
    width_ = width;
    Clear();
}

void TImageList::SetHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    Clear();
}

int TImageList::Add(const TGraphic* image, const TGraphic* /*mask*/)
{
    if (!image || image->Empty())
        throw EInvalidOperation("Invalid image");
    images_.push_back(CopyOf(*image));
    Change();
    return Count() - 1;
}

int TImageList::AddIcon(const TIcon* icon) { return Add(icon); }

void TImageList::Delete(int index)
{
    if (index < 0 || index >= Count())
        RaiseBadIndex();
    // The images behind the deleted one move down: after deleting 1, the former image 2 answers to
    // index 1. Indexes kept elsewhere must follow.
    images_.erase(images_.begin() + index);
    Change();
}

void TImageList::Clear()
{
    // Clearing an empty list changes nothing, so OnChange stays silent.
    if (images_.empty())
        return;
    images_.clear();
    Change();
}

const TGraphic* TImageList::Image(int index) const
{
    if (index < 0 || index >= Count())
        RaiseBadIndex();
    // The list still owns the image; the pointer is good only until that image is deleted or the
    // list is cleared, which a new width or height also does.
    return images_[static_cast<size_t>(index)].get();
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const
{
    if (!canvas || index < 0 || index >= Count())
        return;
    const TGraphic& image = *images_[static_cast<size_t>(index)];
    // The place has the list's size, whatever the image's own dimensions are.
    const TRect place{x, y, x + width_, y + height_};
    std::shared_ptr<const zq::TPixelImage> pixels;
    if (image.Is<TIcon>()) {
        // An icon holds several images, so the one for the list's size is asked for. Derived works
        // from the pixels of no particular size and would miss that choice, so the greyed icon is
        // made anew at each draw.
        pixels = image.Pixels(width_, height_);
        if (!enabled && !pixels->Empty())
            pixels = std::make_shared<const zq::TPixelImage>(zq::Greyed(*pixels));
    } else {
        // Keys 0 and 1; a button keeps those from 16 up.
        pixels = image.Derived(enabled ? 0 : 1, [enabled](const zq::TPixelImage& whole) {
            zq::TPixelImage masked = zq::WithoutCornerColor(whole);
            return enabled ? masked : zq::Greyed(masked);
        });
    }
    // Pixels that could not be decoded are passed on too, as an image without pixels that carries
    // its error text.
    canvas->DrawPixels(place, std::move(pixels), AnsiString(image.ClassName()), index);
}

void TImageList::Change()
{
    if (OnChange)
        OnChange(this);
}
