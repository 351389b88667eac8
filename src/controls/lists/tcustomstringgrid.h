#pragma once

#include <memory>
#include <optional>
#include <string>

#include "controls/input/tlanguagetype.h"
#include "controls/lists/tqjgridcolumns.h"
#include "core/qjtypes.h"
#include "platform/vcl/tstringgrid.h"

class TListView;

// A grid of text cells edited in place, whose columns name the record field they show, the input
// type of their cells and its format. Typing is filtered by the column; a cell whose text is
// wrong keeps the operator in it with a message; amounts, dates and times show in display form
// while the cells keep their raw text; Enter moves on and appends a row after a filled one.
class TCustomStringGrid : public TStringGrid {
public:
    explicit TCustomStringGrid(TComponent* owner);
    ~TCustomStringGrid() override;
    static const TClassInfo& Info();

    bool ReadOnly() const { return readOnly_; }
    // Read-only takes the editing options away; editable gives them back.
    void SetReadOnly(bool readOnly);
    bool AutoAddRow() const { return autoAddRow_; }
    void SetAddRow(bool autoAddRow) { autoAddRow_ = autoAddRow; }
    TColor OddRowColor() const { return oddRowColor_; }
    void SetOddRowColor(TColor color) { oddRowColor_ = color; }
    TColor EvenRowColor() const { return evenRowColor_; }
    void SetEvenRowColor(TColor color) { evenRowColor_ = color; }
    TColor SelectedCellColor() const { return selectedCellColor_; }
    void SetSelectedCellColor(TColor color) { selectedCellColor_ = color; }
    TLanguageType Language() const { return language_; }
    void SetLanguage(TLanguageType language) { language_ = language; }
    // Column c of the collection describes grid column c; the two counts need not agree.
    TQJGridColumns* Columns() const { return columns_.get(); }
    // Takes the collection (the grid frees it, and the one it replaces) and shows its captions.
    void SetMYColumnList(TQJGridColumns* columns);

    // The captions of the columns, or the texts given, into the header row.
    void SetTitle();
    void SetTitle(const QJStringVector& titles);
    void SetTitle(const std::string& text, const std::string& separator);
    // The columns' widths onto the grid's columns.
    void SetWidth();

    // Rows. A row outside the grid raises the grid's index error before any cell is written.
    void AddRow();
    // Each column's field of the record into its cell; without columns, the keys ("; " between
    // them) name the fields of the data columns in order.
    void AddRowData(const QJProperty& record, int row, const std::string& keys);
    void AddRow(const QJProperty& record, const std::string& keys);
    // A row at or past the end appends one.
    void AddRow(const QJProperty& record, int row, const std::string& keys);
    void AddRow(const QJPropertyVector& records, const std::string& keys);
    void AddRow(const QJPropertyVector& records, int row, const std::string& keys);
    // An empty row before the given one; outside 1 to the last row, an empty row at the end.
    void InsertRow(int row);
    void InsertRow();
    // Writes the record into an existing row, as AddRowData does.
    void InsertRow(const QJProperty& record, int row, const std::string& keys);
    // Rows 1 to the last; the last data row left is emptied, not removed.
    void DelRow(int row);
    void DelRow();
    // A row outside 1 to the last counts as empty.
    bool CheckRowEmpty(int row) const;
    bool CheckRowEmpty() const;
    // Each column's cell under its field; the record's other fields stay.
    void GetRow(QJProperty& record, int row) const;
    // One record a row from firstRow to the last, appended.
    void GetRows(QJPropertyVector& records, int firstRow) const;

    // The whole grid as tab-separated lines; password cells are written empty.
    void GridCopyToClipboard() const;
    // A failed write is shown to the operator.
    void ToFile(const AnsiString& fileName) const;

    // Key checks, on the key as a byte code 0 to 255; true accepts.
    bool CheckString(int key, const TQJGridColumn* column) const;
    bool CheckEMail(int key, const TQJGridColumn* column) const;
    bool CheckAccountNo(int key, const TQJGridColumn* column) const;
    bool CheckNumber(int key, const TQJGridColumn* column);
    bool CheckInteger(int key, const TQJGridColumn* column);
    bool CheckDateTime(int key) const;
    bool CheckPhone(int key) const;
    bool CheckPassword(int key) const;
    bool CheckBankName(int key) const;
    // Whole-text checks. The number checks raise EConvertError for a text that is no number.
    bool CheckNumber(const AnsiString& text, const TQJGridColumn* column) const;
    bool CheckInteger(const AnsiString& text, const TQJGridColumn* column) const;
    bool CheckAllType(const AnsiString& text, TTextType type, const TQJGridColumn* column) const;
    int FindDecimalDigits(const AnsiString& text) const;
    // The check of the current cell on leaving it: a wrong text is shown in a box and kept.
    bool CheckCurrentCellText();

    AnsiString ShownText(int col, int row) const override;
    void KeyPress(char& key) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

protected:
    bool SelectCell(int col, int row) override;
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
    void DrawCellWithCanvas(int col, int row, TRect rect, TCanvas* canvas);
    char CellPasswordChar(int col, int row) const override;
    bool WantsKey(WORD key) const override;

private:
    void FreeColumns();
    // The column definition of a grid column, null for none.
    TQJGridColumn* ColumnAt(int col) const;
    bool Filtering() const;
    // The check of one character of a type judged character by character; true for the number
    // types, which are judged otherwise, and for the types that take anything.
    bool CheckChar(int key, TTextType type, const TQJGridColumn* column) const;
    bool AcceptTyped(int key, bool lead);
    void Enter();
    void WriteCell(int col, int row, const AnsiString& text);
    void CheckRowIndex(int row) const;
    void ShowCellError(const AnsiString& message) const;
    // The grid as lines; a trailing tab after every cell when cellEnds.
    std::string GridText(bool cellEnds) const;

    bool readOnly_ = false;
    bool autoAddRow_ = true;
    bool titlesSet_ = false;
    TColor oddRowColor_ = static_cast<TColor>(0xE7FFFF);
    TColor evenRowColor_ = static_cast<TColor>(0xECE8CF);
    TColor selectedCellColor_ = clHighlight;
    TListView* hidden_ = nullptr;
    std::unique_ptr<TQJGridColumns> columns_;
    TLanguageType language_ = ltGB;
    // The verdict on a double-byte character's first byte, which its second byte shares.
    std::optional<bool> trailVerdict_;
};
