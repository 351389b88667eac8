/*
 * Keeps workbooks in memory as sparse rows of optional cells and turns them into .xlsx files
 * through libxlsxwriter when they are saved. The setters reach cells through one walk that creates
 * what is missing, so formatting alone makes a cell used. A value is judged as number or text by
 * the number format its cell already has, so formats must be set before values. Saving passes over
 * the used rows in ascending order and drops nothing from memory, so a workbook can be saved
 * again. A single static slot owns the running application, which owns its workbooks, and failed
 * calls raise EOleException.
 */
#include "platform/office/spreadsheet.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>

#include "platform/rtl/numberscan.h"
#include "platform/win/codepage.h"

namespace zq::office {

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw EOleException(AnsiString(what));
}

CellRange Normalised(const CellRange& r)
{
    return {std::min(r.firstRow, r.lastRow), std::min(r.firstColumn, r.lastColumn),
            std::max(r.firstRow, r.lastRow), std::max(r.firstColumn, r.lastColumn)};
}

// How the program reads a typed text under a number format: an optional sign, digits with or
// without "," between groups of three, an optional decimal part.
bool ReadNumber(const std::string& text, double& value)
{
    // The sign is rebuilt as "-" or nothing because from_chars accepts no "+". "-1,234.50" becomes
    // "-1234.50".
    zq::ScannedNumber number;
    if (!zq::ScanNumber(text, {.group = ',', .point = '.', .whole = true}, number))
        return false;
    std::string digits = number.negative ? "-" : "";
    for (char c : number.integer)
        if (c != ',')
            digits += c;
    if (!number.fraction.empty())
        digits.append(".").append(number.fraction);
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed; an out-of-range number also gives false, and the caller
    // then keeps the text.
    return ec == std::errc() && ptr == end;
}

lxw_format_alignments ToLxwAlignment(int32_t alignment)
{
    switch (alignment) {
    case xlHAlignRight: return LXW_ALIGN_RIGHT;
    case xlHAlignCenter: return LXW_ALIGN_CENTER;
    case xlHAlignLeft: return LXW_ALIGN_LEFT;
    default: return LXW_ALIGN_NONE;
    }
}

// Handed out by reference so that the functions below can replace or clear the owner itself.
std::unique_ptr<Application>& Running()
{
    static std::unique_ptr<Application> app;
    return app;
}

}  // namespace

CellRange Worksheet::Cells(int32_t row, int32_t column)
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        Fail("Cells: row or column outside the worksheet");
    return {row, column, row, column};
}

// The bounding rectangle of both arguments: cells (5, 2) and (1, 4) give rows 1 to 5, columns 2 to
// 4.
CellRange Worksheet::Range(const CellRange& a, const CellRange& b)
{
    return Normalised({std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                       std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

// Row and column maxima are taken separately, so the result may be a cell that was never used:
// cells (5, 1) and (2, 3) give (5, 3). Cells that hold only a format count too.
CellRange Worksheet::LastCell() const
{
    CellRange last{1, 1, 1, 1};
    for (const auto& [row, cells] : rows_)
        for (size_t c = 0; c < cells.size(); ++c)
            if (cells[c]) {
                last.firstRow = last.lastRow = std::max(last.lastRow, row);
                last.firstColumn = last.lastColumn = std::max(last.lastColumn, static_cast<int32_t>(c) + 1);
            }
    return last;
}

template <class F>
void Worksheet::ForEach(const CellRange& range, F&& apply)
{
    const CellRange r = Normalised(range);
    // The rows of a range follow each other in the map: each is found from the one before.
    auto at = rows_.lower_bound(r.firstRow);
    for (int32_t row = r.firstRow; row <= r.lastRow; ++row, ++at) {
        // Here the iterator stands at the first stored row not below the wanted one, so a
        // different key means a gap. The new row goes in just before it, and the increment then
        // leads to the next candidate.
        if (at == rows_.end() || at->first != row)
            at = rows_.emplace_hint(at, row, Row());
        Row& cells = at->second;
        // Rows only grow here. Since the last column of the range is filled below, a row
        // lengthened by this step still ends in a used cell.
        if (cells.size() < static_cast<size_t>(r.lastColumn))
            cells.resize(static_cast<size_t>(r.lastColumn));
        for (int32_t column = r.firstColumn; column <= r.lastColumn; ++column) {
            std::optional<Cell>& cell = cells[static_cast<size_t>(column - 1)];
            if (!cell)
                cell.emplace();
            apply(*cell);
        }
    }
}

// Empties the cells in place; nothing shifts up or left to close the gap. Formats go along with
// the texts.
void Worksheet::Delete(const CellRange& range)
{
    const CellRange r = Normalised(range);
    for (auto it = rows_.lower_bound(r.firstRow); it != rows_.end() && it->first <= r.lastRow;) {
        Row& cells = it->second;
        for (int32_t column = r.firstColumn; column <= r.lastColumn && column <= static_cast<int32_t>(cells.size()); ++column)
            cells[static_cast<size_t>(column - 1)].reset();
        // Trailing empty slots are cut and a row left with none is erased, so that the stored rows
        // are just those with used cells.
        while (!cells.empty() && !cells.back())
            cells.pop_back();
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = cells.empty() ? rows_.erase(it) : std::next(it);
    }
}

void Worksheet::SetHorizontalAlignment(const CellRange& range, int32_t alignment)
{
    ForEach(range, [&](Cell& cell) { cell.alignment = alignment; });
}

void Worksheet::SetNumberFormat(const CellRange& range, const std::string& format)
{
    ForEach(range, [&](Cell& cell) { cell.numberFormat = format; });
}

void Worksheet::SetValue(const CellRange& range, const CellBlock& block)
{
    // The copy is what the other overload empties, leaving the caller's block intact.
    SetValue(range, CellBlock(block));
}

void Worksheet::SetValue(const CellRange& range, CellBlock&& block)
{
    const CellRange r = Normalised(range);
    // The walk passes only the cell, so the lambda counts its own position. This relies on ForEach
    // going row by row, left to right, over the same normalised range.
    ForEach(r, [&, row = r.firstRow, column = r.firstColumn](Cell& cell) mutable {
        const size_t blockRow = static_cast<size_t>(row - r.firstRow);
        const size_t blockColumn = static_cast<size_t>(column - r.firstColumn);
        cell.text.clear();
        cell.number = false;
        // Cells beyond the block, or beyond a short row of it, end up empty rather than keeping
        // their old text.
        if (blockRow < block.size() && blockColumn < block[blockRow].size())
            cell.text = std::move(block[blockRow][blockColumn]);
        // Under "0.00" the text "1,234.5" is stored as 1234.5; with no format or with "@" it stays
        // a text.
        if (!cell.numberFormat.empty() && cell.numberFormat != "@" && ReadNumber(cell.text, cell.value))
            cell.number = true;
        if (++column > r.lastColumn) {
            column = r.firstColumn;
            ++row;
        }
    });
}

// Null covers a row not stored, a column outside the row's stored length and a slot never used.
// The pointer lasts until the row is resized or the cell deleted.
const Cell* Worksheet::Find(int32_t row, int32_t column) const
{
    const auto it = rows_.find(row);
    if (it == rows_.end() || column < 1 || column > static_cast<int32_t>(it->second.size()))
        return nullptr;
    const std::optional<Cell>& cell = it->second[static_cast<size_t>(column - 1)];
    return cell ? &*cell : nullptr;
}

Workbook::Workbook()
{
    sheets_.emplace_back("Sheet1");
}

// The reference points into a vector, so adding a sheet through Worksheets() can invalidate it.
Worksheet& Workbook::WorksheetItem(int32_t index)
{
    if (index < 1 || index > static_cast<int32_t>(sheets_.size()))
        Fail("Worksheets.Item: no worksheet at this index");
    return sheets_[static_cast<size_t>(index - 1)];
}

void Workbook::SetPassword(const std::string& password)
{
    if (!password.empty())
        Fail("Workbook.Password: password-protected workbooks cannot be written");
}

void Workbook::Save()
{
    if (fullName_.empty())
        Fail("Workbook.Save: the workbook has no file name");
    Write(fullName_);
}

void Workbook::SaveAs(const std::string& path)
{
    if (path.empty())
        Fail("Workbook.SaveAs: empty file name");
    Write(path);
    // Set only after the write succeeds, so a failed save leaves the former name for Save().
    fullName_ = path;
}

void Workbook::Write(const std::string& path) const
{
    // Rows go out in order, so each is written and dropped: memory stays flat for long lists.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (book == nullptr)
        Fail("Workbook.SaveAs: cannot create " + path);
    // Few formats, many cells: a short list searched in turn beats a map keyed by text.
    struct Known {
        int32_t alignment;
        std::string numberFormat;
        lxw_format* format;
    };
    std::vector<Known> formats;
    // Gives cells with equal alignment and number format one shared format. Null stands for the
    // library's default, which plain cells get. The formats belong to the book and are freed with
    // it.
    auto formatOf = [&](const Cell& cell) -> lxw_format* {
        if (cell.alignment == xlHAlignGeneral && cell.numberFormat.empty())
            return nullptr;
        for (const Known& known : formats)
            if (known.alignment == cell.alignment && known.numberFormat == cell.numberFormat)
                return known.format;
        lxw_format* format = workbook_add_format(book);
        if (cell.alignment != xlHAlignGeneral)
            format_set_align(format, ToLxwAlignment(cell.alignment));
        if (!cell.numberFormat.empty())
            format_set_num_format(format, cell.numberFormat.c_str());
        formats.push_back({cell.alignment, cell.numberFormat, format});
        return format;
    };
    lxw_error error = LXW_NO_ERROR;
    for (const auto& sheet : sheets_) {
        lxw_worksheet* out = workbook_add_worksheet(book, ToUtf8(sheet.Name()).c_str());
        if (out == nullptr) {
            error = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        for (const auto& [rowNumber, cells] : sheet.UsedRows()) {
            // The library counts rows from 0, so row 1 here is row 0 there; the vector index
            // already is a zero-based column.
            const auto row = static_cast<lxw_row_t>(rowNumber - 1);
            for (size_t c = 0; c < cells.size() && error == LXW_NO_ERROR; ++c) {
                if (!cells[c])
                    continue;
                const Cell& cell = *cells[c];
                const auto column = static_cast<lxw_col_t>(c);
                lxw_format* format = formatOf(cell);
                // Texts go in as strings, so that one beginning with "=" stays a text.
                if (cell.number)
                    error = worksheet_write_number(out, row, column, cell.value, format);
                else if (!cell.text.empty())
                    error = worksheet_write_string(out, row, column, ToUtf8(cell.text).c_str(), format);
                else
                    error = worksheet_write_blank(out, row, column, format);
            }
            if (error != LXW_NO_ERROR)
                break;
        }
        if (error != LXW_NO_ERROR)
            break;
    }
    // Closing runs even after an error because it also frees the book. The first error is the one
    // reported.
    const lxw_error closed = workbook_close(book);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        Fail("Workbook.SaveAs: " + path + ": " + lxw_strerror(error));
}

Application* Application::GetActive()
{
    return Running().get();
}

Application& Application::Create()
{
    // The former instance is destroyed with its workbooks, so pointers and references into it end
    // here.
    Running() = std::make_unique<Application>();
    return *Running();
}

void Application::Quit()
{
    Running().reset();
}

Workbook& Application::WorkbookItem(int32_t index)
{
    if (index < 1 || index > WorkbookCount())
        Fail("Workbooks.Item: no workbook at this index");
    return *books_[static_cast<size_t>(index - 1)];
}

Workbook& Application::Open(const std::string& path)
{
    auto book = std::make_unique<Workbook>();
    book->fullName_ = path;
    // Workbooks are held by pointer, so references to them survive growth of the list.
    books_.push_back(std::move(book));
    return *books_.back();
}

Workbook& Application::Add()
{
    books_.push_back(std::make_unique<Workbook>());
    return *books_.back();
}

}  // namespace zq::office
