#include "core/qjiniplus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "core/keyvaluetext.h"
#include "core/paramlistsort.h"
#include "core/qjstringbuffer.h"

namespace {

constexpr unsigned kFirstBlock = 20480;
constexpr unsigned kGrowBlock = 10240;

bool WriteAll(int fd, const std::string& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside path; its name is free because O_EXCL says so.
int OpenTemporaryBeside(const std::string& path, std::string& tmp)
{
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + ".~" + std::to_string(::getpid()) + "." + std::to_string(++serial);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The first line of a header: '[' first apart from blanks and tabs, and only blanks, tabs and
// CRs after the ']' that closes the name.
bool IsHeaderLine(std::string_view line, std::string_view& name)
{
    bool atLineStart = true, inBracket = false, header = false;
    std::size_t nameStart = 0, nameEnd = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (header && c != ' ' && c != '\t' && c != '\r') {
            header = false;
        } else if (c == '[' && atLineStart) {
            inBracket = true;
            atLineStart = false;
            nameStart = i + 1;
        } else if (c == ']' && inBracket) {
            nameEnd = i;
            header = true;
        } else if (atLineStart && c != ' ' && c != '\t') {
            atLineStart = false;
        }
    }
    if (header)
        name = line.substr(nameStart, nameEnd - nameStart);
    return header;
}

} // namespace

template <class T>
void QJIniAncestor<T>::EraseSection(const std::string& name)
{
    auto it = this->find(name);
    if (it != this->end())
        this->erase(it);
}

template <class T>
bool QJIniAncestor<T>::LoadFromFile(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        length = std::ftell(f);
    if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    std::string buffer(static_cast<std::size_t>(length), '\0');
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    if (got < buffer.size())
        return false;
    // The text ends at its first zero byte.
    std::size_t zero = buffer.find('\0');
    if (zero != std::string::npos)
        buffer.resize(zero);
    LoadFromText(buffer);
    return true;
}

template <class T>
bool QJIniAncestor<T>::SaveToFile(const std::string& path, bool flag)
{
    (void)flag; // "w+b" and "wb" both create or empty the file and write bytes unchanged
    const std::string text = SaveToText();
    std::string tmp;
    int fd = OpenTemporaryBeside(path, tmp);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = WriteAll(fd, text);
    if (ok && ::stat(path.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(tmp.c_str());
    return false;
}

template class QJMap<QJString, QJPropertyVector>;
template class QJIniAncestor<QJPropertyVector>;

QJIniPlus::~QJIniPlus() = default;

void QJIniPlus::LoadFromText(const std::string& text)
{
    clear();
    const std::string_view all(text);
    QJPropertyVector* open = nullptr; // the section whose body is being gathered
    std::size_t bodyStart = 0;
    std::size_t lastBodyEnd = 0;      // end of the previous line, its line break excluded
    auto closeBody = [&](std::size_t bodyEnd) {
        if (open && bodyEnd > bodyStart)
            zq::LoadPropertyVectorFromText(*open, all.substr(bodyStart, bodyEnd - bodyStart));
    };
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t lf = all.find('\n', pos);
        const bool hasLf = lf != std::string_view::npos;
        std::size_t next = hasLf ? lf + 1 : all.size();
        std::size_t end = hasLf ? ((lf > pos && all[lf - 1] == '\r') ? lf - 1 : lf) : all.size();
        std::string_view name;
        // A header line always ends in ']', blanks, tabs or CRs: skip the scan for any other.
        if (end > pos && std::memchr(all.data() + pos, ']', end - pos) &&
            IsHeaderLine(all.substr(pos, end - pos), name)) {
            closeBody(pos > bodyStart ? lastBodyEnd : bodyStart);
            open = &(*this)[QJString(name)];
            open->clear();
            bodyStart = next;
        }
        lastBodyEnd = end;
        pos = next;
    }
    closeBody(all.size());
}

std::string QJIniPlus::SaveToText()
{
    QJStringBuffer buf(kFirstBlock, kGrowBlock);
    for (const auto& [name, records] : *this) {
        buf << '[' << name << ']' << lineSeparator_;
        zq::WritePropertyVector(buf, records, pairSeparator_, lineSeparator_, true);
    }
    return buf.ToString();
}

void QJIniPlus::SetValue(const std::string& section, const std::string& key,
                         const std::string& value, unsigned index)
{
    QJPropertyVector& records = (*this)[section];
    if (index < records.size()) {
        records[index].SetValue(key, value);
        return;
    }
    records.emplace_back();
    records.back().SetValue(key, value);
}

void QJIniPlus::SetProperty(const std::string& section, const QJProperty& record, unsigned index)
{
    QJPropertyVector& records = (*this)[section];
    if (index < records.size()) {
        if (&records[index] != &record)
            records[index] = record;
        return;
    }
    records.push_back(record);
}

void QJIniPlus::SetSection(const std::string& section, const QJPropertyVector& records)
{
    QJPropertyVector& target = (*this)[section];
    if (&target != &records)
        target = records;
}

QJString QJIniPlus::GetValue(const std::string& section, const std::string& key,
                             unsigned index) const
{
    auto it = find(section);
    if (it == end() || index >= it->second.size())
        return QJString();
    return it->second[index].GetValue(key);
}

bool QJIniPlus::GetProperty(QJProperty& out, const std::string& section, unsigned index) const
{
    auto it = find(section);
    if (it == end() || index >= it->second.size())
        return false;
    out = it->second[index];
    return true;
}

bool QJIniPlus::GetSection(QJPropertyVector& out, const std::string& section) const
{
    auto it = find(section);
    if (it == end())
        return false;
    if (&out != &it->second)
        out = it->second;
    return true;
}

QJPropertyVector QJIniPlus::GetSectionCopy(const std::string& section) const
{
    QJPropertyVector out;
    GetSection(out, section);
    return out;
}

bool QJIniPlus::IsSectionExist(const std::string& section) const
{
    return find(section) != end();
}

int QJIniPlus::GetRecordCount(const std::string& section) const
{
    auto it = find(section);
    return it == end() ? -1 : static_cast<int>(it->second.size());
}

void QJIniPlus::AppendSections(const QJIniPlus& source)
{
    if (&source == this) {
        const QJIniPlus copy(source);
        AppendSections(copy);
        return;
    }
    for (const auto& [name, records] : source)
        AppendRecords((*this)[name], records);
}

QJStringVector QJIniPlus::GetSectionNames(const QJIniPlus& table)
{
    QJStringVector names;
    names.reserve(table.size());
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}
