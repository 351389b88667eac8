#include "platform/vcl/tlistcolumn.h"

#include "platform/vcl/tcustomlistview.h"

const TClassInfo& TListColumn::Info()
{
    static const auto info = TClassInfo::Make<TListColumn>("TListColumn", TCollectionItem::Info(), [](TPublisher& p) {
        p.RegisterProperty<TListColumn>("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment);
        p.RegisterProperty<TListColumn>("AutoSize", &TListColumn::AutoSize, &TListColumn::SetAutoSize);
        p.RegisterProperty<TListColumn>("Caption", &TListColumn::Caption, &TListColumn::SetCaption);
        p.RegisterProperty<TListColumn>("ImageIndex", &TListColumn::ImageIndex, &TListColumn::SetImageIndex);
        p.RegisterProperty<TListColumn>("MaxWidth", &TListColumn::MaxWidth, &TListColumn::SetMaxWidth);
        p.RegisterProperty<TListColumn>("MinWidth", &TListColumn::MinWidth, &TListColumn::SetMinWidth);
        p.RegisterProperty<TListColumn>("Tag", &TListColumn::Tag, &TListColumn::SetTag);
        p.RegisterProperty<TListColumn>("Width", &TListColumn::Width, &TListColumn::SetWidth);
    });
    return *info;
}

const TClassInfo& TListColumns::Info()
{
    static const auto info = TClassInfo::Make<TListColumns>("TListColumns", TCollection::Info());
    return *info;
}

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) { Claim(Info()); }

void TListColumn::Changed()
{
    if (auto* columns = dynamic_cast<TListColumns*>(Collection()))
        if (columns->Owner())
            columns->Owner()->ColumnsChanged();
}

void TListColumn::SetCaption(const AnsiString& caption)
{
    caption_ = caption;
    Changed();
}

void TListColumn::SetImageIndex(int index)
{
    imageIndex_ = index;
    Changed();
}

void TListColumn::SetWidth(int width)
{
    if (minWidth_ > 0 && width < minWidth_)
        width = minWidth_;
    if (maxWidth_ > 0 && width > maxWidth_)
        width = maxWidth_;
    width_ = width < 0 ? 0 : width;
    Changed();
}

void TListColumn::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    Changed();
}

void TListColumn::SetMinWidth(int width)
{
    minWidth_ = width;
    if (minWidth_ > 0 && width_ < minWidth_)
        SetWidth(width_);
}

void TListColumn::SetMaxWidth(int width)
{
    maxWidth_ = width;
    if (maxWidth_ > 0 && width_ > maxWidth_)
        SetWidth(width_);
}

void TListColumn::Assign(const TPersistent* source)
{
    auto* other = dynamic_cast<const TListColumn*>(source);
    if (!other)
        return TCollectionItem::Assign(source);
    caption_ = other->caption_;
    alignment_ = other->alignment_;
    tag_ = other->tag_;
    imageIndex_ = other->imageIndex_;
    autoSize_ = other->autoSize_;
    minWidth_ = other->minWidth_;
    maxWidth_ = other->maxWidth_;
    width_ = other->width_;
    Changed();
}

TListColumns::TListColumns(TCustomListView* owner)
    : TCollection(&TCollection::MakeItem<TListColumn>), owner_(owner)
{
    Claim(Info());
}

void TListColumns::Update(TCollectionItem* item)
{
    TCollection::Update(item);
    if (owner_)
        owner_->ColumnsChanged();
}
