#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/twincontrol.h"

class TStrings;
class TStringList;
class TRadioButton;

// A framed group with one radio button an item, owned by the group and laid out in Columns.
// ItemIndex set in code checks its button and fires nothing; the operator's choice of a button
// fires the group's OnClick.
class TCustomRadioGroup : public TWinControl {
public:
    explicit TCustomRadioGroup(TComponent* owner);
    ~TCustomRadioGroup() override;
    static const TClassInfo& Info();

    TStrings* Items() const;
    void SetItems(const TStrings* items);
    int ItemIndex() const { return itemIndex_; }
    // Kept between -1 and the last item.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    TRadioButton* Buttons(int index) const;

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

protected:
    void ViewContent(zq::TControlView& view) const override;
private:
    void ItemsChanged();
    void ButtonClicked(TObject* sender);
    void CheckChosen();
    void Arrange();

    std::unique_ptr<TStringList> items_;
    std::vector<TRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
