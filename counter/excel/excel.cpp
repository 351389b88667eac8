// The host's spreadsheet library: writes a table (the key/value table text, one record a row,
// the keys of the first record as the header row) to an .xlsx file, every cell a text, and
// reads a comma-separated sheet back as table text.

#include "core/keyvaluetext.h"
#include "core/qjtypes.h"
#include "host/lentbuffers.h"
#include "platform/win/readfile.h"

#include <xlsxwriter.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#define EXCEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct ExcelState {
    std::string appName;
    std::string sheetName = "Sheet1";
    zq::abi::LentBuffers buffers;
};

ExcelState& State()
{
    static ExcelState state;
    return state;
}

// Splits a comma-separated line; a field in double quotes may hold commas and "" for a quote.
QJStringVector CsvFields(const std::string& line)
{
    QJStringVector fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

}  // namespace

EXCEL_EXPORT int32_t InitDll(const char* appName)
try {
    State().appName = appName ? appName : "";
    return 0;
} catch (...) {
    return -1;
}

// The format is the name of the sheet that the next files get.
EXCEL_EXPORT int32_t SetFormat(const char* sheetName)
try {
    if (!sheetName || !*sheetName || std::strlen(sheetName) > 31)
        return -1;
    State().sheetName = sheetName;
    return 0;
} catch (...) {
    return -1;
}

EXCEL_EXPORT int32_t SaveExcelFile(const char* path, const char* tableText)
try {
    if (!path || !tableText)
        return -1;
    QJPropertyVector rows;
    TextToPropertyVector(rows, tableText);
    lxw_workbook* book = workbook_new(path);
    if (!book)
        return -1;
    lxw_worksheet* sheet = workbook_add_worksheet(book, State().sheetName.c_str());
    if (!rows.empty()) {
        lxw_col_t col = 0;
        for (const auto& [key, value] : rows.front())
            worksheet_write_string(sheet, 0, col++, key.c_str(), nullptr);
        lxw_row_t row = 1;
        for (const QJProperty& record : rows) {
            col = 0;
            for (const auto& [key, ignored] : rows.front())
                worksheet_write_string(sheet, row, col++, record.GetValue(key).c_str(), nullptr);
            ++row;
        }
    }
    return workbook_close(book) == LXW_NO_ERROR ? 0 : -1;
} catch (...) {
    return -1;
}

// A comma-separated sheet as table text: its first line names the keys.
EXCEL_EXPORT int32_t LoadExcelFile(const char* path, char** buffer, int32_t* length)
try {
    if (!path || !buffer || !length)
        return -1;
    std::string bytes;
    if (!zq::ReadRegularFile(path, bytes))
        return -1;
    std::istringstream file(bytes);
    std::string line;
    QJStringVector keys;
    QJPropertyVector rows;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        QJStringVector fields = CsvFields(line);
        if (keys.empty()) {
            keys = fields;
            continue;
        }
        QJProperty record;
        for (size_t i = 0; i < keys.size() && i < fields.size(); ++i)
            record.SetValue(keys[i], fields[i]);
        rows.push_back(record);
    }
    std::string text = PropertyVectorToText(rows, " ;", "\r\n", true);
    char* out = State().buffers.Lend(text);
    *buffer = out;
    *length = static_cast<int32_t>(text.size());
    return 0;
} catch (...) {
    return -1;
}

EXCEL_EXPORT void ReleaseBuffer(char* buffer)
try {
    State().buffers.GiveBack(buffer);
} catch (...) {
}
