#pragma once
// The 64-bit id of one owned card. Bits 0-7: flags (CardFlag); bits 8-31: the
// card table id; bits 32-63: the card index that names the card in the
// collection and in decks. Two card ids are equal when their card indexes are.
// In records it travels as its raw signed value (an int64_t member), negative
// when the card index has its top bit set.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/EnumFlags.h"

enum class CardFlag : int32_t {
  Protected = 1,  // locked by the player
  Used = 2,       // placed in a deck
};
G_ENUM_FLAGS(CardFlag)

struct CardGuid {
  using ProtoRawInteger = int64_t;

  static constexpr uint32_t Flag8Mask = 0xFF;
  static constexpr uint32_t EntryMask = 0xFFFFFF;

  int64_t Full = 0;

  constexpr CardGuid() = default;
  constexpr CardGuid(int64_t full) : Full(full) {}
  constexpr CardGuid(uint32_t index, uint32_t entry)
      : Full(static_cast<int64_t>(static_cast<uint64_t>(index) << 32 | static_cast<uint64_t>(entry & EntryMask) << 8)) {}

  constexpr uint32_t Entry() const { return static_cast<uint32_t>(Raw() >> 8) & EntryMask; }
  // Replaces bits 8-31 with the value's low 24 bits.
  constexpr void SetEntry(uint32_t entry) {
    Full = static_cast<int64_t>((Raw() & ~(uint64_t{EntryMask} << 8)) | static_cast<uint64_t>(entry & EntryMask) << 8);
  }
  constexpr uint32_t CardIndex() const { return static_cast<uint32_t>(Raw() >> 32); }
  constexpr void SetCardIndex(uint32_t index) {
    Full = static_cast<int64_t>((Raw() & 0xFFFFFFFFull) | static_cast<uint64_t>(index) << 32);
  }
  constexpr uint32_t Low() const { return static_cast<uint32_t>(Raw()); }
  constexpr CardFlag Flag() const { return static_cast<CardFlag>(Raw() & Flag8Mask); }
  // Adds the given flag bits to those already set; never clears one.
  constexpr void SetFlag(CardFlag flag) {
    Full = static_cast<int64_t>(Raw() | (static_cast<uint64_t>(flag) & Flag8Mask));
  }

  constexpr operator int64_t() const { return Full; }
  constexpr explicit operator bool() const { return Full != 0; }
  // The raw value as an unsigned number; nullopt (an overflow) when it is negative.
  constexpr std::optional<uint64_t> ToUInt64() const {
    if (Full < 0) return std::nullopt;
    return static_cast<uint64_t>(Full);
  }
  // The raw value in decimal.
  std::string ToString() const { return std::to_string(Full); }

  int32_t GetHashCode() const { return static_cast<int32_t>(CardIndex()); }
  int CompareTo(const CardGuid& other) const { return CompareTo(other.CardIndex()); }
  int CompareTo(uint32_t index) const { return CardIndex() < index ? -1 : CardIndex() > index ? 1 : 0; }

  friend constexpr bool operator==(const CardGuid& a, const CardGuid& b) { return a.CardIndex() == b.CardIndex(); }
  friend constexpr std::strong_ordering operator<=>(const CardGuid& a, const CardGuid& b) {
    return a.CardIndex() <=> b.CardIndex();
  }

 private:
  constexpr uint64_t Raw() const { return static_cast<uint64_t>(Full); }
};

inline std::string ToString(const CardGuid& id) { return id.ToString(); }

template <>
struct std::hash<CardGuid> {
  size_t operator()(const CardGuid& id) const noexcept { return id.CardIndex(); }
};
