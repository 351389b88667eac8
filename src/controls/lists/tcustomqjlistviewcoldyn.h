#pragma once

#include <string>
#include <vector>

#include "controls/lists/tqjdatalistview.h"

// One column of a list whose operator chooses its columns: the record key it shows and how the
// designed column looked.
struct tagListViewColumn {
    QJString Title;
    int Width = 0;
    AnsiString Caption;
    TAlignment Alignment = taLeftJustify;
    bool AutoSize = false;
    int MaxWidth = 0;
    int MinWidth = 0;
    int Tag = 0;
    // Summed or grouping the sums: the chooser will not hide it.
    bool SumRelated = false;
};
using TListViewColumns = std::vector<tagListViewColumn>;

// The data list view whose columns the operator chooses, orders and sizes. The choice is kept
// per list in an enciphered settings file in the host's system data folder and applied when the
// list is filled; the designed columns, with their record keys (SetDefaultTitle), are the full
// list the choice is made from. Sums follow their record fields wherever the columns move.
class TCustomQJListViewColDyn : public TQJDataListView {
public:
    explicit TCustomQJListViewColDyn(TComponent* owner);
    static const TClassInfo& Info();

    // The designed columns' keys, in column order, joined by "; "; applies a stored choice.
    void SetDefaultTitle(const std::string& keys);
    void SetAllColumnsInfo(const std::string& keys);
    void GetAllColumnsInfo(TListViewColumns& out) const { out = allColumns_; }
    bool AllColumnsInfoSet() const { return allColumnsInfoSet_; }
    // The choice read last from the settings file, in display order (Title and Width).
    const TListViewColumns& ConfiguredColumns() const { return cfgColumns_; }

    void ParseSumGroupByIndex();
    void ParseSumColumnIndexs();
    // The sum and group columns, from their full-list numbers to the columns shown; one not shown
    // becomes -1 and takes no part.
    void AdjustSumColIndexs();

    // The list's component name and its parents' up to its form, joined by "_".
    std::string GetColumnConfigSecName() const;
    // Empty when the host's system data folder is no absolute path: nothing is read or written.
    std::string GetColumnConfigFileName() const;
    // The stored choice; empty when there is none or it names a key the full list lacks.
    void GetColsCfgFromInifile();
    bool IsValidColsCfg() const;
    // Writes the columns' titles and widths as the whole file; false, with the operator told,
    // when they could not be written.
    bool SaveColsCfg2Inifile(const TListViewColumns& columns);
    // The stored choice's keys joined by "; "; false, keys untouched, without one.
    bool GetConfigPreferTitles(std::string& keys);
    // Rebuilds the columns from the stored choice, once unless forced, and re-adds the rows.
    void AdjustColumnsByPrfCfg(bool force);
    int FindColIndexInDefCols(const std::string& title) const;
    void AddNewCol(int position);
    // The rows again, in their order, under the columns now shown.
    void ReAddListViewData();
    void RebuildListViewColumns(const QJPropertyVector&) {}

protected:
    TSumPlan SumPlan() const override;
    QJStringVector KeysOfText(const std::string& keys) override;

private:
    TListViewColumns allColumns_;
    TListViewColumns cfgColumns_;
    bool allColumnsInfoSet_ = false;
    bool columnsAdjustPending_ = true;
    int sumGroupByIndex_ = -1;
    QJStringVector sumColIndexList_;
    const std::string cfgSectionName_ = "LvDynColumns";
};
