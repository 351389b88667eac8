#include "controls/lists/tcustomqjlistviewcoldyn.h"

#include <algorithm>

#include "core/stringhelpers.h"
#include "host/qjcrypt.h"
#include "host/sc.h"
#include "platform/rtl/exceptions.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/tform.h"
#include "platform/win/files.h"
#include "util/numberhelpers.h"

namespace {

// What sets the configurable list apart from the plain one: a Tag 6 column is text, a selected
// row is white on grey, the printed rows carry no sum line, there is no count-only sum, and a
// strip opens its detail window also when it has no figures.
TQJListKind ColDynKind()
{
    TQJListKind kind;
    kind.wholeAmountColumns = false;
    kind.selectedBackColor = static_cast<TColor>(8421504);
    kind.selectedFontColor = static_cast<TColor>(16777215);
    kind.printsSumLine = false;
    kind.sumsCountOnly = false;
    kind.sumMoreButton = false;
    kind.detailWhenEmpty = true;
    return kind;
}

QJStringVector Split(const std::string& text, const std::string& separator)
{
    QJStringVector pieces;
    SplitString(pieces, text, separator, false);
    return pieces;
}

std::string Joined(const TListViewColumns& columns, const std::string& separator, bool widths)
{
    std::string out;
    for (size_t i = 0; i < columns.size(); ++i)
        out += (i ? separator : "") + (widths ? IntToQJString(columns[i].Width) : columns[i].Title);
    return out;
}

}  // namespace

const TClassInfo& TCustomQJListViewColDyn::Info()
{
    // A class of its own beside TCustomQJListView: the framework tells them apart by name.
    static const auto info = TClassInfo::Make<TCustomQJListViewColDyn>("TCustomQJListViewColDyn", TCustomListView::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TCustomQJListViewColDyn> registered;
}

TCustomQJListViewColDyn::TCustomQJListViewColDyn(TComponent* owner) : TQJDataListView(owner, ColDynKind())
{
    Claim(Info());
}

// ---- the full column list and the sums ----

void TCustomQJListViewColDyn::SetDefaultTitle(const std::string& keys)
{
    SetAllColumnsInfo(keys);
    AdjustColumnsByPrfCfg(false);
}

void TCustomQJListViewColDyn::SetAllColumnsInfo(const std::string& keys)
{
    if (ViewStyle() != vsReport || !ShowColumnHeaders())
        return;
    ParseSumGroupByIndex();
    ParseSumColumnIndexs();
    const QJStringVector titles = Split(keys, "; ");
    allColumns_.clear();
    for (int i = 0; i < Columns()->Count(); ++i) {
        const TListColumn* column = Column(i);
        tagListViewColumn entry;
        // A column past the keys has none: it shows no field.
        entry.Title = static_cast<size_t>(i) < titles.size() ? titles[static_cast<size_t>(i)] : QJString();
        entry.Width = column->Width();
        entry.Caption = column->Caption();
        entry.Alignment = column->Alignment();
        entry.AutoSize = column->AutoSize();
        entry.MaxWidth = column->MaxWidth();
        entry.MinWidth = column->MinWidth();
        entry.Tag = column->Tag();
        entry.SumRelated = i == sumGroupByIndex_ ||
                           std::any_of(sumColIndexList_.begin(), sumColIndexList_.end(),
                                       [i](const QJString& n) { return StringToInt(n) == i; });
        allColumns_.push_back(std::move(entry));
    }
    allColumnsInfoSet_ = true;
}

void TCustomQJListViewColDyn::ParseSumGroupByIndex()
{
    // The setting was refused unless it held column numbers; here it names one.
    std::vector<int> numbers;
    if (ParseColumnNumbers(SumGroupBy().Std(), numbers) && !numbers.empty())
        sumGroupByIndex_ = numbers.front();
}

void TCustomQJListViewColDyn::ParseSumColumnIndexs()
{
    if (!SumColIndexs().IsEmpty())
        sumColIndexList_ = Split(SumColIndexs().Std(), ",");
}

void TCustomQJListViewColDyn::AdjustSumColIndexs()
{
    ParseSumGroupByIndex();
    ParseSumColumnIndexs();
    // Where a configured column shows that full-list column's field: the first such position
    // groups, the last sums; -1 where none does.
    auto shownAt = [this](int full, bool first) {
        int at = -1;
        if (full < 0 || static_cast<size_t>(full) >= allColumns_.size())
            return at;
        for (size_t j = 0; j < cfgColumns_.size(); ++j)
            if (cfgColumns_[j].Title == allColumns_[static_cast<size_t>(full)].Title) {
                at = static_cast<int>(j);
                if (first)
                    break;
            }
        return at;
    };
    if (sumGroupByIndex_ != -1)
        sumGroupByIndex_ = shownAt(sumGroupByIndex_, true);
    for (QJString& entry : sumColIndexList_)
        entry = IntToString(shownAt(StringToInt(entry), false));
}

TSumPlan TCustomQJListViewColDyn::SumPlan() const
{
    TSumPlan plan;
    plan.countOnly = false;
    for (const QJString& entry : sumColIndexList_) {
        const long column = StrToLong(entry);
        if (column >= 0)
            plan.amountColumns.push_back(static_cast<int>(column));
    }
    // Without a group column every row falls into one group with an empty text.
    plan.grouped = sumGroupByIndex_ >= 0;
    if (plan.grouped)
        plan.groupColumns.push_back(sumGroupByIndex_);
    return plan;
}

// ---- the settings file ----

std::string TCustomQJListViewColDyn::GetColumnConfigSecName() const
{
    std::string name = Name().Std();
    for (const TControl* parent = Parent(); parent; parent = parent->Parent()) {
        name += "_" + parent->Name().Std();
        if (parent->Is<TForm>())
            break;
    }
    return name;
}

std::string TCustomQJListViewColDyn::GetColumnConfigFileName() const
{
    const std::string folder = GetHostString("LocalFile.SysDataDir");
    if (!zq::IsAbsoluteNativePath(folder))
        return {};
    return folder + "/PrfCols_" + GetColumnConfigSecName() + ".INI";
}

void TCustomQJListViewColDyn::GetColsCfgFromInifile()
{
    cfgColumns_.clear();
    const std::string path = GetColumnConfigFileName();
    QJIniPlus table;
    if (path.empty() || !LoadEncryptIniPlusFile(path, table))
        return;
    QJProperty record;
    table.GetProperty(record, cfgSectionName_, 0);
    const QJStringVector titles = Split(record.GetValue("TITLES"), ", ");
    const QJStringVector widths = Split(record.GetValue("WIDTHS"), ", ");
    for (size_t i = 0; i < widths.size(); ++i) {
        tagListViewColumn entry;
        entry.Title = i < titles.size() ? titles[i] : QJString();
        entry.Width = StringToInt(widths[i]);
        cfgColumns_.push_back(std::move(entry));
    }
    if (!IsValidColsCfg())
        cfgColumns_.clear();
}

bool TCustomQJListViewColDyn::IsValidColsCfg() const
{
    return std::all_of(cfgColumns_.begin(), cfgColumns_.end(),
                       [this](const tagListViewColumn& c) { return FindColIndexInDefCols(c.Title) >= 0; });
}

bool TCustomQJListViewColDyn::SaveColsCfg2Inifile(const TListViewColumns& columns)
{
    try {
        QJProperty record;
        if (!columns.empty()) {
            record["TITLES"] = Joined(columns, ", ", false);
            record["WIDTHS"] = Joined(columns, ", ", true);
        }
        QJIniPlus table;
        table.SetProperty(cfgSectionName_, record, 0);
        const std::string path = GetColumnConfigFileName();
        // The library writes beside the file and renames: a failed write leaves the old one.
        if (!path.empty() && SaveEncryptFile(path, table.SaveToText()) == 0)
            return true;
    } catch (...) {
    }
    ShowMessage("Save config to ini file failed!");
    return false;
}

bool TCustomQJListViewColDyn::GetConfigPreferTitles(std::string& keys)
{
    GetColsCfgFromInifile();
    if (cfgColumns_.empty())
        return false;
    keys = Joined(cfgColumns_, "; ", false);
    return true;
}

void TCustomQJListViewColDyn::AdjustColumnsByPrfCfg(bool force)
{
    if (!columnsAdjustPending_ && !force)
        return;
    GetColsCfgFromInifile();
    if (cfgColumns_.empty())
        return;
    AdjustSumColIndexs();
    Columns()->BeginUpdate();
    try {
        Columns()->Clear();
        for (size_t i = 0; i < cfgColumns_.size(); ++i) {
            AddNewCol(FindColIndexInDefCols(cfgColumns_[i].Title));
            Column(static_cast<int>(i))->SetWidth(cfgColumns_[i].Width);
        }
    } catch (...) {
        Columns()->EndUpdate();
        throw;
    }
    Columns()->EndUpdate();
    // Before the rows come back: their Add finds the choice applied and does not apply it again.
    columnsAdjustPending_ = false;
    ReAddListViewData();
}

int TCustomQJListViewColDyn::FindColIndexInDefCols(const std::string& title) const
{
    for (size_t i = 0; i < allColumns_.size(); ++i)
        if (allColumns_[i].Title == title)
            return static_cast<int>(i);
    return -1;
}

void TCustomQJListViewColDyn::AddNewCol(int position)
{
    const tagListViewColumn& from = allColumns_.at(static_cast<size_t>(position));
    TListColumn* column = Columns()->Add();
    column->SetCaption(from.Caption);
    column->SetAlignment(from.Alignment);
    column->SetWidth(from.Width);
    column->SetAutoSize(from.AutoSize);
    column->SetTag(from.Tag);
    column->SetMinWidth(from.MinWidth);
    column->SetMaxWidth(from.MaxWidth);
}

void TCustomQJListViewColDyn::ReAddListViewData()
{
    if (Items()->Count() == 0)
        return;
    std::string keys;
    GetConfigPreferTitles(keys);
    // The records move into an emptied store with their new rows; none is copied.
    Add(TakeRecords(), keys);
}

QJStringVector TCustomQJListViewColDyn::KeysOfText(const std::string& keys)
{
    std::string configured;
    if (!GetConfigPreferTitles(configured))
        return Split(keys, "; ");
    AdjustColumnsByPrfCfg(false);
    return Split(configured, "; ");
}
