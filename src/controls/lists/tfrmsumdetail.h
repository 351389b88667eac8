#pragma once

#include "controls/input/tlanguagetype.h"
#include "controls/lists/listsums.h"
#include "platform/vcl/tform.h"
#include "platform/vcl/tlistview.h"

// The figures of a list's sum strip as a table: one row per group, one column per totalled
// column, each cell the group's count and total. It only shows; the list opens it modally.
class TfrmSumDetail : public TForm {
public:
    explicit TfrmSumDetail(TComponent* owner, TLanguageType language = ltGB, const SumResults& results = {});
    static const TClassInfo& Info();

    TListView* lvDetail = nullptr;

    void FormShow(TObject* sender);
    void lvDetailAdvancedCustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                        TCustomDrawStage stage, bool& defaultDraw);

private:
    void Build();

    TLanguageType language_;
    // Kept only until the table is built.
    SumResults results_;
};
