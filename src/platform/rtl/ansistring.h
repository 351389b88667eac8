#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// The class library's string: bytes in the process code page, indexed from 1 where the module
// indexes it. A thin value over std::string; c_str() is never null.
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : s_(text ? text : "") {}
    AnsiString(const char* text, int length) : s_(text ? std::string(text, length > 0 ? length : 0) : std::string()) {}
    AnsiString(std::string text) : s_(std::move(text)) {}
    AnsiString(std::string_view text) : s_(text) {}
    explicit AnsiString(char c) : s_(1, c) {}
    explicit AnsiString(int32_t value);
    explicit AnsiString(int64_t value);

    const char* c_str() const { return s_.c_str(); }
    const char* data() const { return s_.data(); }
    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void SetLength(int length);

    // The byte at a 1-based index; an index outside 1..Length() raises ERangeError.
    char operator[](int index) const;
    char& operator[](int index);

    // Bytes from the 1-based index, at most count of them; an index below 1 starts at 1.
    AnsiString SubString(int index, int count) const;
    // The 1-based position of the first occurrence, 0 when there is none.
    int Pos(const AnsiString& part) const;
    AnsiString& Insert(const AnsiString& part, int index);
    AnsiString& Delete(int index, int count);

    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;
    AnsiString UpperCase() const;
    AnsiString LowerCase() const;

    int32_t ToInt() const;
    int32_t ToIntDef(int32_t fallback) const;
    double ToDouble() const;

    // The index of the last byte that is one of the delimiters, 0 when there is none.
    int LastDelimiter(const AnsiString& delimiters) const;

    AnsiString& operator+=(const AnsiString& other)
    {
        s_ += other.s_;
        return *this;
    }
    AnsiString& operator+=(char c)
    {
        s_ += c;
        return *this;
    }
    friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
    friend AnsiString operator+(const char* left, const AnsiString& right) { return AnsiString(left) += right; }

    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
    friend bool operator==(const AnsiString& a, const char* b) { return a.s_ == (b ? b : ""); }
    // Byte order, as the sorted lists and maps of the module expect.
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.s_ <=> b.s_; }

    const std::string& Std() const { return s_; }
    std::string_view View() const { return s_; }

private:
    std::string s_;
};

template <>
struct std::hash<AnsiString> {
    size_t operator()(const AnsiString& s) const noexcept { return std::hash<std::string>()(s.Std()); }
};
