/*
 * Writes text to a file descriptor as UTF-8 and reads input from one line by line. Next takes
 * lines out of a buffer that Fill tops up, with at_ marking how much is already consumed. Write
 * failures and end of input are remembered, so later calls do not try the descriptor again.
 */
#include "console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/win/codepage.h"

namespace zq::counter {

void TConsole::Write(std::string_view text) { WriteUtf8(ToUtf8(text)); }

void TConsole::WriteUtf8(std::string_view text)
{
    // write may take only part of the text, so the loop goes on with the remainder.
    while (!failed_ && !text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool IsText(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return false;
    // Converting UTF-8 to itself serves as the validity check.
    return text.empty() || ConvertCodePage(CP_UTF8, CP_UTF8, text).has_value();
}

bool TLineReader::Fill()
{
    if (ended_)
        return false;
    // Moves the unread part to the front, so positions found before this call no longer hold.
    if (at_ > 0) {
        buffer_.erase(0, at_);
        at_ = 0;
    }
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error ends the input just as end of file does.
        if (n <= 0) {
            ended_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }
}

TLineReader::TResult TLineReader::Next(std::string& line)
{
    line.clear();
    bool tooLong = false;
    for (;;) {
        const std::size_t end = buffer_.find('\n', at_);
        if (end != std::string::npos) {
            if (!tooLong)
                line.assign(buffer_, at_, end - at_);
            at_ = end + 1;
            break;
        }
        // A line over the limit is not kept: only where it ends is looked for.
        if (buffer_.size() - at_ > kLimit + 1) {
            // The extra one in the test leaves room for a '\r' that is stripped later.
            tooLong = true;
            at_ = buffer_.size();
        }
        if (!Fill()) {
            // A last line without '\n' still counts as a line.
            if (at_ < buffer_.size()) {
                if (!tooLong)
                    line.assign(buffer_, at_);
                at_ = buffer_.size();
            } else if (!tooLong) {
                return TResult::End;
            }
            break;
        }
    }
    ++number_;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (tooLong || line.size() > kLimit)
        return TResult::TooLong;
    return IsText(line) ? TResult::Line : TResult::NotText;
}

}  // namespace zq::counter
