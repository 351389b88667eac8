#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rtl/ansistring.h"

class TObject;
struct TPropInfo;

// Published-property access by name, without regard to case, through the class records. A
// dotted name ("TextFormat.MaxLength", "Font.Size") goes through the object properties on the
// way. An absent property is absent: IsPublishedProp is false and the others raise
// EPropertyError, as they do for a property of another kind or without a setter.
bool IsPublishedProp(const TObject* object, std::string_view name);
const TPropInfo* GetPropInfo(const TObject* object, std::string_view name);
// Bool properties read and write as 0 and 1; sets as their bits.
int64_t GetOrdProp(const TObject* object, std::string_view name);
void SetOrdProp(TObject* object, std::string_view name, int64_t value);
AnsiString GetStrProp(const TObject* object, std::string_view name);
void SetStrProp(TObject* object, std::string_view name, const AnsiString& value);
TObject* GetObjectProp(const TObject* object, std::string_view name);
// The name of an enumeration property's value ("ttCurrency"), and back.
AnsiString GetEnumProp(const TObject* object, std::string_view name);
void SetEnumProp(TObject* object, std::string_view name, std::string_view value);
