#pragma once

// The open/save file dialog and the whole-file helpers of the list exports and the attachment
// forms. Texts are 8-bit, in the process code page.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/qjtypes.h"
#include "platform/win/wintypes.h"

// The question that follows the path of a file about to be replaced: GB, Big5, English.
inline constexpr std::string_view kOverwriteQuestions[3] = {
    "文件存在，是否要覆盖？",
    "\xa4\xe5\xa5\xf3\xa4\x77\xb8\x67\xa6\x73\xa6\x62\xa1\x4d\xac\x4f\xa7\x5f\xad\x6e\xc2\xd0"
    "\xbb\x5c\xa1\x53",
    "exists, replace it or not?",
};

// Filters are "description|pattern|description|pattern...", pairs numbered from 1.
// The chosen path, "folder|name1|name2..." for a multiple selection, or the empty text when
// cancelled, when the dialog fails or when the operator declines to replace an existing file.
QJString ShowFileDlg(HWND owner, bool save, const std::string& filter,
                     const std::string& initialPath, bool multiSelect);
// The name, or the empty text when the file exists and the operator declines to replace it.
QJString ConfirmReplace(HWND owner, const std::string& name);
// The extension of the pair's first pattern, without the dot ("*" for "*.*").
QJString GetFilterExt(const std::string& filter, unsigned index);
// The pair one of whose patterns is "*." + the path's suffix; 1 when none is.
int GetFilterIndex(const std::string& filter, const std::string& path);
// After the path's last ".", upper case; empty without a ".".
QJString GetFileSuffix(const std::string& path);

// mode is fopen's; a "t" in it stores each line feed as CR LF, and reads CR LF back as one.
bool ReadFileText(const std::string& path, std::string& text, const std::string& mode);
bool WriteFileText(const std::string& path, const std::string& text, const std::string& mode);
bool IsPathExist(const std::string& path);
QJString GetCurrentPath();

// One field as written into a comma-separated file: quoted, its quotes doubled and its line
// breaks made CR LF, when it holds a comma, a quote or a line break; else as it is.
QJString CsvQuoteField(const std::string& field);
// The same, appended.
void AppendCsvField(std::string& out, std::string_view field);

// The same written through a pointer, for the exports, which write thousands of fields into one
// text: the most bytes a field can take, and the writer, which returns the end of what it wrote.
inline std::size_t CsvFieldRoom(std::string_view field) { return 2 * field.size() + 2; }
char* WriteQuotedCsvField(char* out, std::string_view field);

namespace csv {

// Non-zero when one of the eight bytes of w is a comma, a quote or a line break.
inline uint64_t Breaks(uint64_t w)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    // All four lie below "-", and most words hold no byte below it (digits, points, signs,
    // letters, GB characters): one test of that settles them.
    if (((w - ones * '-') & ~w & (ones << 7)) == 0)
        return 0;
    auto has = [](uint64_t w, char c) {
        const uint64_t x = w ^ (ones * static_cast<unsigned char>(c));
        return (x - ones) & ~x & (ones << 7);
    };
    return has(w, ',') | has(w, '"') | has(w, '\r') | has(w, '\n');
}

// Looks for those bytes as a copy of a short text reads it, in words from both ends (overlapping
// where they meet): a few tests a field, not a guess at each byte of an export's cells (digits,
// letters, GB characters); with Copy, stores the same words at out. True when the field needs
// quotes.
template <bool Copy>
inline bool ScanField(char* out, std::string_view field)
{
    const char* const data = field.data();
    const std::size_t size = field.size();
    auto move = [&](std::size_t at, auto word) {
        std::memcpy(&word, data + at, sizeof word);
        if constexpr (Copy)
            std::memcpy(out + at, &word, sizeof word);
        return static_cast<uint64_t>(word);
    };
    if (size >= 8) {
        uint64_t hit = 0;
        for (std::size_t i = 0; i + 8 < size; i += 8)
            hit |= Breaks(move(i, uint64_t()));
        return (hit | Breaks(move(size - 8, uint64_t()))) != 0;
    }
    // Fewer than eight bytes fill one word.
    if (size >= 4)
        return Breaks(move(0, uint32_t()) | move(size - 4, uint32_t()) << 32) != 0;
    if (size > 0) {
        auto byte = [&](std::size_t i) {
            if constexpr (Copy)
                out[i] = data[i];
            return static_cast<uint64_t>(static_cast<unsigned char>(data[i]));
        };
        // The bytes left over are "A", which is none of those and passes the first test.
        constexpr uint64_t filler = 0x4141414141000000ull;
        return Breaks(byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16 | filler) != 0;
    }
    return false;
}

}  // namespace csv

inline bool CsvFieldNeedsQuotes(std::string_view field) { return csv::ScanField<false>(nullptr, field); }

inline char* WriteCsvField(char* out, std::string_view field)
{
    return csv::ScanField<true>(out, field) ? WriteQuotedCsvField(out, field) : out + field.size();
}
