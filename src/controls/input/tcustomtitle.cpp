#include "controls/input/tcustomtitle.h"

#include "platform/rtl/create.h"
#include "platform/vcl/controlmessages.h"
#include "platform/vcl/tbevel.h"
#include "platform/vcl/timage.h"

const zq::TEnumNames& zq::EnumNamesOf<TBevelPosition>::Get()
{
    static const TEnumNames names{{"bpAbove", bpAbove}, {"bpBelow", bpBelow}};
    return names;
}

namespace {
// The line starts this far before the picture and runs this much past the caption.
constexpr int kBevelIndent = 6;
constexpr int kBevelExtraWidth = 24;
constexpr int kPictureSize = 18;
}  // namespace

const TClassInfo& TCustomTitle::Info()
{
    static const auto info = TClassInfo::Make<TCustomTitle>("TCustomTitle", TCustomLabel::Info());
    return *info;
}

TCustomTitle::TCustomTitle(TComponent* owner) : TCustomLabel(owner)
{
    Claim(Info());
    SetupInternalLabel();
    SetLabelSpacing(8);
    SetBevelSpacing(5);
    SetLabelPosition(lpRight);
    SetBevelPosition(bpBelow);
}

void TCustomTitle::SetupInternalLabel()
{
    if (!image_) {
        image_ = Create<TImage>(this);
        image_->SetBounds(0, 0, kPictureSize, kPictureSize);
        image_->SetTransparent(true);
    }
    if (!line_) {
        line_ = Create<TBevel>(this);
        line_->SetShape(bsBottomLine);
        line_->SetBounds(0, 0, Width(), 2);
    }
}

void TCustomTitle::Notification(TComponent* component, TOperation operation)
{
    TCustomLabel::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == image_)
        image_ = nullptr;
    if (component == line_)
        line_ = nullptr;
}

TPicture* TCustomTitle::Picture() const { return image_ ? image_->Picture() : nullptr; }

void TCustomTitle::SetPicture(const TPicture* picture)
{
    if (image_)
        image_->SetPicture(picture);
}

void TCustomTitle::SetLabelPosition(TLabelPosition position)
{
    if (!image_)
        return;
    labelPosition_ = position;
    const int w = image_->Width(), h = image_->Height();
    const int middle = Top() + (Height() - h) / 2;
    switch (position) {
    case lpAbove:
        image_->SetBounds(Left(), Top() + Height() + labelSpacing_, w, h);
        break;
    case lpBelow:
        image_->SetBounds(Left(), Top() - h - labelSpacing_, w, h);
        break;
    case lpLeft:
        image_->SetBounds(Left() + Width() + labelSpacing_, middle, w, h);
        break;
    case lpRight:
        image_->SetBounds(Left() - w - labelSpacing_, middle, w, h);
        break;
    }
    SetBevelPosition(bevelPosition_);
}

void TCustomTitle::SetBevelPosition(TBevelPosition position)
{
    if (!line_)
        return;
    bevelPosition_ = position;
    const int start = labelPosition_ == lpLeft || !image_ ? Left() : image_->Left();
    const int top = position == bpAbove ? Top() - line_->Height() - bevelSpacing_ : Top() + Height() + bevelSpacing_;
    const int pictureWidth = image_ ? image_->Width() : 0;
    line_->SetBounds(start - kBevelIndent, top, Width() + labelSpacing_ + pictureWidth + kBevelExtraWidth,
                     line_->Height());
}

void TCustomTitle::SetLabelSpacing(int spacing)
{
    labelSpacing_ = spacing;
    SetLabelPosition(labelPosition_);
}

void TCustomTitle::SetBevelSpacing(int spacing)
{
    bevelSpacing_ = spacing;
    SetBevelPosition(bevelPosition_);
}

void TCustomTitle::SetBounds(int left, int top, int width, int height)
{
    TCustomLabel::SetBounds(left, top, width, height);
    SetLabelPosition(labelPosition_);
}

void TCustomTitle::SetParent(TWinControl* parent)
{
    TCustomLabel::SetParent(parent);
    if (!image_)
        return;
    image_->SetParent(parent);
    image_->SetVisible(true);
    if (line_) {
        line_->SetParent(parent);
        line_->SetVisible(true);
    }
}

void TCustomTitle::WndProc(TMessage& message)
{
    TCustomLabel::WndProc(message);
    switch (message.Msg) {
    case CM_VISIBLECHANGED:
        for (TControl* part : {static_cast<TControl*>(image_), static_cast<TControl*>(line_)})
            if (part)
                part->SetVisible(Visible());
        break;
    case CM_TEXTCHANGED:
        // A title that sizes itself has a new width: the line is measured again.
        SetLabelPosition(labelPosition_);
        break;
    default:
        break;
    }
}
