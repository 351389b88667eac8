#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/zqapi.h"

// A growable byte buffer made of fixed-size blocks, so that a long text is written once and
// copied once, into the string that ToString returns.
class ZQ_EXPORT QJStringBuffer {
public:
    QJStringBuffer(unsigned firstSize, unsigned growSize);
    QJStringBuffer(const QJStringBuffer&) = delete;
    QJStringBuffer& operator=(const QJStringBuffer&) = delete;
    ~QJStringBuffer() = default;

    QJStringBuffer& operator<<(char c)
    {
        *pos_++ = c;
        if (++count_ == capacity_)
            AddBlock();
        return *this;
    }
    QJStringBuffer& operator<<(const std::string& s) { return Write(s.data(), s.size()); }
    QJStringBuffer& operator<<(std::string_view s) { return Write(s.data(), s.size()); }
    QJStringBuffer& operator<<(const char* s) { return *this << std::string_view(s); }
    void Append(const std::string& s) { Write(s.data(), s.size()); }

    unsigned GetLength() const;
    // Raises std::bad_alloc when the text cannot be allocated.
    std::string ToString() const;
    void Clear();

    QJStringBuffer& Write(const char* data, std::size_t n)
    {
        // Short pieces that fit the block are the common case of every text writer.
        if (n < capacity_ - count_) {
            CopyShort(pos_, data, n);
            pos_ += n;
            count_ += static_cast<unsigned>(n);
            return *this;
        }
        return WriteAcross(data, n);
    }

private:
    // Keys and values are mostly a few bytes: fixed-size moves beat a library call on them.
    static void CopyShort(char* dst, const char* src, std::size_t n)
    {
        if (n >= 8 && n <= 16) {
            std::memcpy(dst, src, 8);
            std::memcpy(dst + n - 8, src + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(dst, src, 4);
            std::memcpy(dst + n - 4, src + n - 4, 4);
        } else if (n > 16) {
            std::memcpy(dst, src, n);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                dst[i] = src[i];
        }
    }

    void AddBlock();
    QJStringBuffer& WriteAcross(const char* data, std::size_t n);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* pos_ = nullptr;
    unsigned count_ = 0;
    unsigned firstSize_;
    unsigned growSize_;
    unsigned extraBlocks_ = 0;
    unsigned capacity_ = 0;
};
