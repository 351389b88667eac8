#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zq {

bool SameName(std::string_view a, std::string_view b);

// The names of the values of an enumeration (or of the elements of a set, or the colours),
// as form resources write them.
class TEnumNames {
public:
    TEnumNames(std::initializer_list<std::pair<std::string_view, int64_t>> entries) : entries_(entries) {}

    // The value of a name, compared without regard to case; false when it is none of them.
    bool Find(std::string_view name, int64_t& value) const
    {
        for (const auto& [n, v] : entries_)
            if (SameName(n, name)) {
                value = v;
                return true;
            }
        return false;
    }
    // The name of a value, empty when it has none.
    std::string_view NameOf(int64_t value) const
    {
        for (const auto& [n, v] : entries_)
            if (v == value)
                return n;
        return {};
    }
    const std::vector<std::pair<std::string_view, int64_t>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string_view, int64_t>> entries_;
};

// Specialised for each published enumeration: static const TEnumNames& Get().
template <class E>
struct EnumNamesOf;

}  // namespace zq

// A set of the values of a small enumeration, as the class library's Set.
template <class E>
class TSet {
public:
    TSet() = default;
    TSet(std::initializer_list<E> items)
    {
        for (E e : items)
            bits_ |= Bit(e);
    }
    static TSet FromBits(uint32_t bits)
    {
        TSet s;
        s.bits_ = bits;
        return s;
    }

    bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    TSet& operator<<(E e)
    {
        bits_ |= Bit(e);
        return *this;
    }
    TSet& operator>>(E e)
    {
        bits_ &= ~Bit(e);
        return *this;
    }
    bool Empty() const { return bits_ == 0; }
    uint32_t Bits() const { return bits_; }
    friend bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static uint32_t Bit(E e) { return uint32_t{1} << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};

namespace zq {

// The integers that fit a type's bits, as far as an int64_t reaches: a signed type also takes
// its unsigned pattern, as a colour written $FF00000F.
template <class I>
void IntegerRange(int64_t& least, int64_t& most)
{
    using U = std::make_unsigned_t<I>;
    least = std::is_signed_v<I> ? static_cast<int64_t>(std::numeric_limits<I>::min()) : 0;
    most = std::numeric_limits<U>::max() > static_cast<U>(std::numeric_limits<int64_t>::max())
               ? std::numeric_limits<int64_t>::max()
               : static_cast<int64_t>(std::numeric_limits<U>::max());
}

// An enumeration with a fixed type (TColor) holds every value of that type; one without holds
// only the range of its names.
template <class E>
concept FixedEnum = std::is_enum_v<E> && requires(std::underlying_type_t<E> u) { E{u}; };

// How a property value maps to the ordinal that GetOrdProp and SetOrdProp carry, and which
// ordinals the property can hold.
template <class V, class = void>
struct TOrdinalTraits {
    static constexpr bool kIsOrdinal = std::is_integral_v<V>;
    static constexpr bool kIsSet = false;
    static const TEnumNames* Names() { return nullptr; }
    static int64_t ToInt(V v) { return static_cast<int64_t>(v); }
    static V FromInt(int64_t v) { return static_cast<V>(v); }
    static void Range(int64_t& least, int64_t& most) { IntegerRange<V>(least, most); }
};

template <class V>
struct TOrdinalTraits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static constexpr bool kIsOrdinal = true;
    static constexpr bool kIsSet = false;
    static const TEnumNames* Names() { return &EnumNamesOf<V>::Get(); }
    static int64_t ToInt(V v) { return static_cast<int64_t>(v); }
    static V FromInt(int64_t v) { return static_cast<V>(v); }
    static void Range(int64_t& least, int64_t& most)
    {
        if constexpr (FixedEnum<V>) {
            IntegerRange<std::underlying_type_t<V>>(least, most);
        } else {
            least = std::numeric_limits<int64_t>::max();
            most = std::numeric_limits<int64_t>::min();
            for (const auto& entry : Names()->Entries()) {
                least = std::min(least, entry.second);
                most = std::max(most, entry.second);
            }
        }
    }
};

template <class E>
struct TOrdinalTraits<TSet<E>, void> {
    static constexpr bool kIsOrdinal = true;
    static constexpr bool kIsSet = true;
    static const TEnumNames* Names() { return &EnumNamesOf<E>::Get(); }
    static int64_t ToInt(TSet<E> v) { return v.Bits(); }
    static TSet<E> FromInt(int64_t v) { return TSet<E>::FromBits(static_cast<uint32_t>(v)); }
    static void Range(int64_t& least, int64_t& most) { IntegerRange<uint32_t>(least, most); }
};

}  // namespace zq
