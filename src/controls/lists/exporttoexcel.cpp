/*
 * Fills a worksheet by driving the spreadsheet program. ExportToExcel attaches to the program or
 * starts it, finds, opens or adds the workbook, clears its first sheet, writes the header and then
 * the rows in blocks, and saves. The helpers hand their objects back through reference parameters.
 * Sheet rows and columns count from 1, while the vectors passed in count from 0.
 */
#include "controls/lists/exporttoexcel.h"

#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "platform/win/files.h"

using namespace zq::office;

namespace {

constexpr int32_t kBlockRows = 100;

bool FileExists(const QJString& path)
{
    // A directory has attributes too, so it is ruled out separately; a path that can't be read
    // counts as no file.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int32_t SheetAlignment(int32_t alignment)
{
    switch (alignment) {
    case 1: return xlHAlignRight;
    case 2: return xlHAlignCenter;
    default: return xlHAlignLeft;
    }
}

// The text format "@" keeps a value such as 00123 from turning into the number 123, which is why
// it must be set before the values are written.
const char* NumberFormat(const QJExcelRowHeader& column) { return column.amount == 1 ? "#,##0.00" : "@"; }

}  // namespace

bool OpenExcelApp(Application*& app)
{
    app = nullptr;
    try {
        // An exception here only means there is no program to attach to, and a new one is started
        // below.
        app = Application::GetActive();
    } catch (...) {
        app = nullptr;
    }
    const bool attached = app != nullptr;
    if (!attached)
        app = &Application::Create();
    app->SetVisible(true);
    return attached;
}

bool OpenWorkbook(Application& app, const QJString& path, Workbook*& workbook)
{
    // Counted before anything is opened, because the new workbook's position is worked out from
    // it.
    const int32_t n = app.WorkbookCount();
    // Compared in lower case, as Windows paths ignore case. FullName includes the folder, so path
    // must be a full path to match.
    const AnsiString wanted = AnsiLowerCase(AnsiString(std::string(path)));
    for (int32_t i = 1; i <= n; ++i) {
        workbook = &app.WorkbookItem(i);
        if (AnsiLowerCase(AnsiString(workbook->FullName())) == wanted)
            return true;
    }
    if (FileExists(path)) {
        app.Open(path);
        // The workbook just opened is taken from the end of the collection: with two open before,
        // it is item 3.
        workbook = &app.WorkbookItem(n + 1);
    } else {
        workbook = &app.Add();
    }
    return false;
}

void GetFirstWorksheet(Workbook& workbook, Worksheet*& worksheet)
{
    worksheet = &workbook.WorksheetItem(1);
}

void GetRange(Worksheet& worksheet, CellRange& range, int32_t firstRow, int32_t lastRow,
              int32_t firstColumn, int32_t lastColumn)
{
    range = worksheet.Range(worksheet.Cells(firstRow, firstColumn),
                            worksheet.Cells(lastRow, lastColumn));
}

void ExportToExcel(const QJString& path, const QJStringVector2D& rows,
                   const std::vector<QJExcelRowHeader>& columns, const QJString& password)
{
    Application* app = nullptr;
    OpenExcelApp(app);
    Workbook* workbook = nullptr;
    const bool wasOpen = OpenWorkbook(*app, path, workbook);
    Worksheet* sheet = nullptr;
    GetFirstWorksheet(*workbook, sheet);

    // Clears everything up to the last used cell, so that a shorter export leaves no old rows
    // below its own.
    sheet->Delete(sheet->Range(sheet->Cells(1, 1), sheet->LastCell()));

    const auto nRows = static_cast<int32_t>(rows.size());
    const auto nCols = static_cast<int32_t>(columns.size());
    CellRange range;
    CellBlock header(1);
    for (int32_t c = 1; c <= nCols; ++c) {
        const QJExcelRowHeader& column = columns[static_cast<size_t>(c - 1)];
        header[0].push_back(column.caption);
        GetRange(*sheet, range, 1, 1, c, c);
        sheet->SetHorizontalAlignment(range, SheetAlignment(column.alignment));
        // Without rows the data range runs from row 2 back to row 1, and so formats both.
        if (nRows == 0) {
            GetRange(*sheet, range, 2, 1, c, c);
            sheet->SetNumberFormat(range, NumberFormat(column));
        }
    }
    // Without columns the range would end at column 0, so no header is written.
    if (nCols > 0) {
        GetRange(*sheet, range, 1, 1, 1, nCols);
        sheet->SetValue(range, std::move(header));
    }

    // One assignment per block of rows: the spreadsheet program may be another process. Each
    // block's columns are formatted just before its values go in, while its cells are at hand.
    for (int32_t first = 1; first <= nRows; first += kBlockRows) {
        // With 250 rows the blocks are 1 to 100, 101 to 200 and 201 to 250. The header takes sheet
        // row 1, so the first block lands in rows 2 to 101.
        const int32_t last = std::min(first + kBlockRows - 1, nRows);
        for (int32_t c = 1; c <= nCols; ++c) {
            const QJExcelRowHeader& column = columns[static_cast<size_t>(c - 1)];
            GetRange(*sheet, range, first + 1, last + 1, c, c);
            sheet->SetHorizontalAlignment(range, SheetAlignment(column.alignment));
            sheet->SetNumberFormat(range, NumberFormat(column));
        }
        // The width comes from the longest row of this block, not from the column list, so cells
        // beyond the last header are written too.
        size_t width = 0;
        for (int32_t r = first; r <= last; ++r)
            width = std::max(width, rows[static_cast<size_t>(r - 1)].size());
        // A block of empty rows keeps its formats but has no range to assign.
        if (width == 0)
            continue;
        CellBlock block;
        for (int32_t r = first; r <= last; ++r) {
            const QJStringVector& row = rows[static_cast<size_t>(r - 1)];
            block.emplace_back(row.begin(), row.end());
        }
        GetRange(*sheet, range, first + 1, last + 1, 1, static_cast<int32_t>(width));
        sheet->SetValue(range, std::move(block));
    }

    // Set before saving, so that the saved file carries it.
    if (!password.empty())
        workbook->SetPassword(password);
    // A workbook that was already open is saved where it is; one opened or added here is saved
    // under path.
    if (wasOpen)
        workbook->Save();
    else
        workbook->SaveAs(path);
}
