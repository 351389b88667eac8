#include "controls/lists/trowstore.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows are packed into blocks of this size; a larger row takes a block of its own.
constexpr std::size_t kBlockBytes = 64 * 1024;
// Left-behind bytes are copied apart only past this, so that a few changes cost no copy.
constexpr std::size_t kForgottenBeforeCompaction = 1024 * 1024;

std::size_t NumberSize(std::size_t value)
{
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7)
        ++bytes;
    return bytes;
}

unsigned char* WriteNumber(unsigned char* p, std::size_t value)
{
    for (; value >= 0x80; value >>= 7)
        *p++ = static_cast<unsigned char>(value | 0x80);
    *p++ = static_cast<unsigned char>(value);
    return p;
}

}  // namespace

TRowStore::TRowStore() = default;

TRowStore::~TRowStore() = default;

std::uint32_t TRowStore::Intern(const QJString& key)
{
    if (const auto found = numbers_.find(key); found != numbers_.end())
        return found->second;
    const auto number = static_cast<std::uint32_t>(keys_.size());
    keys_.push_back(key);
    numbers_.emplace(keys_.back(), number);
    return number;
}

unsigned char* TRowStore::Allocate(std::size_t bytes)
{
    if (bytes > blockLeft_) {
        const std::size_t size = std::max(bytes, kBlockBytes);
        blocks_.push_back(std::make_unique<unsigned char[]>(size));
        blockAt_ = blocks_.back().get();
        blockLeft_ = size;
    }
    unsigned char* at = blockAt_;
    blockAt_ += bytes;
    blockLeft_ -= bytes;
    return at;
}

const unsigned char* TRowStore::Pack(const QJProperty& record, std::uint32_t tag)
{
    packing_.clear();
    std::size_t bytes = NumberSize(tag) + NumberSize(record.size());
    for (const auto& [key, value] : record) {
        packing_.push_back(Intern(key));
        bytes += NumberSize(packing_.back()) + NumberSize(value.size()) + value.size();
    }
    unsigned char* const row = Allocate(bytes);
    unsigned char* p = WriteNumber(WriteNumber(row, tag), record.size());
    auto number = packing_.begin();
    for (const auto& [key, value] : record) {
        p = WriteNumber(p, *number++);
        p = WriteNumber(p, value.size());
        std::memcpy(p, value.data(), value.size());
        p += value.size();
    }
    held_ += bytes;
    return row;
}

std::size_t TRowStore::PackedSize(const unsigned char* row)
{
    const unsigned char* p = row;
    ReadNumber(p);
    for (std::uint32_t pairs = ReadNumber(p); pairs > 0; --pairs) {
        ReadNumber(p);
        p += ReadNumber(p);
    }
    return static_cast<std::size_t>(p - row);
}

void TRowStore::Add(const QJProperty& record, std::uint32_t tag) { rows_.push_back(Pack(record, tag)); }

void TRowStore::Replace(std::size_t row, const QJProperty& record)
{
    const unsigned char* old = rows_.at(row);
    rows_[row] = Pack(record, Tag(row));
    Forget(old);
}

void TRowStore::Erase(std::size_t row)
{
    const unsigned char* old = rows_.at(row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    Forget(old);
}

void TRowStore::Forget(const unsigned char* row)
{
    const std::size_t bytes = PackedSize(row);
    held_ -= bytes;
    forgotten_ += bytes;
    if (forgotten_ < kForgottenBeforeCompaction || forgotten_ < held_)
        return;
    std::vector<std::unique_ptr<unsigned char[]>> old;
    old.swap(blocks_);
    blockLeft_ = 0;
    blockAt_ = nullptr;
    for (const unsigned char*& kept : rows_) {
        const std::size_t size = PackedSize(kept);
        unsigned char* copy = Allocate(size);
        std::memcpy(copy, kept, size);
        kept = copy;
    }
    forgotten_ = 0;
}

void TRowStore::Clear()
{
    std::vector<const unsigned char*>().swap(rows_);
    std::vector<std::unique_ptr<unsigned char[]>>().swap(blocks_);
    blockLeft_ = 0;
    blockAt_ = nullptr;
    held_ = 0;
    forgotten_ = 0;
    numbers_.clear();
    keys_.clear();
}

QJProperty TRowStore::Record(std::size_t row) const
{
    QJProperty record;
    ForEach(row, [&](std::uint32_t key, std::string_view value) { record.emplace_hint(record.end(), keys_[key], value); });
    return record;
}

std::uint32_t TRowStore::Tag(std::size_t row) const
{
    const unsigned char* p = rows_[row];
    return ReadNumber(p);
}

std::uint32_t TRowStore::KeyNumber(std::string_view key) const
{
    const auto found = numbers_.find(key);
    return found == numbers_.end() ? kNoKey : found->second;
}

std::optional<std::string_view> TRowStore::Value(std::size_t row, std::uint32_t key) const
{
    std::optional<std::string_view> found;
    if (key == kNoKey)
        return found;
    const unsigned char* p = rows_[row];
    ReadNumber(p);
    for (std::uint32_t pairs = ReadNumber(p); pairs > 0; --pairs) {
        const std::uint32_t number = ReadNumber(p);
        const std::uint32_t length = ReadNumber(p);
        if (number == key)
            return std::string_view(reinterpret_cast<const char*>(p), length);
        p += length;
    }
    return found;
}
