#include "core/paramlistsort.h"

#include <utility>

bool HasAllKeys(const QJProperty& record, const QJStringVector& keys)
{
    for (const QJString& key : keys)
        if (!record.IsKeyExist(key))
            return false;
    return true;
}

int CompareByKeys(const QJProperty& a, const QJStringVector& keys,
                  const std::vector<order_t>& orders, const QJProperty& b)
{
    if (keys.empty() || keys.size() != orders.size() || !HasAllKeys(a, keys) ||
        !HasAllKeys(b, keys))
        return 3;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QJString& va = a.find(keys[i])->second;
        const QJString& vb = b.find(keys[i])->second;
        const int c = va.compare(vb);
        if (c == 0)
            continue;
        const bool after = orders[i] == 0 ? c > 0 : c < 0;
        return after ? 0 : 2;
    }
    return 1;
}

int SetAsideRecordsLackingKeys(QJPropertyVector& records, const QJStringVector& keys,
                               QJPropertyVector* aside)
{
    if (aside)
        aside->clear();
    QJPropertyVector kept;
    kept.reserve(records.size());
    int removed = 0;
    for (QJProperty& record : records) {
        if (HasAllKeys(record, keys)) {
            kept.push_back(std::move(record));
        } else {
            ++removed;
            if (aside)
                aside->push_back(std::move(record));
        }
    }
    records.swap(kept);
    return removed;
}

bool SwapRecords(QJPropertyVector& records, unsigned i, unsigned j)
{
    if (i >= records.size() || j >= records.size() || i == j)
        return false;
    std::swap(records[i], records[j]);
    return true;
}

void AppendRecords(QJPropertyVector& target, const QJPropertyVector& source)
{
    if (&target == &source) {
        const QJPropertyVector copy(source);
        target.insert(target.end(), copy.begin(), copy.end());
        return;
    }
    target.insert(target.end(), source.begin(), source.end());
}

// A selection from the back: each pass carries the first record that is beyond every one
// before it to the end of the unsorted part. Callers rely on how it settles ties.
void SortParamList(QJPropertyVector& records, const QJStringVector& keys, int direction)
{
    const std::vector<order_t> orders(keys.size(), direction);
    QJPropertyVector aside;
    SetAsideRecordsLackingKeys(records, keys, &aside);
    const std::size_t n = records.size();
    for (std::size_t p = 0; n > 1 && p + 1 < n; ++p) {
        std::size_t best = 0;
        const std::size_t last = n - p - 1;
        for (std::size_t j = 0; j <= last; ++j)
            if (CompareByKeys(records[j], keys, orders, records[best]) == 0)
                best = j;
        if (best != last)
            SwapRecords(records, static_cast<unsigned>(best), static_cast<unsigned>(last));
    }
    AppendRecords(records, aside);
}
