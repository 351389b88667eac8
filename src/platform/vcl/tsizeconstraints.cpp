#include "platform/vcl/tsizeconstraints.h"

#include "platform/rtl/tclassinfo.h"

const TClassInfo& TSizeConstraints::Info()
{
    static const auto info = TClassInfo::Make<TSizeConstraints>("TSizeConstraints", TPersistent::Info(), [](TPublisher& p) {
        p.RegisterProperty<TSizeConstraints>("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight);
        p.RegisterProperty<TSizeConstraints>("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth);
        p.RegisterProperty<TSizeConstraints>("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight);
        p.RegisterProperty<TSizeConstraints>("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TSizeConstraints> registered;
}

void TSizeConstraints::Set(int& field, int value)
{
    if (value < 0)
        value = 0;
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange(this);
}

// A maximum below its minimum follows the one being set, as the class library does.
void TSizeConstraints::SetMaxHeight(int value)
{
    Set(maxHeight_, value);
    if (maxHeight_ > 0 && maxHeight_ < minHeight_)
        Set(minHeight_, maxHeight_);
}

void TSizeConstraints::SetMaxWidth(int value)
{
    Set(maxWidth_, value);
    if (maxWidth_ > 0 && maxWidth_ < minWidth_)
        Set(minWidth_, maxWidth_);
}

void TSizeConstraints::SetMinHeight(int value)
{
    Set(minHeight_, value);
    if (maxHeight_ > 0 && minHeight_ > maxHeight_)
        Set(maxHeight_, minHeight_);
}

void TSizeConstraints::SetMinWidth(int value)
{
    Set(minWidth_, value);
    if (maxWidth_ > 0 && minWidth_ > maxWidth_)
        Set(maxWidth_, minWidth_);
}

int TSizeConstraints::ConstrainWidth(int width) const
{
    if (maxWidth_ > 0 && width > maxWidth_)
        width = maxWidth_;
    return width < minWidth_ ? minWidth_ : width;
}

int TSizeConstraints::ConstrainHeight(int height) const
{
    if (maxHeight_ > 0 && height > maxHeight_)
        height = maxHeight_;
    return height < minHeight_ ? minHeight_ : height;
}

void TSizeConstraints::Assign(const TPersistent* source)
{
    if (auto* c = dynamic_cast<const TSizeConstraints*>(source)) {
        maxHeight_ = c->maxHeight_;
        maxWidth_ = c->maxWidth_;
        minHeight_ = c->minHeight_;
        minWidth_ = c->minWidth_;
        if (OnChange)
            OnChange(this);
        return;
    }
    TPersistent::Assign(source);
}
