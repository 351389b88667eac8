#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zq::counter {

// The operator's side of the host: what it writes goes out in UTF-8. Output that cannot be
// written (a full disk, a closed terminal or pipe) is remembered, and the host ends on it.
class TConsole {
public:
    explicit TConsole(int fd) : fd_(fd) {}

    // A text of the process code page.
    void Write(std::string_view text);
    void WriteUtf8(std::string_view text);
    bool Failed() const { return failed_; }

private:
    int fd_;
    bool failed_ = false;
};

// The lines an operator or a script gives, one at a time, in UTF-8 with their numbers. A line
// over the limit or one that is no text is refused whole.
class TLineReader {
public:
    static constexpr std::size_t kLimit = 64 * 1024;
    enum class TResult { Line, TooLong, NotText, End };

    explicit TLineReader(int fd) : fd_(fd) {}

    // The line without its end ("\n" or "\r\n").
    TResult Next(std::string& line);
    int Number() const { return number_; }

private:
    bool Fill();

    int fd_;
    std::string buffer_;
    std::size_t at_ = 0;
    bool ended_ = false;
    int number_ = 0;
};

// Whether a text is UTF-8 without NUL bytes.
bool IsText(std::string_view text);

}  // namespace zq::counter
