#pragma once
// The 64-bit id of every server object and item. Bits 0-23: a serial; bits
// 24-47: the master-data entry; bits 48-63: the high part (HighId) that tells
// the kind. A player character's id is its 32-bit player id with high part 0.
// In records it travels as its raw unsigned value (a uint64_t member).
// The three counters of the client's own ids are atomic: ids may be made on
// any thread.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include "core/EnumNames.h"

#define G_OBJECT_TYPE_ID_VALUES(X) \
  X(Object, 0) \
  X(Item, 2) \
  X(Unit, 3) \
  X(Player, 4) \
  X(Monster, 5) \
  X(Npc, 6) \
  X(GameObject, 7) \
  X(Pet, 8) \
  X(Minion, 9) \
  X(End, 10)
G_ENUM(ObjectTypeId, int32_t, G_OBJECT_TYPE_ID_VALUES)

enum class HighId : uint16_t {
  Player = 0,
  Item = 0x4000,
  GameObject = 0xF110,
  Unit = 0xF130,
  UnitPet = 0xF140,
  UnitNpc = 0xF150,
  UnitMonster = 0xF160,
  UnitMinion = 0xF170,
  GMPlayer = 0xF200,
  AccountPlayer = 0xF300,
};

enum class HighGuidType : uint8_t {
  NoEntry = 0,
  GameObject = 0x10,
  Unit = 0x30,
  Pet = 0x40,
  Npc = 0x50,
  Monster = 0x60,
  Minion = 0x70,
};

enum class HighGuid8 : uint8_t {
  Item = 0x40,
  Flag_F1 = 0xF1,
  GMPlayer = 0xF2,
  AccountPlayer = 0xF3,
};

struct ObjectGuid {
  using ProtoRawInteger = uint64_t;

  // Masks on the 32-bit word they name.
  static constexpr uint32_t LowMask = 0x00FFFFFF;
  static constexpr uint32_t EntryMask = 0x00FFFFFF;
  static constexpr uint32_t HighMask = 0xFFFF0000;
  static constexpr uint32_t High7Mask = 0x00FF0000;
  static constexpr uint32_t High8Mask = 0xFF000000;

  uint64_t Full = 0;  // the raw id; 0 means no object

  constexpr ObjectGuid() = default;
  constexpr explicit ObjectGuid(uint64_t full) : Full(full) {}
  // The first 8 bytes, little-endian.
  explicit ObjectGuid(const std::array<uint8_t, 8>& bytes);
  constexpr ObjectGuid(uint32_t low, uint32_t high) : Full(static_cast<uint64_t>(high) << 32 | low) {}
  constexpr ObjectGuid(uint32_t low, HighId high) : Full(static_cast<uint64_t>(high) << 48 | low) {}
  constexpr ObjectGuid(uint32_t low, uint32_t entry, HighId high)
      : Full(static_cast<uint64_t>(high) << 48 | static_cast<uint64_t>(entry & EntryMask) << 24 | (low & LowMask)) {}

  static const ObjectGuid Zero;
  // A new array of 8 zero bytes on every call.
  static std::array<uint8_t, 8> ZeroRaw() { return {}; }

  static ObjectGuid GetUnitId(uint32_t id, uint32_t entry) { return ObjectGuid(id, entry, HighId::Unit); }
  static ObjectGuid GetMonsterId(uint32_t id, uint32_t entry) { return ObjectGuid(id, entry, HighId::UnitMonster); }
  static ObjectGuid GetNpcId(uint32_t id, uint32_t entry) { return ObjectGuid(id, entry, HighId::UnitNpc); }
  static ObjectGuid GetPetId(uint32_t id, uint32_t petNum) { return ObjectGuid(id, petNum, HighId::UnitPet); }
  static ObjectGuid GetSpellObjectId(uint32_t id, uint32_t entry) { return ObjectGuid(id, entry, HighId::GameObject); }
  static ObjectGuid GetGameObjectId(uint32_t id, uint32_t entry) { return ObjectGuid(id, entry, HighId::GameObject); }
  // Serials from the client's own counters: the first id of each has serial 1.
  static ObjectGuid GetMinionObjectId(uint32_t entry);
  static ObjectGuid GetItemId(uint32_t entry);
  // Both player factories share one counter.
  static ObjectGuid GetPlayerId();
  static ObjectGuid GetAIPlayerId();
  // Puts the three counters back to 0, as at the start of a run (for tests).
  static void ResetCounters();

  constexpr uint32_t Low() const { return static_cast<uint32_t>(Full) & LowMask; }
  constexpr uint32_t LowRaw() const { return static_cast<uint32_t>(Full); }
  constexpr uint32_t Entry() const { return static_cast<uint32_t>(Full >> 24) & EntryMask; }
  constexpr uint32_t HighRaw() const { return static_cast<uint32_t>(Full >> 32); }
  constexpr HighId High() const { return static_cast<HighId>(Full >> 48); }
  constexpr HighGuidType SeventhByte() const { return static_cast<HighGuidType>(Full >> 48 & 0xFF); }
  constexpr HighGuid8 EighthByte() const { return static_cast<HighGuid8>(Full >> 56); }
  constexpr bool HasEntry() const { return (Full >> 48 & 0xFF) != 0; }
  constexpr bool IsItem() const { return (Full >> 56) == 0x40; }
  ObjectTypeId ObjectType() const;

  constexpr operator uint64_t() const { return Full; }
  constexpr int64_t ToInt64() const { return static_cast<int64_t>(Full); }

  // Low word XOR high word.
  int32_t GetHashCode() const { return static_cast<int32_t>(LowRaw() ^ HighRaw()); }
  // -1, 0 or 1 by the raw values as unsigned numbers.
  int CompareTo(const ObjectGuid& other) const { return CompareTo(other.Full); }
  int CompareTo(uint64_t raw) const { return Full < raw ? -1 : Full > raw ? 1 : 0; }

  // For logs: "<null>", "(Monster) Low: 7 Entry: 1001 (1001)", "(Player) Low: 42",
  // "High: 0x40000000 (Item) Low: 83886081".
  std::string ToString() const;

  friend constexpr bool operator==(const ObjectGuid&, const ObjectGuid&) = default;
  friend constexpr std::strong_ordering operator<=>(const ObjectGuid& a, const ObjectGuid& b) {
    return a.Full <=> b.Full;
  }
};

inline constexpr ObjectGuid ObjectGuid::Zero{};

inline std::string ToString(const ObjectGuid& id) { return id.ToString(); }

template <>
struct std::hash<ObjectGuid> {
  size_t operator()(const ObjectGuid& id) const noexcept { return std::hash<uint64_t>()(id.Full); }
};
