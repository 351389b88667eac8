#include "controls/lists/tqjdatalistview.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "controls/input/msgpool.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/inputmessages.h"
#include "platform/vcl/timagelist.h"
#include "platform/win/codepage.h"
#include "util/numberhelpers.h"
#include "util/sysfunction.h"

namespace {

constexpr TColor kSelectedRowColor = static_cast<TColor>(15658703);
constexpr int kCheckBoxLeft = 5, kCheckBoxRight = 20;

QJStringVector SplitKeys(const std::string& keys)
{
    QJStringVector pieces;
    SplitString(pieces, keys, "; ", false);
    return pieces;
}

bool HasBlankAtAnEnd(const std::string& text)
{
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

// The value of the key, blanks at both ends taken off with trim; empty when the record lacks it.
const QJString* FieldOf(const QJProperty& record, const QJString& key)
{
    auto at = record.find(key);
    return at == record.end() ? nullptr : &at->second;
}

int HorizontalPosition(TWinControl& control)
{
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(control.Handle(), SB_HORZ, &info) ? info.nPos : 0;
}

// The sort of one header click: each row's cell read once and ranked among the others, so that a
// comparison looks up two small numbers by item (a million rows take tens of millions of
// comparisons). Equal cells share a rank.
class SortData {
public:
    SortData(size_t items, bool backward) : backward_(backward)
    {
        size_t size = 16;
        while (size < 2 * items)
            size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }

    bool Backward() const { return backward_; }
    void Put(LPARAM item, uint32_t rank)
    {
        size_t at = Slot(item);
        while (slots_[at].first != 0)
            at = (at + 1) & mask_;
        slots_[at] = {item, rank};
    }
    uint32_t RankOf(LPARAM item) const
    {
        size_t at = Slot(item);
        while (slots_[at].first != item && slots_[at].first != 0)
            at = (at + 1) & mask_;
        return slots_[at].second;
    }

private:
    size_t Slot(LPARAM item) const
    {
        return static_cast<size_t>((static_cast<uint64_t>(item) * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
    }

    bool backward_;
    std::vector<std::pair<LPARAM, uint32_t>> slots_;  // an empty slot holds item 0
    size_t mask_ = 0;
};

using Entry = std::pair<std::string_view, void (*)(TPublisher&)>;
using V = TQJDataListView;

// The data list's own properties, each under its own name, for the published classes.
constexpr Entry kCatalog[] = {
    {"BackColor", [](TPublisher& p) { p.RegisterProperty<V>("BackColor", &V::BackColor, &V::SetBackColor); }},
    {"Checkboxes", [](TPublisher& p) { p.RegisterProperty<V>("Checkboxes", &V::Checkboxes, &V::SetCheckboxes); }},
    {"EvenRowColor", [](TPublisher& p) { p.RegisterProperty<V>("EvenRowColor", &V::EvenRowColor, &V::SetEvenRowColor); }},
    {"FontColor", [](TPublisher& p) { p.RegisterProperty<V>("FontColor", &V::FontColor, &V::SetFontColor); }},
    {"Language", [](TPublisher& p) { p.RegisterProperty<V>("Language", &V::Language, &V::SetLanguage); }},
    {"OddRowColor", [](TPublisher& p) { p.RegisterProperty<V>("OddRowColor", &V::OddRowColor, &V::SetOddRowColor); }},
    {"RowHeight", [](TPublisher& p) { p.RegisterProperty<V>("RowHeight", &V::RowHeight, &V::SetRowHeight); }},
    {"SumBackColor", [](TPublisher& p) { p.RegisterProperty<V>("SumBackColor", &V::SumBackColor, &V::SetSumBackColor); }},
    {"SumColIndexs", [](TPublisher& p) { p.RegisterProperty<V>("SumColIndexs", &V::SumColIndexs, &V::SetSumColIndexs); }},
    {"SumFont", [](TPublisher& p) { p.RegisterReadOnly<V>("SumFont", &V::SumFont); }},
    {"SumGroupBy", [](TPublisher& p) { p.RegisterProperty<V>("SumGroupBy", &V::SumGroupBy, &V::SetSumGroupBy); }},
    {"SumIfZero", [](TPublisher& p) { p.RegisterProperty<V>("SumIfZero", &V::SumIfZero, &V::SetSumIfZero); }},
    {"SumIsShowAll", [](TPublisher& p) { p.RegisterProperty<V>("SumIsShowAll", &V::SumIsShowAll, &V::SetSumIsShowAll); }},
    {"SumIsShowChecked",
     [](TPublisher& p) { p.RegisterProperty<V>("SumIsShowChecked", &V::SumIsShowChecked, &V::SetSumIsShowChecked); }},
    {"TrimData", [](TPublisher& p) { p.RegisterProperty<V>("TrimData", &V::TrimData, &V::SetTrimData); }},
    {"OnCustomDrawItemEx", [](TPublisher& p) { p.RegisterEvent("OnCustomDrawItemEx", &V::OnCustomDrawItemEx); }},
    {"OnItemCheck", [](TPublisher& p) { p.RegisterEvent("OnItemCheck", &V::OnItemCheck); }},
};

}  // namespace

// Protected members are reached from inside the class.
void TQJDataListView::Publish(TPublisher& p, std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names) {
        if (name == "PrintSumInf") {
            p.RegisterProperty<V>("PrintSumInf", &V::PrintSumInf, &V::SetPrintSumInf);
            continue;
        }
        auto own = std::find_if(std::begin(kCatalog), std::end(kCatalog), [name](const Entry& e) { return e.first == name; });
        if (own != std::end(kCatalog))
            own->second(p);
        else
            TCustomListView::Publish(p, {name});
    }
}

TQJDataListView::TQJDataListView(TComponent* owner, const TQJListKind& kind)
    : TCustomListView(owner),
      kind_(kind),
      sumFont_(std::make_unique<TFont>()),
      backColor_(kind.selectedBackColor),
      fontColor_(kind.selectedFontColor)
{
    SetColumnClick(true);
    SetViewStyle(vsReport);
    SetReadOnly(true);
    SetRowSelect(true);
    OnCustomDrawItem = [this](TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw) {
        DrawItemEvent(sender, item, state, defaultDraw);
    };
    OnAdvancedCustomDrawItem = [this](TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                      TCustomDrawStage stage, bool& defaultDraw) {
        AdvancedCustomDrawItemEvent(sender, item, state, stage, defaultDraw);
    };
    OnAdvancedCustomDraw = [this](TCustomListView* sender, const TRect& rect, TCustomDrawStage stage, bool& defaultDraw) {
        AdvancedCustomDrawEvent(sender, rect, stage, defaultDraw);
    };
    SetupInternalLabel();
}

TQJDataListView::~TQJDataListView()
{
    DestroyStrip(checkedStrip_);
    DestroyStrip(allStrip_);
}

void TQJDataListView::SetupInternalLabel()
{
    if (rowHeightImages_)
        return;
    rowHeightImages_ = Create<TImageList>(this);
    rowHeightImages_->SetWidth(0);
    rowHeightImages_->SetHeight(rowHeight_);
    if (!SmallImages())
        SetSmallImages(rowHeightImages_);
}

void TQJDataListView::SetRowHeight(int height)
{
    rowHeight_ = height;
    rowHeightImages_->SetHeight(height);
    if (SmallImages() && height > 0)
        SetSmallImages(rowHeightImages_);
    if (SmallImages() == rowHeightImages_ && height <= 0)
        SetSmallImages(nullptr);
}

// ---- rows ----

TColumnKind TQJDataListView::KindOf(int column) const
{
    if (column < 0 || column >= Columns()->Count())
        return TColumnKind::Text;
    return ColumnKindOfTag(Column(column)->Tag(), kind_.wholeAmountColumns);
}

AnsiString TQJDataListView::Cell(const TListItem& item, int column)
{
    return column == 0 ? item.Caption() : item.SubItemText(column - 1);
}

std::optional<size_t> TQJDataListView::RowOf(const TListItem& item) const
{
    const intptr_t data = item.Data();
    if (data >= 1 && static_cast<size_t>(data) <= rows_.Size())
        return static_cast<size_t>(data - 1);
    return std::nullopt;
}

TListItem* TQJDataListView::ItemAt(int index) const { return Items()->Item(index); }

QJStringVector TQJDataListView::KeysOfText(const std::string& keys) { return SplitKeys(keys); }

AnsiString TQJDataListView::Shown(TColumnKind kind, std::string_view value, bool trim)
{
    if (trim) {
        const size_t first = value.find_first_not_of(' ');
        value = first == std::string_view::npos ? std::string_view() : value.substr(first, value.find_last_not_of(' ') - first + 1);
    }
    if (kind == TColumnKind::Text || kind == TColumnKind::Whole)
        return AnsiString(value);
    return AnsiString(static_cast<std::string&&>(CellText(kind, std::string(value))));
}

void TQJDataListView::FillCells(TListItem& item, const QJProperty& record, const QJStringVector& keys, bool trim)
{
    auto shown = [&](size_t i) -> AnsiString {
        const QJString* value = i < keys.size() ? FieldOf(record, keys[i]) : nullptr;
        return value ? Shown(KindOf(static_cast<int>(i)), *value, trim) : AnsiString();
    };
    item.SetCaption(shown(0));
    TStrings* sub = item.SubItems();
    sub->SetCapacity(Columns()->Count() - 1);
    for (int i = 1; i < Columns()->Count(); ++i)
        sub->Add(shown(static_cast<size_t>(i)));
}

uint32_t TQJDataListView::PlanOf(const QJStringVector& keys, bool trim)
{
    TFillPlan plan;
    plan.keys = keys;
    plan.columns = Columns()->Count();
    plan.trim = trim;
    const size_t kinds = std::max(keys.size(), static_cast<size_t>(std::max(plan.columns, 0)));
    for (size_t i = 0; i < kinds; ++i)
        plan.kinds.push_back(KindOf(static_cast<int>(i)));
    // Fills one after another mostly show alike.
    if (plans_.empty() || plans_.back().keys != plan.keys || plans_.back().kinds != plan.kinds ||
        plans_.back().columns != plan.columns || plans_.back().trim != plan.trim)
        plans_.push_back(std::move(plan));
    return static_cast<uint32_t>(plans_.size() - 1);
}

AnsiString TQJDataListView::SharedText(const TListItem& item, int column) const
{
    const std::optional<size_t> row = RowOf(item);
    const size_t i = static_cast<size_t>(column);
    if (!row)
        return {};
    const TFillPlan& plan = plans_[rows_.Tag(*row)];
    if (i >= plan.keys.size())
        return {};
    if (plan.keyCount != rows_.KeyCount()) {
        plan.numbers.clear();
        for (const QJString& key : plan.keys)
            plan.numbers.push_back(rows_.KeyNumber(key));
        plan.keyCount = rows_.KeyCount();
    }
    const std::optional<std::string_view> value = rows_.Value(*row, plan.numbers[i]);
    return value ? Shown(plan.kinds[i], *value, plan.trim) : AnsiString();
}

int TQJDataListView::SharedSubItemCount(const TListItem& item) const
{
    const std::optional<size_t> row = RowOf(item);
    return row ? std::max(plans_[rows_.Tag(*row)].columns - 1, 0) : 0;
}

void TQJDataListView::ShowRecord(const QJProperty& record, uint32_t plan)
{
    rows_.Add(record, plan);
    TListItem* item = Items()->Add();
    item->SetData(static_cast<intptr_t>(rows_.Size()));
    const TFillPlan& shown = plans_[plan];
    // Keys with blanks at their ends are found by their trimmed names: that needs a trimmed copy.
    if (shown.trim && std::any_of(record.begin(), record.end(), [](const auto& field) { return HasBlankAtAnEnd(field.first); })) {
        QJProperty trimmed = record;
        TrimProperty(trimmed);
        FillCells(*item, trimmed, shown.keys, false);
    } else {
        ShareTexts(*item);
        // As a caption set in place would.
        if (OnChange && !item->Caption().IsEmpty())
            Change(item, ctText);
    }
    dataChanged_ = true;
}

template <class Records>
void TQJDataListView::AppendRecords(Records&& records, const std::string& keys)
{
    const uint32_t plan = PlanOf(KeysOfText(keys), trimData_);
    SetAllocBy(static_cast<int>(records.size()));
    rows_.Reserve(rows_.Size() + records.size());
    // Records handed over are let go one by one as the store takes them.
    std::conditional_t<std::is_rvalue_reference_v<Records&&>, QJPropertyVector, const QJPropertyVector&> taken =
        std::forward<Records>(records);
    Items()->BeginUpdate();
    try {
        for (auto& record : taken) {
            ShowRecord(record, plan);
            if constexpr (std::is_rvalue_reference_v<Records&&>)
                QJProperty().swap(record);
        }
    } catch (...) {
        Items()->EndUpdate();
        throw;
    }
    Items()->EndUpdate();
    dataChanged_ = true;
}

void TQJDataListView::Add(const QJPropertyVector& records, const std::string& keys) { AppendRecords(records, keys); }

void TQJDataListView::Add(QJPropertyVector&& records, const std::string& keys) { AppendRecords(std::move(records), keys); }

TListItem* TQJDataListView::Add(QJProperty& record, const QJStringVector& keys)
{
    TListItem* item = Items()->Add();
    rows_.Add(record, 0);
    item->SetData(static_cast<intptr_t>(rows_.Size()));
    // The caller's record is trimmed; the stored copy keeps its blanks.
    if (trimData_)
        TrimProperty(record);
    FillCells(*item, record, keys, false);
    dataChanged_ = true;
    return item;
}

TListItem* TQJDataListView::Add(QJProperty& record, const std::string& keys) { return Add(record, KeysOfText(keys)); }

void TQJDataListView::Add(const QJStringVector& texts, const QJProperty& record)
{
    Items()->BeginUpdate();
    TListItem* item = Items()->Add();
    rows_.Add(record, 0);
    item->SetData(static_cast<intptr_t>(rows_.Size()));
    auto shown = [&](size_t i) -> AnsiString {
        if (i >= texts.size())
            return {};
        return AnsiString(std::string(CellText(KindOf(static_cast<int>(i)), trimData_ ? TrimString(texts[i]) : texts[i])));
    };
    item->SetCaption(shown(0));
    for (int i = 1; i < Columns()->Count(); ++i)
        item->SubItems()->Add(shown(static_cast<size_t>(i)));
    Items()->EndUpdate();
    dataChanged_ = true;
}

void TQJDataListView::Add(const QJStringVector& texts, const std::string& keys)
{
    // Keys past the last text give no field: the record holds only what was given.
    const QJStringVector split = KeysOfText(keys);
    QJProperty record;
    for (size_t i = 0; i < split.size() && i < texts.size(); ++i)
        record.SetValue(split[i], texts[i]);
    Add(texts, record);
}

void TQJDataListView::Add(const std::string& text)
{
    Items()->BeginUpdate();
    TListItem* item = Items()->Add();
    item->SetCaption(AnsiString(text));
    for (int i = 1; i < Columns()->Count(); ++i)
        item->SubItems()->Add(AnsiString(text));
    Items()->EndUpdate();
    dataChanged_ = true;
}

void TQJDataListView::RaiseMessage(const char* code) const
{
    throw Exception(AnsiString(code) + " " + GetPoolMessage(code, language_));
}

void TQJDataListView::CheckRowIndex(int index) const
{
    if (index < 0 || index >= Items()->Count())
        RaiseMessage("DEZAV53");
}

TListItem* TQJDataListView::InsertRecord(const QJProperty& record, const QJStringVector& keys, int index)
{
    if (index < 0 || index > Items()->Count())
        RaiseMessage("DEZAV53");
    Items()->BeginUpdate();
    TListItem* item = Items()->Insert(index);
    rows_.Add(record, 0);
    item->SetData(static_cast<intptr_t>(rows_.Size()));
    FillCells(*item, record, keys, false);
    Items()->EndUpdate();
    dataChanged_ = true;
    return item;
}

TListItem* TQJDataListView::Insert(const QJProperty& record, const QJStringVector& keys, int index)
{
    return InsertRecord(record, keys, index);
}

TListItem* TQJDataListView::Insert(const QJProperty& record, const std::string& keys, int index)
{
    return InsertRecord(record, SplitKeys(keys), index);
}

TListItem* TQJDataListView::Insert(const QJProperty& record, const QJStringVector& keys, TListItem* before)
{
    return InsertRecord(record, keys, before ? before->Index() : Items()->Count());
}

TListItem* TQJDataListView::Insert(const QJProperty& record, const std::string& keys, TListItem* before)
{
    return Insert(record, SplitKeys(keys), before);
}

void TQJDataListView::ModifyItem(const QJProperty& record, const QJStringVector& keys, TListItem& item)
{
    // The item takes the texts the list gave it before its record changes.
    TStrings* sub = item.SubItems();
    if (const std::optional<size_t> row = RowOf(item))
        rows_.Replace(*row, record);
    // Keys past the last column have no cell to write.
    const size_t cells = std::min(keys.size(), static_cast<size_t>(std::max(1, Columns()->Count())));
    for (size_t i = 0; i < cells; ++i) {
        if (keys[i].empty())
            continue;
        const QJString* value = FieldOf(record, keys[i]);
        const AnsiString text(std::string(value ? CellText(KindOf(static_cast<int>(i)), *value) : QJString()));
        if (i == 0) {
            item.SetCaption(text);
            continue;
        }
        while (sub->Count() < static_cast<int>(i))
            sub->Add(AnsiString());
        sub->SetStrings(static_cast<int>(i) - 1, text);
    }
    dataChanged_ = true;
    Invalidate();
}

void TQJDataListView::Modify(const QJProperty& record, const QJStringVector& keys, TListItem* item)
{
    if (item)
        ModifyItem(record, keys, *item);
}

void TQJDataListView::Modify(const QJProperty& record, const std::string& keys, TListItem* item)
{
    Modify(record, SplitKeys(keys), item);
}

void TQJDataListView::Modify(const QJProperty& record, const QJStringVector& keys, int index)
{
    CheckRowIndex(index);
    ModifyItem(record, keys, *ItemAt(index));
}

void TQJDataListView::Modify(const QJProperty& record, const std::string& keys, int index)
{
    Modify(record, SplitKeys(keys), index);
}

void TQJDataListView::DelItem(TListItem* item)
{
    if (!item)
        return;
    const intptr_t data = item->Data();
    if (const std::optional<size_t> row = RowOf(*item)) {
        // The item takes its texts along before its record goes.
        item->SubItems();
        rows_.Erase(*row);
        for (int i = 0; i < Items()->Count(); ++i) {
            TListItem* other = ItemAt(i);
            if (other->Data() > data)
                other->SetData(other->Data() - 1);
        }
    }
    item->Delete();
    dataChanged_ = true;
}

void TQJDataListView::DelItem(int index) { DelItem(ItemAt(index)); }

void TQJDataListView::Clear()
{
    Items()->BeginUpdate();
    try {
        Items()->Clear();
    } catch (...) {
        Items()->EndUpdate();
        throw;
    }
    rows_.Clear();
    plans_.clear();
    Items()->EndUpdate();
    dataChanged_ = true;
}

void TQJDataListView::Delete(TListItem* item)
{
    TCustomListView::Delete(item);
    dataChanged_ = true;
    Invalidate();
}

void TQJDataListView::GetData(QJProperty& out, TListItem* item) const
{
    if (!item)
        return;
    if (const std::optional<size_t> row = RowOf(*item))
        out = rows_.Record(*row);
}

void TQJDataListView::GetData(QJProperty& out, int index) const
{
    CheckRowIndex(index);
    GetData(out, ItemAt(index));
}

void TQJDataListView::GetData(QJPropertyVector& out, bool selectedOnly) const
{
    GetDataVector(out, selectedOnly ? 1 : 0);
}

bool TQJDataListView::Chosen(const TListItem& item, TQJItemState state) const
{
    switch (state) {
    case qisSelected: return item.Selected();
    case qisChecked: return item.Checked();
    default: return true;
    }
}

void TQJDataListView::GetDataVector(QJPropertyVector& out, int choice) const
{
    const TQJItemState state = choice == 1 ? qisSelected : choice == 2 ? qisChecked : qisAll;
    out.clear();
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        if (!Chosen(item, state))
            continue;
        const std::optional<size_t> row = RowOf(item);
        out.push_back(row ? rows_.Record(*row) : QJProperty());
    }
}

QJPropertyVector TQJDataListView::TakeRecords()
{
    QJPropertyVector out;
    out.reserve(static_cast<size_t>(Items()->Count()));
    for (int i = 0; i < Items()->Count(); ++i) {
        const std::optional<size_t> row = RowOf(*ItemAt(i));
        out.push_back(row ? rows_.Record(*row) : QJProperty());
    }
    Clear();
    return out;
}

void TQJDataListView::Get(QJProperty& out, const QJStringVector& keys, TListItem* item) const
{
    if (!item)
        return;
    const std::optional<size_t> row = RowOf(*item);
    for (const QJString& key : keys) {
        if (key.empty())
            continue;
        const std::optional<std::string_view> value = row ? rows_.Value(*row, rows_.KeyNumber(key)) : std::nullopt;
        out.SetValue(key, value ? QJString(*value) : QJString());
    }
}

void TQJDataListView::Get(QJProperty& out, const QJStringVector& keys, int index) const
{
    CheckRowIndex(index);
    Get(out, keys, ItemAt(index));
}

void TQJDataListView::Get(QJPropertyVector& out, const std::string& keys, bool selectedOnly) const
{
    const QJStringVector split = SplitKeys(keys);
    out.clear();
    for (int i = 0; i < Items()->Count(); ++i) {
        TListItem* item = ItemAt(i);
        if (selectedOnly && !item->Selected())
            continue;
        QJProperty record;
        Get(record, split, item);
        out.push_back(std::move(record));
    }
}

int TQJDataListView::GetColumnIndex(const std::string& caption) const
{
    for (int c = 0; c < Columns()->Count(); ++c) {
        const std::string text = Column(c)->Caption().Std();
        // A match starts on a character: never on the second byte of a double-byte one.
        for (size_t at = 0; at + caption.size() <= text.size();) {
            if (text.compare(at, caption.size(), caption) == 0)
                return c;
            at += IsDBCSLeadByte(static_cast<BYTE>(text[at])) && at + 1 < text.size() ? 2 : 1;
        }
    }
    return -1;
}

QJString TQJDataListView::GetListItemAt(int row, int column) const
{
    if (row < 0 || row >= Items()->Count())
        RaiseMessage("DEZAV51");
    if (column < 0 || column >= Columns()->Count())
        RaiseMessage("DEZAV52");
    return Cell(*ItemAt(row), column).Std();
}

TListItem* TQJDataListView::FindItem(const std::string& columns, const std::string& values) const
{
    const QJStringVector wantedColumns = SplitKeys(columns);
    const QJStringVector wantedValues = SplitKeys(values);
    // Pieces that do not pair up name no cell: nothing matches them.
    if (wantedColumns.size() != wantedValues.size())
        return nullptr;
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        bool matches = true;
        for (size_t j = 0; j < wantedColumns.size() && matches; ++j) {
            const int column = wantedColumns[j] == "0" ? 0 : static_cast<int>(StrToLong(wantedColumns[j]));
            matches = (column > 0 || wantedColumns[j] == "0") && Cell(item, column).View() == wantedValues[j];
        }
        if (matches)
            return ItemAt(i);
    }
    return nullptr;
}

TListItem* TQJDataListView::QJGetNextItem(TListItem* start, TQJItemState state) const
{
    for (int i = start ? start->Index() + 1 : 0; i < Items()->Count(); ++i)
        if (Chosen(*ItemAt(i), state))
            return ItemAt(i);
    return nullptr;
}

// ---- sorting ----

int TQJDataListView::ListviewCompare(LPARAM item1, LPARAM item2, LPARAM sortData)
{
    const auto& data = *reinterpret_cast<const SortData*>(sortData);
    const uint32_t a = data.RankOf(item1), b = data.RankOf(item2);
    const int order = a < b ? -1 : a > b ? 1 : 0;
    return data.Backward() ? -order : order;
}

void TQJDataListView::ColClick(TListColumn* column)
{
    const int c = column->Index();
    bool& backward = backward_[c];
    const TColumnKind kind = KindOf(c);
    const size_t count = static_cast<size_t>(Items()->Count());
    std::vector<std::pair<TSortKey, TListItem*>> keyed;
    keyed.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        TListItem* item = ItemAt(static_cast<int>(i));
        keyed.emplace_back(SortKeyOf(kind, Cell(*item, c).View()), item);
    }
    std::sort(keyed.begin(), keyed.end(),
              [kind](const auto& a, const auto& b) { return CompareSortKeys(kind, a.first, b.first) < 0; });
    SortData data(count, backward);
    uint32_t rank = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && CompareSortKeys(kind, keyed[i - 1].first, keyed[i].first) != 0)
            rank = static_cast<uint32_t>(i);
        data.Put(reinterpret_cast<LPARAM>(keyed[i].second), rank);
    }
    std::vector<std::pair<TSortKey, TListItem*>>().swap(keyed);
    CustomSort(&ListviewCompare, reinterpret_cast<LPARAM>(&data));
    backward = !backward;
    TCustomListView::ColClick(column);
}

void TQJDataListView::Sort(int column, bool backward)
{
    if (column < 0 || column >= Columns()->Count())
        return;
    backward_[column] = backward;
    ColClick(Column(column));
}

// ---- check boxes ----

void TQJDataListView::SetCheckboxes(bool on)
{
    TImageList* kept = SmallImages();
    SetSmallImages(nullptr);
    TCustomListView::SetCheckboxes(on);
    SetSmallImages(kept);
    if (kept)
        kept->SetHeight(rowHeight_);
}

void TQJDataListView::CheckItem(int index, bool checked, bool refresh)
{
    if (!Checkboxes() || index < 0 || index >= Items()->Count())
        return;
    TListItem* item = ItemAt(index);
    item->SetChecked(checked);
    if (OnItemCheck && !checkAllUpdating_)
        OnItemCheck(item, checked);
    if (refresh)
        RefreshCheckResult();
}

void TQJDataListView::SetCheckState(bool checked)
{
    if (!Checkboxes())
        return;
    checkAllUpdating_ = true;
    try {
        Items()->BeginUpdate();
        try {
            for (int i = 0; i < Items()->Count(); ++i)
                CheckItem(i, checked, false);
        } catch (...) {
            Items()->EndUpdate();
            throw;
        }
        Items()->EndUpdate();
        if (OnItemCheck)
            for (int i = 0; i < Items()->Count(); ++i)
                OnItemCheck(ItemAt(i), ItemAt(i)->Checked());
        RefreshCheckResult();
    } catch (...) {
        checkAllUpdating_ = false;
        throw;
    }
    checkAllUpdating_ = false;
}

void TQJDataListView::CheckAll() { SetCheckState(true); }

void TQJDataListView::UnCheckAll() { SetCheckState(false); }

int TQJDataListView::CheckedCount() const
{
    int count = 0;
    for (int i = 0; i < Items()->Count(); ++i)
        count += ItemAt(i)->Checked() ? 1 : 0;
    return count;
}

void TQJDataListView::SelectAll() { TCustomListView::SelectAll(); }

void TQJDataListView::UnSelectAll()
{
    Items()->BeginUpdate();
    ClearSelection();
    Items()->EndUpdate();
}

void TQJDataListView::ResetColWidth(const std::string& widths)
{
    QJStringVector pieces;
    SplitString(pieces, widths, " ;", false);
    for (int i = 0; i < static_cast<int>(pieces.size()) && i < Columns()->Count(); ++i)
        Column(i)->SetWidth(StringToInt(pieces[static_cast<size_t>(i)]));
}

// ---- mouse and keys ----

void TQJDataListView::CheckRange(int from, int to, bool checked)
{
    if (from > to)
        std::swap(from, to);
    for (int i = from; i <= to; ++i)
        CheckItem(i, checked, false);
    RefreshCheckResult();
}

void TQJDataListView::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (Checkboxes() && (button == mbLeft || button == mbRight)) {
        const int boxX = x + HorizontalPosition(*this);
        if (boxX >= kCheckBoxLeft && boxX <= kCheckBoxRight) {
            // The class library has set the box already: this tells of the state it set.
            if (TListItem* boxed = GetItemAt(x, y))
                CheckItem(boxed->Index(), boxed->Checked(), true);
        }
        const TListItem* selected = Selected();
        if (button == mbLeft && !(boxX >= kCheckBoxLeft && boxX <= kCheckBoxRight) && selected) {
            const int index = selected->Index();
            if (!shift.Contains(ssShift))
                anchorIndex_ = index;
            else
                CheckRange(anchorIndex_, index, true);
            if (shift.Contains(ssCtrl))
                CheckItem(index, !selected->Checked(), true);
        }
        if (button == mbRight && shift.Contains(ssShift) && selected)
            CheckRange(anchorIndex_, selected->Index(), false);
    }
    mousePos_ = {x, y};
    TCustomListView::MouseDown(button, shift, x, y);
}

void TQJDataListView::CopyCellUnderCursor(bool wholeRow) const
{
    auto& self = const_cast<TQJDataListView&>(*this);
    POINT cursor{};
    GetCursorPos(&cursor);
    const TPoint at = ScreenToClient({cursor.x, cursor.y});
    const TListItem* item = GetItemAt(at.X, at.Y);
    if (!item)
        return;
    if (wholeRow) {
        std::string line = item->Caption().Std();
        for (int c = 1; c < Columns()->Count() && c - 1 < item->SubItemCount(); ++c)
            line += "\t" + item->SubItemText(c - 1).Std();
        CopyToClipboard(line + "\r\n");
        return;
    }
    int right = -HorizontalPosition(self);
    for (int c = 0; c < Columns()->Count(); ++c) {
        right += Column(c)->Width();
        if (right > at.X) {
            CopyToClipboard(Cell(*item, c).Std());
            return;
        }
    }
}

void TQJDataListView::KeyDown(WORD& key, TShiftState shift)
{
    TCustomListView::KeyDown(key, shift);
    if (shift.Contains(ssCtrl) && (key == 'C' || key == 'R')) {
        CopyCellUnderCursor(key == 'R');
        return;
    }
    if (key == VK_SPACE) {
        if (const TListItem* selected = Selected()) {
            CheckItem(selected->Index(), !selected->Checked(), true);
            key = 0;
        }
    }
}

// ---- drawing ----

void TQJDataListView::DrawItemEvent(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)
{
    if (state.Contains(cdsSelected))
        Canvas()->Brush()->Color = kSelectedRowColor;
    else
        Canvas()->Brush()->Color = item->Index() % 2 == 0 ? oddRowColor_ : evenRowColor_;
    if (OnCustomDrawItemEx)
        OnCustomDrawItemEx(sender, item, state, defaultDraw);
}

void TQJDataListView::AdvancedCustomDrawItemEvent(TCustomListView*, TListItem*, TCustomDrawState state,
                                                  TCustomDrawStage, bool&)
{
    if (useColor_ && state.Contains(cdsSelected)) {
        Canvas()->Font()->SetColor(fontColor_);
        Canvas()->Brush()->Color = backColor_;
    }
}
