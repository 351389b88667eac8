#pragma once

// The data list view: a report list that keeps each row's whole record, shows chosen fields of it
// formatted by column kind, sorts, checks, sums, exports and prints its rows. TCustomQJListView
// and the list with configurable columns are each a class of their own over the class library's
// list view; both are this C++ class, told apart by a TQJListKind and by the hooks they override.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/input/tlanguagetype.h"
#include "controls/lists/listcells.h"
#include "controls/lists/listsums.h"
#include "controls/lists/trowstore.h"
#include "core/qjtypes.h"
#include "platform/vcl/tcustomlistview.h"

class TLabel;
class TPanel;
class TSpeedButton;

// Which rows a walk takes, always in list order.
enum TQJItemState { qisAll, qisSelected, qisChecked };

using TQJItemCheckEvent = std::function<void(TListItem* item, bool checked)>;

// What sets the kinds of data list apart.
struct TQJListKind {
    bool wholeAmountColumns = true;     // Tag 6 is a whole amount; otherwise a text column
    TColor selectedBackColor = static_cast<TColor>(12632256);  // silver
    TColor selectedFontColor = clBlack;
    bool paddedPrintKeys = true;        // col_0, col_01 .. col_09, col_10: keys sort in column order
    bool printsSumLine = true;          // PrintSumInf puts the strip text under the printed rows
    bool sumsCountOnly = true;          // without amount columns the strips count rows
    bool sumMoreButton = true;          // "......" at a strip's end when its text is wider
    bool detailWhenEmpty = false;       // a strip opens the detail window also without figures
};

class TQJDataListView : public TCustomListView {
public:
    TQJDataListView(TComponent* owner, const TQJListKind& kind);
    ~TQJDataListView() override;

    // ---- rows ----
    // Keys as one text are split at each "; ".
    void Add(const QJPropertyVector& records, const std::string& keys);
    // The same, taking the records over.
    void Add(QJPropertyVector&& records, const std::string& keys);
    TListItem* Add(QJProperty& record, const QJStringVector& keys);
    TListItem* Add(QJProperty& record, const std::string& keys);
    void Add(const QJStringVector& texts, const QJProperty& record);
    void Add(const QJStringVector& texts, const std::string& keys);
    // A row of the text in every column, with no record behind it.
    void Add(const std::string& text);
    TListItem* Insert(const QJProperty& record, const QJStringVector& keys, int index);
    TListItem* Insert(const QJProperty& record, const std::string& keys, int index);
    TListItem* Insert(const QJProperty& record, const QJStringVector& keys, TListItem* before);
    TListItem* Insert(const QJProperty& record, const std::string& keys, TListItem* before);
    void Modify(const QJProperty& record, const QJStringVector& keys, TListItem* item);
    void Modify(const QJProperty& record, const std::string& keys, TListItem* item);
    void Modify(const QJProperty& record, const QJStringVector& keys, int index);
    void Modify(const QJProperty& record, const std::string& keys, int index);
    void DelItem(TListItem* item);
    void DelItem(int index);
    void Clear() override;

    // A row without a record leaves out as it was; the vector forms give it an empty record.
    void GetData(QJProperty& out, TListItem* item) const;
    void GetData(QJProperty& out, int index) const;
    void GetData(QJPropertyVector& out, bool selectedOnly) const;
    // choice: 1 the selected rows, 2 the checked rows, anything else all.
    void GetDataVector(QJPropertyVector& out, int choice) const;
    // The listed fields of the row's record into out; its other fields stay.
    void Get(QJProperty& out, const QJStringVector& keys, TListItem* item) const;
    void Get(QJProperty& out, const QJStringVector& keys, int index) const;
    void Get(QJPropertyVector& out, const std::string& keys, bool selectedOnly) const;
    int GetColumnIndex(const std::string& caption) const;
    QJString GetListItemAt(int row, int column) const;
    // columns and values are texts of "; "-separated pieces; column "0" is the caption.
    TListItem* FindItem(const std::string& columns, const std::string& values) const;
    TListItem* QJGetNextItem(TListItem* start, TQJItemState state) const;

    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int height);
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }
    bool TrimData() const { return trimData_; }
    void SetTrimData(bool trim) { trimData_ = trim; }
    TColor OddRowColor() const { return oddRowColor_; }
    void SetOddRowColor(TColor color) { oddRowColor_ = color; }
    TColor EvenRowColor() const { return evenRowColor_; }
    void SetEvenRowColor(TColor color) { evenRowColor_ = color; }
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor color) { backColor_ = color; }
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }

    // ---- sorting, check boxes, mouse and keys ----
    // Sorts by the column in the direction asked; the column's next header click sorts the
    // other way. Each list keeps a direction per column.
    void Sort(int column, bool backward);
    static int ListviewCompare(LPARAM item1, LPARAM item2, LPARAM sortData);
    void SetCheckboxes(bool on);
    void CheckItem(int index, bool checked, bool refresh);
    void CheckAll();
    void UnCheckAll();
    int CheckedCount() const;
    void SelectAll() override;
    void UnSelectAll();
    virtual void UseColor(bool use) { useColor_ = use; }
    TPoint getMousePos() const { return mousePos_; }
    // Widths separated by " ;", for the first columns.
    void ResetColWidth(const std::string& widths);
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(WORD& key, TShiftState shift) override;

    TQJItemCheckEvent OnItemCheck;
    TLVCustomDrawItemEvent OnCustomDrawItemEx;

    // ---- sums ----
    bool SumIsShowAll() const { return sumIsShowAll_; }
    void SetSumIsShowAll(bool show);
    bool SumIsShowChecked() const { return sumIsShowChecked_; }
    void SetSumIsShowChecked(bool show);
    bool SumIfZero() const { return sumIfZero_; }
    void SetSumIfZero(bool sum);
    // Column numbers separated by ","; a piece that is no whole number is refused with
    // EConvertError and the setting stays as it was.
    AnsiString SumColIndexs() const { return sumColIndexs_; }
    void SetSumColIndexs(const AnsiString& columns);
    AnsiString SumGroupBy() const { return sumGroupBy_; }
    void SetSumGroupBy(const AnsiString& columns);
    TFont* SumFont() const { return sumFont_.get(); }
    void SetSumFont(const TFont* font) { sumFont_->Assign(font); }
    TColor SumBackColor() const { return sumBackColor_; }
    void SetSumBackColor(TColor color) { sumBackColor_ = color; }

    void CreateSumPanel();
    void SetSumPanelPos();
    void SetSumLabelWidth(bool checked);
    void CalSumResult(SumResults& out, bool checkedOnly) const;
    void GetSumResult(SumResults& out) const { out = sumResult_; }
    void GetCheckResult(SumResults& out) const { out = checkResult_; }
    std::string GetSumHeader(bool checked) const;
    std::string GetSumCaption(bool checked) const;
    void ShowSumInfo();
    void SetSumCaption();
    void RefreshCheckResult();
    // column 1 is the first column; only checked rows with the flag.
    std::string GetTotalMoney(int column, bool checkedOnly) const;
    void DetailClick(TObject* sender);
    void DetailCheckClick(TObject* sender);
    AnsiString GetHintInfo() const;
    void CalScrollRange();
    void WndProc(TMessage& message) override;

    // ---- export and print ----
    std::string ToString(TQJItemState state, const std::string& separator, const std::string& lineEnd,
                         bool csvQuoting, bool header) const;
    void ExportToClipboard(TQJItemState state);
    // Asks the operator for a file; tells how it went.
    void ToFile(TQJItemState state);
    // Every row as tab-separated lines; false (and the operator told) when the file could not be
    // written whole.
    bool ToFile(const std::string& fileName);
    bool DataVectorToFile(const std::string& fileName, const std::string& keys, int choice,
                          const std::string& header);
    void ToPrint(TQJItemState state);

    // The strips, for the text rendering and the tests; null while a strip is off.
    TPanel* SumPanel(bool checked) const;
    TLabel* SumLabel(bool checked) const;

    // Re-publishes on a derived class's record, by name, this class's properties and events and
    // those of the class library's list view.
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);

protected:
    const TQJListKind& Kind() const { return kind_; }
    // What the sums take from the rows; the list of the settings SumColIndexs and SumGroupBy.
    virtual TSumPlan SumPlan() const;
    // The keys a fill by key text shows.
    virtual QJStringVector KeysOfText(const std::string& keys);

    // Every row's record in list order, as GetDataVector gives them, taken out of the store; the
    // rows are cleared.
    QJPropertyVector TakeRecords();

    bool IsCheckAllUpdating() const { return checkAllUpdating_; }
    bool PrintSumInf() const { return printSumInf_; }
    void SetPrintSumInf(bool print) { printSumInf_ = print; }

    void ColClick(TListColumn* column) override;
    void Delete(TListItem* item) override;
    AnsiString SharedText(const TListItem& item, int column) const override;
    int SharedSubItemCount(const TListItem& item) const override;
    void Notification(TComponent* component, TOperation operation) override;

    void DrawItemEvent(TCustomListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw);
    void AdvancedCustomDrawItemEvent(TCustomListView* sender, TListItem* item, TCustomDrawState state,
                                     TCustomDrawStage stage, bool& defaultDraw);
    void AdvancedCustomDrawEvent(TCustomListView* sender, const TRect& rect, TCustomDrawStage stage,
                                 bool& defaultDraw);

private:
    // One strip: a panel over the bottom rows with the text and, when the text is too wide, a
    // button that opens the detail window.
    struct Strip {
        TPanel* panel = nullptr;
        TLabel* label = nullptr;
        TSpeedButton* button = nullptr;
    };

    // How a fill shows its rows' fields: the keys by column, each column's kind and the number of
    // columns at the time, and whether values lose their end blanks. A row filled so shows its
    // record through its plan until a change gives it texts of its own.
    struct TFillPlan {
        QJStringVector keys;
        std::vector<TColumnKind> kinds;
        int columns = 0;
        bool trim = false;
        // The keys' numbers in the store, as they were when it held keyCount keys.
        mutable std::vector<std::uint32_t> numbers;
        mutable size_t keyCount = static_cast<size_t>(-1);
    };

    TColumnKind KindOf(int column) const;
    // The text shown in a cell; empty for a column the row lacks.
    static AnsiString Cell(const TListItem& item, int column);
    // The item's record in the store; none for a row without one.
    std::optional<size_t> RowOf(const TListItem& item) const;
    TListItem* ItemAt(int index) const;
    bool Chosen(const TListItem& item, TQJItemState state) const;
    // A field's value as its cell shows it; trim takes blanks off the value.
    static AnsiString Shown(TColumnKind kind, std::string_view value, bool trim);
    // The item's cells from the record's fields of the keys.
    void FillCells(TListItem& item, const QJProperty& record, const QJStringVector& keys, bool trim);
    // The plan of a fill by the keys as the columns stand now.
    uint32_t PlanOf(const QJStringVector& keys, bool trim);
    // A new row showing the record, which the store takes as the last row.
    void ShowRecord(const QJProperty& record, uint32_t plan);
    template <class Records>
    void AppendRecords(Records&& records, const std::string& keys);
    TListItem* InsertRecord(const QJProperty& record, const QJStringVector& keys, int index);
    void ModifyItem(const QJProperty& record, const QJStringVector& keys, TListItem& item);
    [[noreturn]] void RaiseMessage(const char* code) const;
    void CheckRowIndex(int index) const;
    void SetupInternalLabel();
    void SetCheckState(bool checked);
    void CheckRange(int from, int to, bool checked);
    void CopyCellUnderCursor(bool wholeRow) const;
    void RefreshSumsAtNextPaint();
    void DestroyStrip(std::unique_ptr<Strip>& strip);
    void MakeStrip(std::unique_ptr<Strip>& strip, bool checked);
    bool NearTheEnd() const;
    void ScrollOneLineDown();
    int ShownStrips() const;
    void OpenDetail(const SumResults& results);
    QJStringVector2D ExportTable(TQJItemState state) const;
    bool WriteAndReport(const std::string& fileName, const std::string& text) const;
    std::string PrintKey(int column) const;
    std::string Identifier() const;
    void ShowPoolMessage(const char* code, const std::string& after = {}) const;

    TQJListKind kind_;
    TRowStore rows_;
    std::vector<TFillPlan> plans_;
    bool dataChanged_ = true;
    bool sumIsShowAll_ = false;
    bool sumIsShowChecked_ = false;
    bool sumIfZero_ = true;
    bool trimData_ = true;
    std::unique_ptr<TFont> sumFont_;
    TColor sumBackColor_ = static_cast<TColor>(12632256);
    AnsiString sumGroupBy_;
    AnsiString sumColIndexs_;
    std::vector<int> sumColumns_;
    std::vector<int> groupColumns_;
    SumResults sumResult_;
    SumResults checkResult_;
    std::unique_ptr<Strip> allStrip_;
    std::unique_ptr<Strip> checkedStrip_;
    bool printSumInf_ = false;
    bool checkAllUpdating_ = false;
    TColor oddRowColor_ = static_cast<TColor>(15526095);
    TColor evenRowColor_ = static_cast<TColor>(15204351);
    TColor backColor_;
    TColor fontColor_;
    TPoint mousePos_;
    int rowHeight_ = 20;
    TImageList* rowHeightImages_ = nullptr;
    bool useColor_ = true;
    int anchorIndex_ = 0;
    // Per column: whether its next sort is descending.
    std::map<int, bool> backward_;
    TLanguageType language_ = ltGB;
};
