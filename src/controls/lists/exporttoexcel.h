#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/qjtypes.h"
#include "platform/office/spreadsheet.h"

// One column of a spreadsheet export.
struct QJExcelRowHeader {
    QJString caption;
    int32_t alignment = 0;  // the list column's: 0 left, 1 right, 2 centre
    int32_t amount = 0;     // 1 for a column of amounts
};

// Writes the rows under a header row into the first worksheet of the workbook at path and saves
// it; the spreadsheet program stays running with the workbook open. Failures raise
// EOleException and leave what was done so far in place.
void ExportToExcel(const QJString& path, const QJStringVector2D& rows,
                   const std::vector<QJExcelRowHeader>& columns, const QJString& password);

// True when it attached to a program that was already running.
bool OpenExcelApp(zq::office::Application*& app);
// True when the workbook was already open in the program.
bool OpenWorkbook(zq::office::Application& app, const QJString& path,
                  zq::office::Workbook*& workbook);
void GetFirstWorksheet(zq::office::Workbook& workbook, zq::office::Worksheet*& worksheet);
void GetRange(zq::office::Worksheet& worksheet, zq::office::CellRange& range, int32_t firstRow,
              int32_t lastRow, int32_t firstColumn, int32_t lastColumn);
