#pragma once

// The spreadsheet program, in process. There is no program to drive here: an application
// object stands for it, holds the workbooks that are "open" and writes a workbook as an .xlsx
// file when it is saved. Like the program, it stays after an export, so a later export to the
// same file finds the workbook by name. Cells hold texts; a text is never read as a formula.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/exceptions.h"

// Every failure of an automation call.
class EOleException : public Exception {
public:
    using Exception::Exception;
};

namespace zq::office {

inline constexpr int32_t xlHAlignRight = -4152;
inline constexpr int32_t xlHAlignCenter = -4108;
inline constexpr int32_t xlHAlignLeft = -4131;
inline constexpr int32_t xlHAlignGeneral = 1;
inline constexpr int32_t xlCellTypeLastCell = 11;

// Sheet limits of the file format.
inline constexpr int32_t kMaxRows = 1048576;
inline constexpr int32_t kMaxColumns = 16384;

// A rectangle of cells, rows and columns counted from 1, corners in any order.
struct CellRange {
    int32_t firstRow = 1;
    int32_t firstColumn = 1;
    int32_t lastRow = 1;
    int32_t lastColumn = 1;
};

struct Cell {
    std::string text;        // bytes of the process code page
    bool number = false;     // taken as a number by the cell's number format
    double value = 0;
    int32_t alignment = xlHAlignGeneral;
    std::string numberFormat;  // empty: the general format
    bool HasValue() const { return number || !text.empty(); }
};

// A block of texts for one range: rows of cells; a missing cell is left empty.
using CellBlock = std::vector<std::vector<std::string>>;

class Worksheet {
public:
    explicit Worksheet(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Cells.Cells(row, column): raises when outside the sheet.
    static CellRange Cells(int32_t row, int32_t column);
    // Range(corner, corner).
    static CellRange Range(const CellRange& a, const CellRange& b);
    // Cells.SpecialCells(xlCellTypeLastCell): the corner of the used cells, A1 on an empty sheet.
    CellRange LastCell() const;
    void Delete(const CellRange& range);
    void SetHorizontalAlignment(const CellRange& range, int32_t alignment);
    void SetNumberFormat(const CellRange& range, const std::string& format);
    // Value := block: the block's rows fill the range from its top left corner; a text under a
    // number format other than "@" that reads as a number is stored as that number.
    void SetValue(const CellRange& range, const CellBlock& block);
    // The same, taking the block's texts over rather than copying them.
    void SetValue(const CellRange& range, CellBlock&& block);

    // A row's cells by column (column 1 at index 0); a cell never used is empty.
    using Row = std::vector<std::optional<Cell>>;
    // The rows that hold used cells, in row order.
    const std::map<int32_t, Row>& UsedRows() const { return rows_; }
    const Cell* Find(int32_t row, int32_t column) const;

private:
    template <class F>
    void ForEach(const CellRange& range, F&& apply);

    std::string name_;
    // By row, then by column: a long list's cells are reached without a search per cell.
    std::map<int32_t, Row> rows_;
};

class Workbook {
public:
    Workbook();

    // The full path the workbook was opened from or saved to; empty for a new one.
    const std::string& FullName() const { return fullName_; }
    std::vector<Worksheet>& Worksheets() { return sheets_; }
    // Worksheets.Item(index), from 1.
    Worksheet& WorksheetItem(int32_t index);
    // A workbook password is an encryption of the whole file, which this writer cannot make;
    // it refuses rather than save the file unprotected.
    void SetPassword(const std::string& password);
    void Save();
    void SaveAs(const std::string& path);

private:
    friend class Application;
    void Write(const std::string& path) const;

    std::string fullName_;
    std::vector<zq::office::Worksheet> sheets_;
};

class Application {
public:
    // GetActiveObject: the running instance, null when none runs.
    static Application* GetActive();
    // CoCreateInstance: a new instance, which becomes the running one.
    static Application& Create();
    // Quit: the instance ends with its workbooks, unsaved changes lost.
    static void Quit();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Workbooks.Count and Workbooks.Item(index), from 1.
    int32_t WorkbookCount() const { return static_cast<int32_t>(books_.size()); }
    Workbook& WorkbookItem(int32_t index);
    // Workbooks.Open(path): the program's own reading of a file is not here, so the workbook
    // opens with one empty worksheet and replaces the file when it is saved.
    Workbook& Open(const std::string& path);
    Workbook& Add();

private:
    bool visible_ = false;
    std::vector<std::unique_ptr<Workbook>> books_;
};

}  // namespace zq::office
