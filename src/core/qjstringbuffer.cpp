#include "core/qjstringbuffer.h"

#include <algorithm>
#include <cstring>

// A block of no characters could never be written to.
QJStringBuffer::QJStringBuffer(unsigned firstSize, unsigned growSize)
    : firstSize_(std::max(firstSize, 1u)), growSize_(std::max(growSize, 1u))
{
    Clear();
}

void QJStringBuffer::Clear()
{
    blocks_.clear();
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(firstSize_));
    pos_ = blocks_.back().get();
    count_ = 0;
    extraBlocks_ = 0;
    capacity_ = firstSize_;
}

// The next block is taken as soon as one fills, so a write always has room.
void QJStringBuffer::AddBlock()
{
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(growSize_));
    pos_ = blocks_.back().get();
    count_ = 0;
    capacity_ = growSize_;
    ++extraBlocks_;
}

QJStringBuffer& QJStringBuffer::WriteAcross(const char* data, std::size_t n)
{
    while (n > 0) {
        std::size_t room = capacity_ - count_;
        std::size_t take = std::min(room, n);
        std::memcpy(pos_, data, take);
        pos_ += take;
        count_ += static_cast<unsigned>(take);
        data += take;
        n -= take;
        if (count_ == capacity_)
            AddBlock();
    }
    return *this;
}

unsigned QJStringBuffer::GetLength() const
{
    if (extraBlocks_ == 0)
        return count_;
    return firstSize_ + (extraBlocks_ - 1) * growSize_ + count_;
}

std::string QJStringBuffer::ToString() const
{
    std::string out;
    out.reserve(GetLength());
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        std::size_t n = (i + 1 == blocks_.size()) ? count_ : (i == 0 ? firstSize_ : growSize_);
        out.append(blocks_[i].get(), n);
    }
    return out;
}
