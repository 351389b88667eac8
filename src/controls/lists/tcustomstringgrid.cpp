#include "controls/lists/tcustomstringgrid.h"

#include <algorithm>

#include "controls/input/msgpool.h"
#include "controls/input/qjfunc.h"
#include "controls/input/textchecks.h"
#include "core/stringhelpers.h"
#include "platform/rtl/create.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/numberscan.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tlistview.h"
#include "platform/vcl/tscreen.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"
#include "util/amountconvert.h"
#include "util/datetimeformat.h"
#include "util/filehelpers.h"
#include "util/qjdatetime.h"
#include "util/sysfunction.h"

namespace {

bool IsControlCode(int key) { return key >= 1 && key <= 31; }
bool IsDigit(int key) { return key >= '0' && key <= '9'; }
bool IsLetter(int key) { return (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'); }

// Control characters and blanks off both ends, as a cell's text is judged.
std::string Trimmed(const std::string& text)
{
    size_t from = 0, to = text.size();
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ')
        ++from;
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ')
        --to;
    return text.substr(from, to - from);
}

}  // namespace

const TClassInfo& TCustomStringGrid::Info()
{
    static const auto info = TClassInfo::Make<TCustomStringGrid>("TCustomStringGrid", TStringGrid::Info(),
                                                                  [](TPublisher& p) { p.Destroying(&TCustomStringGrid::FreeColumns); });
    return *info;
}

TCustomStringGrid::TCustomStringGrid(TComponent* owner) : TStringGrid(owner)
{
    Claim(Info());
    hidden_ = Create<TListView>(this);
    hidden_->SetVisible(false);
    hidden_->SetParent(this);
    hidden_->SetBounds(0, 0, 0, 0);
    columns_ = std::make_unique<TQJGridColumns>(hidden_);
    SetOptions(Options() << goEditing << goAlwaysShowEditor);
}

TCustomStringGrid::~TCustomStringGrid() { FreeColumns(); }

// The columns go first, then the list view that owns them, before the grid frees its children.
void TCustomStringGrid::FreeColumns()
{
    columns_.reset();
    delete hidden_;
    hidden_ = nullptr;
}

void TCustomStringGrid::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    SetOptions(readOnly ? Options() >> goEditing >> goAlwaysShowEditor : Options() << goEditing << goAlwaysShowEditor);
}

void TCustomStringGrid::SetMYColumnList(TQJGridColumns* columns)
{
    if (columns != columns_.get())
        columns_.reset(columns);
    titlesSet_ = false;
    Repaint();
}

TQJGridColumn* TCustomStringGrid::ColumnAt(int col) const
{
    return columns_ && col >= 0 && col < columns_->Count() ? columns_->GetItem(col) : nullptr;
}

// Painting writes the header and the widths: a value already there is left alone, so that the
// paint asks for no further paint.
void TCustomStringGrid::WriteCell(int col, int row, const AnsiString& text)
{
    if (Cells(col, row) != text)
        SetCells(col, row, text);
}

// ---- titles and widths ----

void TCustomStringGrid::SetTitle()
{
    if (FixedRows() == 0)
        return;
    int n = std::min(columns_ ? columns_->Count() : 0, ColCount());
    for (int c = 0; c < n; ++c)
        WriteCell(c, 0, columns_->GetItem(c)->Caption());
    titlesSet_ = true;
}

void TCustomStringGrid::SetTitle(const QJStringVector& titles)
{
    if (FixedRows() == 0)
        return;
    int n = std::min(static_cast<int>(titles.size()), ColCount());
    for (int c = 0; c < n; ++c)
        WriteCell(c, 0, AnsiString(titles[static_cast<size_t>(c)]));
    titlesSet_ = true;
}

void TCustomStringGrid::SetTitle(const std::string& text, const std::string& separator)
{
    QJStringVector titles;
    SplitString(titles, text, separator, false);
    SetTitle(titles);
}

void TCustomStringGrid::SetWidth()
{
    int n = std::min(columns_ ? columns_->Count() : 0, ColCount());
    for (int c = 0; c < n; ++c)
        if (ColWidths(c) != columns_->GetItem(c)->Width())
            SetColWidths(c, columns_->GetItem(c)->Width());
}

void TCustomStringGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TStringGrid::MouseUp(button, shift, x, y);
    // Widths the operator dragged survive the next SetWidth.
    int n = std::min(columns_ ? columns_->Count() : 0, ColCount());
    for (int c = 0; c < n; ++c)
        columns_->GetItem(c)->SetWidth(ColWidths(c));
}

// ---- rows ----

void TCustomStringGrid::CheckRowIndex(int row) const
{
    if (row < 0 || row >= RowCount())
        zq::RaiseListIndex(row);
}

void TCustomStringGrid::AddRow() { SetRowCount(RowCount() + 1); }

void TCustomStringGrid::AddRowData(const QJProperty& record, int row, const std::string& keys)
{
    CheckRowIndex(row);
    if (columns_->Count() > 0) {
        // Definitions past the grid's columns have no cells to write.
        int n = std::min(columns_->Count(), ColCount());
        for (int c = FixedCols(); c < n; ++c)
            SetCells(c, row, AnsiString(record.GetValue(columns_->GetItem(c)->TextField().Std())));
        return;
    }
    QJStringVector names;
    SplitString(names, keys, "; ", false);
    for (size_t i = 0; i < names.size() && FixedCols() + static_cast<int>(i) < ColCount(); ++i) {
        const QJString value = record.GetValue(names[i]);
        SetCells(FixedCols() + static_cast<int>(i), row, AnsiString(TrimString(value).empty() ? QJString() : value));
    }
}

void TCustomStringGrid::AddRow(const QJProperty& record, const std::string& keys)
{
    AddRow();
    AddRowData(record, RowCount() - 1, keys);
}

void TCustomStringGrid::AddRow(const QJProperty& record, int row, const std::string& keys)
{
    if (row >= RowCount()) {
        AddRow();
        row = RowCount() - 1;
    }
    AddRowData(record, row, keys);
}

void TCustomStringGrid::AddRow(const QJPropertyVector& records, const std::string& keys)
{
    for (const QJProperty& record : records)
        AddRow(record, keys);
}

void TCustomStringGrid::AddRow(const QJPropertyVector& records, int row, const std::string& keys)
{
    for (size_t i = 0; i < records.size(); ++i)
        AddRow(records[i], row + static_cast<int>(i), keys);
}

void TCustomStringGrid::InsertRow(int row)
{
    AddRow();
    // The new last row is the one an insert at the end empties; past it there is no row.
    if (row < 1 || row >= RowCount())
        return;
    for (int r = RowCount() - 1; r > row; --r)
        for (int c = 0; c < ColCount(); ++c)
            SetCells(c, r, Cells(c, r - 1));
    for (int c = 0; c < ColCount(); ++c)
        SetCells(c, row, AnsiString());
}

void TCustomStringGrid::InsertRow() { InsertRow(Row()); }

void TCustomStringGrid::InsertRow(const QJProperty& record, int row, const std::string& keys)
{
    AddRowData(record, row, keys);
}

void TCustomStringGrid::DelRow(int row)
{
    if (row < 1 || row >= RowCount())
        return;
    for (int r = row; r + 1 < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            SetCells(c, r, Cells(c, r + 1));
    for (int c = 0; c < ColCount(); ++c)
        SetCells(c, RowCount() - 1, AnsiString());
    if (RowCount() > FixedRows() + 1)
        SetRowCount(RowCount() - 1);
}

void TCustomStringGrid::DelRow() { DelRow(Row()); }

bool TCustomStringGrid::CheckRowEmpty(int row) const
{
    if (row < 1 || row >= RowCount())
        return true;
    for (int c = 0; c < ColCount(); ++c)
        if (!Trimmed(Cells(c, row).Std()).empty())
            return false;
    return true;
}

bool TCustomStringGrid::CheckRowEmpty() const { return CheckRowEmpty(Row()); }

void TCustomStringGrid::GetRow(QJProperty& record, int row) const
{
    CheckRowIndex(row);
    for (int c = FixedCols(); c < columns_->Count(); ++c)
        record[columns_->GetItem(c)->TextField().Std()] = c < ColCount() ? Cells(c, row).Std() : std::string();
}

void TCustomStringGrid::GetRows(QJPropertyVector& records, int firstRow) const
{
    if (columns_->Count() == 0)
        return;
    for (int r = firstRow; r < RowCount(); ++r) {
        QJProperty record;
        GetRow(record, r);
        records.push_back(std::move(record));
    }
}

// ---- output ----

std::string TCustomStringGrid::GridText(bool cellEnds) const
{
    std::string text;
    for (int r = 0; r < RowCount(); ++r) {
        for (int c = 0; c < ColCount(); ++c) {
            if (c > 0 && !cellEnds)
                text += '\t';
            // A password leaves the grid empty.
            if (!CellPasswordChar(c, r))
                text += Cells(c, r).Std();
            if (cellEnds)
                text += '\t';
        }
        text += "\r\n";
    }
    return text;
}

void TCustomStringGrid::GridCopyToClipboard() const { CopyToClipboard(GridText(false)); }

void TCustomStringGrid::ToFile(const AnsiString& fileName) const
{
    if (!WriteFileText(fileName.Std(), GridText(true), "wb"))
        ShowMessage(GetPoolMessage("DEZAV63", language_));
}

// ---- checks ----

bool TCustomStringGrid::CheckString(int key, const TQJGridColumn* column) const
{
    return zq::input::CheckString(key, *column->TextFormat());
}

// The grid takes a typed double-byte character into an e-mail cell as into any text cell.
bool TCustomStringGrid::CheckEMail(int key, const TQJGridColumn* column) const { return CheckString(key, column); }

bool TCustomStringGrid::CheckAccountNo(int key, const TQJGridColumn* column) const
{
    const TColumnFormat& f = *column->TextFormat();
    return IsControlCode(key) || (IsDigit(key) && f.ContainsNumber()) || (IsLetter(key) && f.ContainsLetter());
}

bool TCustomStringGrid::CheckNumber(int key, const TQJGridColumn* column)
{
    if (IsControlCode(key))
        return true;
    const TColumnFormat& f = *column->TextFormat();
    TInplaceEdit* editor = InplaceEditor();
    const std::string text = editor ? editor->Text().Std() : Cells(Col(), Row()).Std();
    zq::input::TTextInput input{text, editor ? editor->SelStart() : 0, editor ? editor->SelLength() : 0};
    // A text already past the format takes nothing more.
    const bool negative = !text.empty() && text[0] == '-';
    const int d = zq::input::FindDecimalDigits(text);
    const int intDigits = static_cast<int>(text.size()) - (negative ? 1 : 0) - (d != -1 ? d + 1 : 0);
    if (intDigits > f.IntLength() || std::max(d, 0) > f.DecLength())
        return false;
    return zq::input::CheckNumber(key, f, input);
}

bool TCustomStringGrid::CheckInteger(int key, const TQJGridColumn* column)
{
    return key != '.' && CheckNumber(key, column);
}

bool TCustomStringGrid::CheckDateTime(int key) const { return zq::input::CheckDateTime(key); }
bool TCustomStringGrid::CheckPhone(int key) const { return zq::input::CheckPhone(key); }
bool TCustomStringGrid::CheckPassword(int key) const { return zq::input::CheckPassword(key); }
bool TCustomStringGrid::CheckBankName(int) const { return true; }

int TCustomStringGrid::FindDecimalDigits(const AnsiString& text) const
{
    return zq::input::FindDecimalDigits(text.View());
}

bool TCustomStringGrid::CheckNumber(const AnsiString& text, const TQJGridColumn* column) const
{
    // The platform's conversion, with "." as the point whatever the settings say.
    zq::NumberSyntax syntax = zq::FloatTextSyntax();
    syntax.point = '.';
    zq::ScannedNumber number;
    if (!zq::ScanNumber(text.View(), syntax, number))
        zq::RaiseInvalidFloat(text);
    const std::string t = text.Std();
    const TColumnFormat& f = *column->TextFormat();
    const bool negative = !t.empty() && t[0] == '-';
    const int d = FindDecimalDigits(text);
    const int fraction = std::max(d, 0);
    const int integer = static_cast<int>(t.size()) - fraction - (d != -1 ? 1 : 0) - (negative ? 1 : 0);
    return integer <= f.IntLength() && fraction <= f.DecLength() && (!negative || f.CanBeNegative());
}

bool TCustomStringGrid::CheckInteger(const AnsiString& text, const TQJGridColumn* column) const
{
    return text.Std().find('.') == std::string::npos && CheckNumber(text, column);
}

bool TCustomStringGrid::CheckChar(int key, TTextType type, const TQJGridColumn* column) const
{
    switch (type) {
    case ttString:
    case ttCltnbr:
        return CheckString(key, column);
    case ttAccountNo:
        return CheckAccountNo(key, column);
    case ttDateTime:
    case ttDate:
    case ttTime:
        return CheckDateTime(key);
    case ttPassword:
        return CheckPassword(key);
    case ttTelephone:
    case ttMobilePhone:
        return CheckPhone(key);
    case ttEmail:
        return CheckEMail(key, column);
    default:
        return true;
    }
}

bool TCustomStringGrid::CheckAllType(const AnsiString& text, TTextType type, const TQJGridColumn* column) const
{
    switch (type) {
    case ttInteger:
        return CheckInteger(text, column);
    case ttNumber:
    case ttCurrency:
    case ttInterestRate:
        return CheckNumber(text, column);
    default:
        for (char c : text.Std())
            if (!CheckChar(static_cast<unsigned char>(c), type, column))
                return false;
        return true;
    }
}

void TCustomStringGrid::ShowCellError(const AnsiString& message) const
{
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    MessageBoxA(form ? form->Handle() : 0, message.c_str(), "", MB_ICONERROR | MB_OK);
}

bool TCustomStringGrid::CheckCurrentCellText()
{
    TQJGridColumn* column = ColumnAt(Col());
    if (!column)
        return true;
    const std::string text = Trimmed(Cells(Col(), Row()).Std());
    if (text.empty())
        return true;
    AnsiString message;
    const int minLength = column->TextFormat()->MinLength();
    try {
        if (static_cast<int>(text.size()) < minLength) {
            message = GetPoolMessage("DEZAV33", language_) + IntToStr(minLength);
        } else if (!CheckAllType(AnsiString(text), column->TextType(), column)) {
            message = GetPoolMessage("DEZAV34", language_);
        } else if (QJString code = GetCheckMessage(text, column->TextType()); !code.empty()) {
            message = AnsiString(code) + " " + GetPoolMessage(code, language_);
        }
    } catch (const EConvertError& e) {
        message = e.Message();
    }
    if (message.IsEmpty())
        return true;
    ShowCellError(message);
    return false;
}

bool TCustomStringGrid::SelectCell(int col, int row)
{
    if (!CheckCurrentCellText())
        return false;
    return TStringGrid::SelectCell(col, row);
}

// ---- typing ----

bool TCustomStringGrid::WantsKey(WORD key) const { return key == VK_RETURN || TStringGrid::WantsKey(key); }

bool TCustomStringGrid::Filtering() const
{
    return Options().Contains(goEditing) && !readOnly_ && columns_ && ColumnAt(Col()) != nullptr;
}

bool TCustomStringGrid::AcceptTyped(int key, bool lead)
{
    TQJGridColumn* column = ColumnAt(Col());
    const int maxLength = column->TextFormat()->MaxLength();
    TInplaceEdit* editor = InplaceEditor();
    if (maxLength != 0 && editor && editor->SelLength() == 0) {
        // At the limit every character is held back, and a double-byte one that does not fit whole.
        const int length = static_cast<int>(Cells(Col(), Row()).Std().size());
        if (key >= 32 && length + (lead ? 2 : 1) > maxLength)
            return false;
        if (length >= maxLength)
            return true;
    }
    switch (column->TextType()) {
    case ttNumber:
    case ttCurrency:
    case ttInterestRate:
        return CheckNumber(key, column);
    case ttInteger:
        return CheckInteger(key, column);
    default:
        return CheckChar(key, column->TextType(), column);
    }
}

void TCustomStringGrid::KeyPress(char& key)
{
    const int code = static_cast<unsigned char>(key);
    if (key == '\r') {
        trailVerdict_.reset();
        Enter();
    } else if (Filtering()) {
        if (!InplaceEditor())
            SetEditorMode(true);
        bool accepted;
        if (trailVerdict_ && code >= 32) {
            // The second byte of a double-byte character goes where its first went.
            accepted = *trailVerdict_;
            trailVerdict_.reset();
        } else {
            const bool lead = IsDBCSLeadByte(static_cast<BYTE>(code));
            accepted = AcceptTyped(code, lead);
            trailVerdict_ = lead ? std::optional<bool>(accepted) : std::nullopt;
        }
        if (!accepted) {
            key = 0;
            return;
        }
    } else {
        trailVerdict_.reset();
    }
    TStringGrid::KeyPress(key);
}

void TCustomStringGrid::Enter()
{
    if (Col() < ColCount() - 1) {
        SetCol(Col() + 1);
        return;
    }
    if (CheckRowEmpty()) {
        SetCol(FixedCols());
        return;
    }
    if (!readOnly_ && Options().Contains(goEditing) && autoAddRow_)
        AddRow();
    if (Row() == RowCount() - 1)
        return;
    SetCol(FixedCols());
    // A cell that keeps the operator keeps the row too.
    if (Col() == FixedCols())
        SetRow(Row() + 1);
}

// ---- painting ----

char TCustomStringGrid::CellPasswordChar(int col, int row) const
{
    const TQJGridColumn* column = ColumnAt(col);
    return column && row >= FixedRows() && column->TextType() == ttPassword ? '*' : 0;
}

AnsiString TCustomStringGrid::ShownText(int col, int row) const
{
    const TQJGridColumn* column = ColumnAt(col);
    if (!column || row < FixedRows() || (EditorMode() && col == Col() && row == Row()))
        return TStringGrid::ShownText(col, row);
    const std::string text = Cells(col, row).Std();
    if (text.empty())
        return AnsiString();
    switch (column->TextType()) {
    case ttCurrency:
        return AnsiString(FormatAmount(text, 2));
    case ttDate:
        return AnsiString(FormatDateByMask(text, "yyyy-mm-dd"));
    case ttTime:
        return AnsiString(FormatTimeByMask(text, "hh:mm:ss"));
    case ttDateTime:
        return AnsiString(QJDateTime(text, false, false).GetDateTimeString());
    default:
        return TStringGrid::ShownText(col, row);
    }
}

void TCustomStringGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    if (col < FixedCols() || row < FixedRows())
        canvas->Brush()->Color = clBtnFace;
    else
        canvas->Brush()->Color = (row + FixedRows()) % 2 == 1 ? oddRowColor_ : evenRowColor_;
    if (state.Contains(gdSelected)) {
        canvas->Font()->SetColor(clBlack);
        canvas->Brush()->Color = selectedCellColor_;
    }
    DrawCellWithCanvas(col, row, rect, canvas);
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
}

void TCustomStringGrid::DrawCellWithCanvas(int col, int row, TRect rect, TCanvas* canvas)
{
    if (!titlesSet_) {
        SetTitle();
        SetWidth();
    }
    const TQJGridColumn* column = ColumnAt(col);
    const AnsiString text = ShownText(col, row);
    TAlignment alignment = column ? column->Alignment() : taLeftJustify;
    if (row < FixedRows())
        alignment = taCenter;
    canvas->FillRect(rect);
    const int width = canvas->TextWidth(text);
    int x = rect.Left + 2;
    if (alignment == taRightJustify)
        x = rect.Right - 2 - width;
    else if (alignment == taCenter)
        x = rect.Left + (rect.Width() - width) / 2;
    const int y = rect.Top + (rect.Height() - canvas->TextHeight(text)) / 2;
    canvas->TextRect(rect, x, y, text);
}
