#pragma once

#include <string>

#include "core/qjtypes.h"

// Picking records out of a list and cutting records down. Values compare as bytes, untrimmed.

// The first record from start on whose value of key equals value (exact) or contains it; -1
// when none does.
int FindPropertyIndex(const QJPropertyVector& records, const std::string& key,
                      const std::string& value, unsigned start, bool exact);
QJPropertyVector FilterPropertyVector(const QJPropertyVector& records, const QJProperty& criteria,
                                      bool keepMatching);
bool PropertyMatches(const QJProperty& record, const QJProperty& criteria);
// Keeps only the keys named in the comma-separated list.
void FilterPropertyByKeys(QJProperty& record, const std::string& keys);
void TrimPropertyValues(QJProperty& record);
void TrimPropertyKeys(QJProperty& record);
void TrimProperty(QJProperty& record);
void PropertyNoOp(QJProperty& record);
