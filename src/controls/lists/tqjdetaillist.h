#pragma once

#include "controls/lists/tcustomqjlistview.h"

// One record's fields as name and value pairs side by side: with four columns a row holds two
// pairs. With AutoSize (on from the start) the name columns are as wide as the widest name and
// the value columns share the rest.
class TQJDetailList : public TCustomQJListView {
public:
    explicit TQJDetailList(TComponent* owner);
    static const TClassInfo& Info();

    using TCustomQJListView::Add;
    // The record's fields in key order; a name is the key after its first "-".
    void Add(QJProperty& record);
    void Add(QJPropertyVector& records);
    // Each text "name<separator>value"; with an empty separator the texts fill the cells row by
    // row.
    void Add(const QJStringVector& texts, const std::string& separator);

    int GetMaxColWidth();
    void AdjustColWidth();

protected:
    void AdjustSize() override;

private:
    void PlacePair(int pairs, int& n, const std::string& name, const std::string& value);
};
