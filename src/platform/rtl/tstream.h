#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/ansistring.h"
#include "platform/rtl/tobject.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. Read gives what there is; ReadBuffer raises EReadError
// when fewer bytes remain than asked for.
class TStream : public TObject {
public:
    TStream() { Claim(Info()); }
    static const TClassInfo& Info();

    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    int64_t Size();
    // Copies count bytes from the source's position (0: the whole source from its start).
    int64_t CopyFrom(TStream& source, int64_t count);
};

// A stream held in memory; LoadFromFile raises EFOpenError for a file that cannot be read.
class TMemoryStream : public TStream {
public:
    TMemoryStream() { Claim(Info()); }
    static const TClassInfo& Info();

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

    void SetSize(int64_t size);
    void Clear();
    const uint8_t* Memory() const { return data_.data(); }
    uint8_t* Memory() { return data_.data(); }
    void LoadFromStream(TStream& source);
    void LoadFromFile(const AnsiString& fileName);
    void SaveToStream(TStream& dest) const;
    void SaveToFile(const AnsiString& fileName) const;

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

namespace zq {
// The whole file, or EFOpenError naming it.
std::vector<uint8_t> ReadWholeFile(const AnsiString& fileName);
}  // namespace zq
