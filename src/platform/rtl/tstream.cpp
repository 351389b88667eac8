#include "platform/rtl/tstream.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/rtl/exceptions.h"
#include "platform/win/readfile.h"

const TClassInfo& TStream::Info()
{
    static const TClassInfo info("TStream", &TObject::Info());
    return info;
}

const TClassInfo& TMemoryStream::Info()
{
    static const TClassInfo info("TMemoryStream", &TStream::Info());
    return info;
}

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EReadError("Stream write error");
}

int64_t TStream::Size()
{
    int64_t here = Seek(0, soCurrent);
    int64_t size = Seek(0, soEnd);
    Seek(here, soBeginning);
    return size;
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    uint8_t chunk[8192];
    int64_t left = count;
    while (left > 0) {
        int64_t n = std::min<int64_t>(left, sizeof chunk);
        source.ReadBuffer(chunk, n);
        WriteBuffer(chunk, n);
        left -= n;
    }
    return count;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    int64_t size = static_cast<int64_t>(data_.size());
    if (count <= 0 || position_ >= size)
        return 0;
    int64_t n = std::min(count, size - position_);
    std::memcpy(buffer, data_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    if (position_ + count > static_cast<int64_t>(data_.size()))
        data_.resize(static_cast<size_t>(position_ + count));
    std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : static_cast<int64_t>(data_.size());
    position_ = std::max<int64_t>(0, base + offset);
    return position_;
}

void TMemoryStream::SetSize(int64_t size)
{
    data_.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
    position_ = std::min(position_, static_cast<int64_t>(data_.size()));
}

void TMemoryStream::Clear()
{
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    int64_t size = source.Size();
    data_.resize(static_cast<size_t>(size));
    source.ReadBuffer(data_.data(), size);
    position_ = 0;
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName)
{
    data_ = zq::ReadWholeFile(fileName);
    position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& dest) const { dest.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size())); }

void TMemoryStream::SaveToFile(const AnsiString& fileName) const
{
    std::ofstream out(fileName.Std(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
    if (!out)
        throw EFOpenError("Cannot create file \"" + fileName + "\"");
}

std::vector<uint8_t> zq::ReadWholeFile(const AnsiString& fileName)
{
    std::string bytes;
    std::string reason;
    if (!zq::ReadRegularFile(fileName.Std(), bytes, &reason))
        throw EFOpenError("Cannot open file \"" + fileName + "\": " + AnsiString(reason));
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
