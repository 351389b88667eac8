#include "core/recordfilters.h"

#include "core/stringhelpers.h"

int FindPropertyIndex(const QJPropertyVector& records, const std::string& key,
                      const std::string& value, unsigned start, bool exact)
{
    for (std::size_t i = start; i < records.size(); ++i) {
        auto it = records[i].find(key);
        const std::string_view held = it == records[i].end() ? std::string_view() : it->second;
        if (exact ? held == value : held.find(value) != std::string_view::npos)
            return static_cast<int>(i);
    }
    return -1;
}

bool PropertyMatches(const QJProperty& record, const QJProperty& criteria)
{
    for (const auto& [key, value] : criteria) {
        auto it = record.find(key);
        if (it == record.end() || it->second != value)
            return false;
    }
    return true;
}

QJPropertyVector FilterPropertyVector(const QJPropertyVector& records, const QJProperty& criteria,
                                      bool keepMatching)
{
    QJPropertyVector out;
    for (const QJProperty& record : records)
        if (PropertyMatches(record, criteria) == keepMatching)
            out.push_back(record);
    return out;
}

void FilterPropertyByKeys(QJProperty& record, const std::string& keys)
{
    const QJStringVector names = SplitText(keys, ",", false);
    for (auto it = record.begin(); it != record.end();) {
        if (IsInStringVector(names, it->first))
            ++it;
        else
            it = record.erase(it);
    }
}

void TrimPropertyValues(QJProperty& record)
{
    for (auto& pair : record)
        pair.second = TrimBlanks(pair.second);
}

// Later keys in the old order win, so of " A" and "A" the value of "A" stays.
void TrimPropertyKeys(QJProperty& record)
{
    QJProperty copy;
    copy.swap(record);
    for (auto& [key, value] : copy)
        record[TrimBlanks(key)] = std::move(value);
}

void TrimProperty(QJProperty& record)
{
    TrimPropertyValues(record);
    TrimPropertyKeys(record);
}

void PropertyNoOp(QJProperty&)
{
}
