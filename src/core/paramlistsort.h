#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/qjtypes.h"

// The direction of one sort column: 0 ascending, anything else descending.
typedef int32_t order_t;

// Orders records in place by the columns named in keys, the first most significant; records
// lacking a column go to the end in the order they had.
void SortParamList(QJPropertyVector& records, const QJStringVector& keys, int direction);
bool HasAllKeys(const QJProperty& record, const QJStringVector& keys);
// 0 when a belongs after b, 2 when before, 1 when equal on every key, 3 when undecided.
int CompareByKeys(const QJProperty& a, const QJStringVector& keys,
                  const std::vector<order_t>& orders, const QJProperty& b);
int SetAsideRecordsLackingKeys(QJPropertyVector& records, const QJStringVector& keys,
                               QJPropertyVector* aside);
bool SwapRecords(QJPropertyVector& records, unsigned i, unsigned j);
void AppendRecords(QJPropertyVector& target, const QJPropertyVector& source);
