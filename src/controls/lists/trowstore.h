#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/qjtypes.h"

// The records of a list's rows, packed: each key once for the whole store, each row's pairs in
// one run of bytes beside the others, with a small number the owner keeps with the row. Rows are
// numbered from 0 in the order they were added; erasing one moves the later ones down.
class TRowStore {
public:
    static constexpr std::uint32_t kNoKey = UINT32_MAX;

    TRowStore();
    ~TRowStore();
    TRowStore(const TRowStore&) = delete;
    TRowStore& operator=(const TRowStore&) = delete;

    std::size_t Size() const { return rows_.size(); }
    void Reserve(std::size_t rows) { rows_.reserve(rows); }
    void Add(const QJProperty& record, std::uint32_t tag);
    void Replace(std::size_t row, const QJProperty& record);
    void Erase(std::size_t row);
    void Clear();

    QJProperty Record(std::size_t row) const;
    std::uint32_t Tag(std::size_t row) const;
    // The number of a key in this store, kNoKey while no row holds it; a key keeps its number.
    std::uint32_t KeyNumber(std::string_view key) const;
    std::size_t KeyCount() const { return keys_.size(); }
    const QJString& Key(std::uint32_t number) const { return keys_[number]; }
    // The value of the key in the row; none when the row lacks it.
    std::optional<std::string_view> Value(std::size_t row, std::uint32_t key) const;

    // Each pair of the row in its key order: f(key number, value).
    template <class F>
    void ForEach(std::size_t row, F&& f) const
    {
        const unsigned char* p = rows_[row];
        ReadNumber(p);  // the tag
        for (std::uint32_t pairs = ReadNumber(p); pairs > 0; --pairs) {
            const std::uint32_t key = ReadNumber(p);
            const std::uint32_t length = ReadNumber(p);
            f(key, std::string_view(reinterpret_cast<const char*>(p), length));
            p += length;
        }
    }

private:
    static std::uint32_t ReadNumber(const unsigned char*& p)
    {
        std::uint32_t value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = *p++;
            value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                return value;
        }
    }

    std::uint32_t Intern(const QJString& key);
    const unsigned char* Pack(const QJProperty& record, std::uint32_t tag);
    unsigned char* Allocate(std::size_t bytes);
    static std::size_t PackedSize(const unsigned char* row);
    // Replaced and erased rows leave their bytes behind: copied apart once they outweigh the rest.
    void Forget(const unsigned char* row);

    std::deque<QJString> keys_;  // does not move its keys: the index looks them up by view
    std::unordered_map<std::string_view, std::uint32_t> numbers_;
    std::vector<const unsigned char*> rows_;
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::size_t blockLeft_ = 0;
    unsigned char* blockAt_ = nullptr;
    std::vector<std::uint32_t> packing_;  // the key numbers of the record being packed
    std::size_t held_ = 0;                // bytes of the rows
    std::size_t forgotten_ = 0;  // bytes of rows no longer in the store
};
