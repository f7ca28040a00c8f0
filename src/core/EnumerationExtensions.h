#pragma once
// Flag tests and flag changes on enumeration values, worked on the values' 64-bit
// bit patterns: EnumerationExtensions::Has(flags, UnitFlags::Stun).

#include <cstdint>
#include <optional>
#include <type_traits>

namespace EnumerationExtensions {

// The numeric form of an enumeration value: 64-bit enumerations in `Unsigned`,
// all smaller ones (sign-extended) in `Signed`.
struct _Value {
  std::optional<int64_t> Signed;
  std::optional<uint64_t> Unsigned;

  template <class E>
  explicit _Value(E value) {
    static_assert(std::is_enum_v<E>, "Value provided is not an enumerated type!");
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_same_v<U, uint64_t> || std::is_same_v<U, int64_t>)
      Unsigned = static_cast<uint64_t>(static_cast<U>(value));
    else
      Signed = static_cast<int64_t>(static_cast<U>(value));
  }
  uint64_t Bits() const { return Unsigned ? *Unsigned : static_cast<uint64_t>(*Signed); }
};

template <class E>
E FromBits(uint64_t bits) {
  static_assert(std::is_enum_v<E>, "Value provided is not an enumerated type!");
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

// Every bit of `check` is set in `value`.
template <class E>
bool Has(E value, E check) {
  uint64_t c = _Value(check).Bits();
  return (_Value(value).Bits() & c) == c;
}

template <class E>
bool Missing(E obj, E value) {
  return !Has(obj, value);
}

// The flag came or went between `oldObj` and `obj`.
template <class E>
bool HasModify(E obj, E oldObj, E value) {
  return Has(obj, value) != Has(oldObj, value);
}

// The flag went away between `oldObj` and `obj`.
template <class E>
bool MissingModify(E obj, E oldObj, E value) {
  return Missing(obj, value) && !Missing(oldObj, value);
}

template <class E>
E Add(E value, E append) {
  return FromBits<E>(_Value(value).Bits() | _Value(append).Bits());
}

template <class E>
E Remove(E value, E remove) {
  return FromBits<E>(_Value(value).Bits() & ~_Value(remove).Bits());
}

}  // namespace EnumerationExtensions
