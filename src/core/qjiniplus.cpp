#include "core/qjiniplus.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "core/keyvaluetext.h"
#include "core/paramlistsort.h"
#include "core/qjstringbuffer.h"

namespace {

constexpr unsigned kFirstBlock = 20480;
constexpr unsigned kGrowBlock = 10240;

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

void QJIniPlus::AppendSections(QJIniPlus&& source)
{
    if (&source == this) {
        AppendSections(static_cast<const QJIniPlus&>(source));
        return;
    }
    for (auto& [name, records] : source) {
        QJPropertyVector& target = (*this)[name];
        if (target.empty())
            target.swap(records);
        else
            target.insert(target.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    }
    source.clear();
}

QJStringVector QJIniPlus::GetSectionNames(const QJIniPlus& table)
{
    QJStringVector names;
    names.reserve(table.size());
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}
