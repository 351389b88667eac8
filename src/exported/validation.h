#pragma once

#include <string>

#include "core/zqapi.h"

ZQ_EXPORT bool IsName(const std::string& text);
ZQ_EXPORT bool IsAllDigit(const std::string& text);
ZQ_EXPORT bool IsDate(const std::string& text);
ZQ_EXPORT bool IsDateA(int year, int month, int day);
ZQ_EXPORT bool IsTime(const std::string& text);
ZQ_EXPORT bool IsCurrency(const std::string& text);
ZQ_EXPORT bool IsAlphanumeric(const std::string& text);
ZQ_EXPORT bool IsMobil(const std::string& text);
ZQ_EXPORT bool IsTelphone(const std::string& text);
ZQ_EXPORT bool IsAllChar(const std::string& text);
ZQ_EXPORT bool IsEmail(const std::string& text);
ZQ_EXPORT bool IsAccount(const std::string& text);
ZQ_EXPORT bool IsProvince(const std::string& text);
ZQ_EXPORT bool IsCity(const std::string& text);
ZQ_EXPORT bool CheckLength(const std::string& text, int min, int max);
