#pragma once

#include "platform/rtl/tcollection.h"
#include "platform/vcl/vcltypes.h"

class TCustomListView;

// One column of a report list view: header caption, width in pixels, alignment of its cells and
// a free integer (the module keeps the column's kind there).
class TListColumn : public TCollectionItem {
public:
    explicit TListColumn(TCollection* collection);
    static const TClassInfo& Info();

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    // Kept within MinWidth and MaxWidth where those are set (not 0).
    int Width() const { return width_; }
    void SetWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    // The header's image, -1 for none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int width);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int width);
    void Assign(const TPersistent* source) override;

private:
    void Changed();

    AnsiString caption_;
    int width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    int tag_ = 0;
    int imageIndex_ = -1;
    bool autoSize_ = false;
    int minWidth_ = 0;
    int maxWidth_ = 0;
};

class TListColumns : public TCollection {
public:
    explicit TListColumns(TCustomListView* owner);
    static const TClassInfo& Info();

    TCustomListView* Owner() const { return owner_; }
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
    TListColumn* operator[](int index) const { return Items(index); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCustomListView* owner_;
};
