// The ways rows leave the data list view: text, clipboard, files and the host's printing.

#include <algorithm>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "controls/input/msgpool.h"
#include "controls/lists/exporttoexcel.h"
#include "controls/lists/printlist.h"
#include "controls/lists/tqjdatalistview.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "host/commonmodule.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/tcustomform.h"
#include "platform/vcl/tscreen.h"
#include "util/filehelpers.h"
#include "util/sysfunction.h"

namespace {

constexpr const char* kExportFilter =
    "Text files (*.txt)|*.txt|Excel 97-2003 files (*.xls)|*.xls|Excel files (*.xlsx)|*.xlsx";

// The length test comes first because substr(path.size() - 5) would wrap round for a shorter path.
// The comparison ignores case: "Book.XlSx" has the tail ".XLSX" once upper-cased and passes, while
// "Book.xls" has "K.XLS" and does not.
bool EndsWithXlsx(const std::string& path)
{
    return path.size() >= 5 && UpperCaseString(path.substr(path.size() - 5)) == ".XLSX";
}

// Gives the file dialogs an owner window. With no Screen or no active form the handle is 0, so the
// dialogs then get no owner.
HWND ActiveFormHandle()
{
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    return form ? form->Handle() : 0;
}

// An export text written through a pointer: room is made before each piece, so that a cell is a
// plain copy rather than a string append that checks its capacity for each part.
class TExportText {
public:
    // The string is resized, not reserved, so text_.size() is the room at hand and used_ marks
    // where the real text ends. Bytes past used_ are filler and must not be read as output.
    explicit TExportText(size_t expected) { text_.resize(expected); }

    // At least n bytes free after the end.
    char* Room(size_t n)
    {
        // used_ does not exceed the size here, so the subtraction cannot wrap. Growth at least
        // doubles: with size 100, 90 used and 20 wanted, the new size is max(200, 110) = 200.
        // Starting from an expected size of 0, the second figure takes over.
        if (text_.size() - used_ < n)
            text_.resize(std::max(2 * text_.size(), used_ + n));
        // The pointer holds only until the next Room call, since a resize may move the buffer.
        return text_.data() + used_;
    }
    // The end must point into the buffer as it is now, that is, come from the latest Room call.
    // Bytes written but not reported here do not count and are overwritten by the next piece.
    void Wrote(const char* end) { used_ = static_cast<size_t>(end - text_.data()); }
    size_t Size() const { return used_; }
    std::string_view From(size_t start) const { return std::string_view(text_).substr(start, used_ - start); }
    // Only moves the end back. The bytes stay in the buffer, but a view taken earlier with From is
    // overwritten by the next write.
    void Cut(size_t size) { used_ = size; }
    void Put(std::string_view piece)
    {
        char* at = Room(piece.size());
        // The usual separator is one byte, stored without a call.
        if (piece.size() == 1)
            *at = piece[0];
        else
            std::memcpy(at, piece.data(), piece.size());
        Wrote(at + piece.size());
    }
    // The quoted form can be longer than the field, so its room is asked for through CsvFieldRoom
    // instead of the plain size.
    void Field(std::string_view field, bool csvQuoting)
    {
        if (csvQuoting)
            Wrote(WriteCsvField(Room(CsvFieldRoom(field)), field));
        else
            Put(field);
    }
    std::string Take()
    {
        // Drops the filler behind the text before the string is moved out. The object is not meant
        // to be written to after this.
        text_.resize(used_);
        return std::move(text_);
    }

private:
    std::string text_;
    size_t used_ = 0;
};

}  // namespace

// Builds the whole text in one buffer: an optional header line, then one line for each row that
// Chosen accepts for the state. Columns of width 0 are left out of both. ToFile calls it with
// commas, quoting and a header, ExportToClipboard with tabs and neither.
std::string TQJDataListView::ToString(TQJItemState state, const std::string& separator, const std::string& lineEnd,
                                      bool csvQuoting, bool header) const
{
    struct Shown {
        int column;
        TColumnKind kind;
    };
    // Columns and their kinds are looked up once here, in ascending order, so the row loop doesn't
    // ask for them again for each cell.
    std::vector<Shown> visible;
    for (int c = 0; c < Columns()->Count(); ++c)
        if (Column(c)->Width() > 0)
            visible.push_back({c, KindOf(c)});
    // Room for a typical text at once: cells of about a dozen bytes.
    TExportText out(static_cast<size_t>(Items()->Count()) * (visible.size() * 12 + lineEnd.size()));
    if (header) {
        for (size_t v = 0; v < visible.size(); ++v) {
            if (v)
                out.Put(separator);
            out.Field(Trim(Column(visible[v].column)->Caption()).View(), csvQuoting);
        }
        out.Put(lineEnd);
    }
    std::string value;
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        if (!Chosen(item, state))
            continue;
        const int cells = 1 + item.SubItemCount();
        // A row may have fewer cells than there are columns. As visible is ascending, the first
        // column past the row's cells ends the line, and no separators are added for the rest:
        // with one sub item, cells is 2 and only columns 0 and 1 can appear.
        for (size_t v = 0; v < visible.size() && visible[v].column < cells; ++v) {
            if (v)
                out.Put(separator);
            const int c = visible[v].column;
            const TColumnKind kind = visible[v].kind;
            const AnsiString cell = Cell(item, c);
            const std::string_view shown = cell.View();
            if (kind == TColumnKind::Text || kind == TColumnKind::Whole) {
                // Text and whole numbers go out as they are shown; the other kinds pass through a
                // conversion first.
                out.Field(shown, csvQuoting);
            } else if (const size_t start = out.Size();
                       char* end = WriteExportValue(out.Room(ExportRoom(shown)), kind, shown)) {
                // Written in place; the rare value that needs quotes is quoted afterwards.
                out.Wrote(end);
                if (csvQuoting && CsvFieldNeedsQuotes(out.From(start))) {
                    // The value is copied out first because Field writes its quoted form over the
                    // same bytes, and may move the buffer, while the view from From still points
                    // there.
                    value.assign(out.From(start));
                    out.Cut(start);
                    out.Field(value, true);
                }
            } else {
                // The string is shared by all cells to reuse its storage, so it has to be emptied
                // before AppendExportValue adds to it.
                value.clear();
                AppendExportValue(value, kind, shown);
                out.Field(value, csvQuoting);
            }
        }
        out.Put(lineEnd);
    }
    return out.Take();
}

void TQJDataListView::ExportToClipboard(TQJItemState state)
{
    if (Columns()->Count() == 0 || Items()->Count() == 0)
        return;
    CopyToClipboard(ToString(state, "\t", "\r\n", false, false));
}

// Gives the chosen rows as cell texts for the spreadsheet, with the same column filter as
// ToString. A short row yields a short vector and is not padded.
QJStringVector2D TQJDataListView::ExportTable(TQJItemState state) const
{
    QJStringVector2D table;
    const int columns = Columns()->Count();
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        if (!Chosen(item, state))
            continue;
        // The reference stays valid for the rest of the pass, as the table grows only here.
        QJStringVector& row = table.emplace_back();
        const int cells = 1 + item.SubItemCount();
        for (int c = 0; c < columns && c < cells; ++c)
            if (Column(c)->Width() > 0)
                AppendExportValue(row.emplace_back(), KindOf(c), Cell(item, c).View());
    }
    return table;
}

void TQJDataListView::ShowPoolMessage(const char* code, const std::string& after) const
{
    ShowMessage(GetPoolMessage(code, language_) + AnsiString(after));
}

// Asks for a path, and its suffix picks the format: a spreadsheet for XLS or XLSX, comma separated
// text for anything else. An empty list or an empty path from the dialog ends the call without a
// message.
void TQJDataListView::ToFile(TQJItemState state)
{
    if (Columns()->Count() == 0 || Items()->Count() == 0)
        return;
    const HWND owner = ActiveFormHandle();
    std::string path = ShowFileDlg(owner, true, kExportFilter, "", false);
    if (path.empty())
        return;
    const std::string suffix = GetFileSuffix(path);
    bool saved = false;
    if (suffix == "XLS" || suffix == "XLSX") {
        // Only the .xlsx format can be written: any other spreadsheet name takes that suffix,
        // and a file already under the new name is replaced only when the operator says so.
        if (!EndsWithXlsx(path)) {
            // Everything from the last dot is replaced, so "sales.2.xls" becomes "sales.2.xlsx".
            // The dialog was answered for the old name, which is why the new one is confirmed
            // separately.
            path = path.substr(0, path.rfind('.')) + ".xlsx";
            ShowPoolMessage("DEZAV71", path);
            if (ConfirmReplace(owner, path).empty())
                return;
        }
        std::vector<QJExcelRowHeader> headers;
        for (int c = 0; c < Columns()->Count(); ++c) {
            const TListColumn* column = Column(c);
            // This must skip the same columns as ExportTable, or the headers would no longer stand
            // above their cells.
            if (column->Width() <= 0)
                continue;
            headers.push_back({Trim(column->Caption()).Std(), static_cast<int32_t>(column->Alignment()),
                               column->Tag() == 2 || column->Tag() == 3 ? 1 : 0});
        }
        // A failed export shows its own message here and leaves saved false, so the general
        // failure message follows it.
        try {
            ExportToExcel(path, ExportTable(state), headers, "");
            saved = true;
        } catch (const Exception& e) {
            ShowMessage(e.Message());
        } catch (const std::exception& e) {
            ShowMessage(e.what());
        }
    } else {
        // Written as bytes: the line ends are already CR LF, also inside quoted cells.
        saved = WriteFileText(path, ToString(state, ",", "\r\n", true, true), "wb");
    }
    ShowPoolMessage(saved ? "DEZAV62" : "DEZAV63");
}

bool TQJDataListView::WriteAndReport(const std::string& fileName, const std::string& text) const
{
    const bool written = WriteFileText(fileName, text, "wb");
    if (!written)
        ShowPoolMessage("DEZAV63");
    return written;
}

// Writes every row, whatever its state, with hidden columns included and no header or conversion.
// Column 0 is the caption and column c is sub item c - 1; a row with fewer sub items gives a
// shorter line.
bool TQJDataListView::ToFile(const std::string& fileName)
{
    std::string text;
    for (int i = 0; i < Items()->Count(); ++i) {
        const TListItem& item = *ItemAt(i);
        text += item.Caption().Std();
        for (int c = 1; c < Columns()->Count() && c - 1 < item.SubItemCount(); ++c)
            text += "\t" + item.SubItemText(c - 1).Std();
        text += "\r\n";
    }
    return WriteAndReport(fileName, text);
}

bool TQJDataListView::DataVectorToFile(const std::string& fileName, const std::string& keys, int choice,
                                       const std::string& header)
{
    QJStringVector split;
    SplitString(split, keys, "; ", false);
    QJPropertyVector records;
    GetDataVector(records, choice);
    // The header goes in exactly as passed. No line end is added, so the caller has to include one
    // if the records are to start on a new line.
    std::string text = header;
    for (const QJProperty& record : records) {
        for (size_t k = 0; k < split.size(); ++k)
            text += (k ? "\t" : "") + record.GetValue(split[k]);
        text += "\r\n";
    }
    return WriteAndReport(fileName, text);
}

// Names a column for the print data. With padded keys column 3 is "col_03", otherwise "col_3";
// columns 0 and 10 are "col_0" and "col_10" either way. ToPrint uses it for both the records and
// the field list, which have to agree.
std::string TQJDataListView::PrintKey(int column) const
{
    if (kind_.paddedPrintKeys && column >= 1 && column <= 9)
        return "col_0" + std::to_string(column);
    return "col_" + std::to_string(column);
}

// Walks up the parents and puts each name in front, giving a path from the outermost control down
// to this list, such as "Form.Panel.List".
std::string TQJDataListView::Identifier() const
{
    std::string id = Name().Std();
    for (const TControl* parent = Parent(); parent; parent = parent->Parent())
        id = parent->Name().Std() + "." + id;
    return id;
}

void TQJDataListView::ToPrint(TQJItemState state)
{
    if (Columns()->Count() == 0 || Items()->Count() == 0)
        return;
    if (!CommonModuleAvailable()) {
        ShowPoolMessage("DEZAV70");
        return;
    }
    try {
        QJPropertyVector records;
        for (int i = 0; i < Items()->Count(); ++i) {
            const TListItem& item = *ItemAt(i);
            if (!Chosen(item, state))
                continue;
            QJProperty& record = records.emplace_back();
            // Column 0 is the caption and exists in any row; the others need a sub item. A missing
            // cell leaves its key unset in the record.
            for (int c = 0; c < Columns()->Count() && (c == 0 || c - 1 < item.SubItemCount()); ++c)
                if (Column(c)->Width() > 0)
                    record.SetValue(PrintKey(c), Cell(item, c).Std());
        }
        // Each visible column adds "key=caption ;", for example "col_1=Name ;col_2=Amount ;".
        std::string fields;
        for (int c = 0; c < Columns()->Count(); ++c)
            if (Column(c)->Width() > 0)
                fields += PrintKey(c) + "=" + Column(c)->Caption().Std() + " ;";
        std::string foot;
        // The foot repeats the strip's text from the last calculated sums, so it is added only
        // when the strip for that state exists. Other states print without a foot.
        if (kind_.printsSumLine && printSumInf_) {
            if (state == qisAll && allStrip_)
                foot = GetSumCaption(false);
            else if (state == qisChecked && checkedStrip_)
                foot = GetSumCaption(true);
        }
        PrintList(records, fields, Identifier(), "", foot);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    } catch (const TException& e) {
        ShowMessage(e.Text());
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}
