/*
 * Creates, classifies and prints object ids. The factories take serials from process-wide counters
 * and pack them under a high part; ObjectType() reads the kind back from the top 16 bits, and
 * ToString() picks its layout from that.
 */
#include "net/protocol/ObjectGuid.h"

#include <atomic>
#include <cstdio>

#include "net/protocol/Extensions.h"

namespace {

std::atomic<uint32_t> s_PlayerCounter{0};
std::atomic<uint32_t> s_ItemCounter{0};
std::atomic<uint32_t> s_MinionCounter{0};

// fetch_add returns the value before the addition, so adding 1 yields the serial this call
// reserved. Item and minion ids keep its low 24 bits, so their serials repeat after 16777216
// calls.
uint32_t Next(std::atomic<uint32_t>& counter) { return counter.fetch_add(1) + 1; }

}  // namespace

G_ENUM_TABLE(ObjectTypeId, G_OBJECT_TYPE_ID_VALUES)

ObjectGuid::ObjectGuid(const std::array<uint8_t, 8>& bytes) {
  // Going from byte 7 down leaves byte 0 lowest: 01 02 followed by zeros gives 0x0201.
  for (int i = 7; i >= 0; --i) Full = Full << 8 | bytes[static_cast<size_t>(i)];
}

ObjectGuid ObjectGuid::GetMinionObjectId(uint32_t entry) {
  return ObjectGuid(Next(s_MinionCounter), entry, HighId::UnitMinion);
}

ObjectGuid ObjectGuid::GetItemId(uint32_t entry) { return ObjectGuid(Next(s_ItemCounter), entry, HighId::Item); }

ObjectGuid ObjectGuid::GetPlayerId() { return ObjectGuid(Next(s_PlayerCounter), HighId::Player); }

ObjectGuid ObjectGuid::GetAIPlayerId() { return ObjectGuid(Next(s_PlayerCounter), HighId::GMPlayer); }

void ObjectGuid::ResetCounters() {
  s_PlayerCounter = 0;
  s_ItemCounter = 0;
  s_MinionCounter = 0;
}

ObjectTypeId ObjectGuid::ObjectType() const {
  switch (static_cast<uint8_t>(SeventhByte())) {
    // Item's 0x4000 and Player's 0 share seventh byte 0, so the top byte decides; GMPlayer's
    // 0xF200 also counts as Player.
    case 0: return IsItem() ? ObjectTypeId::Item : ObjectTypeId::Player;
    case 0x10: return ObjectTypeId::GameObject;
    case 0x30: return ObjectTypeId::Unit;
    case 0x40: return ObjectTypeId::Pet;
    case 0x50: return ObjectTypeId::Npc;
    case 0x60: return ObjectTypeId::Monster;
    case 0x70: return ObjectTypeId::Minion;
    default: return ObjectTypeId::Object;
  }
}

std::string ObjectGuid::ToString() const {
  if (Full == 0) return "<null>";
  ObjectTypeId type = ObjectType();
  std::string s;
  if (HasEntry()) {
    s += '(';
    s += ::ToString(type);
    s += ") Low: ";
    s += std::to_string(Low());
    s += " Entry: ";
    s += Extensions::ToString(type, Entry());
  } else if (type == ObjectTypeId::Player) {
    s += "(Player) Low: ";
    s += std::to_string(LowRaw());
  } else {
    char high[16];
    std::snprintf(high, sizeof high, "%04X", HighRaw());
    s += "High: 0x";
    s += high;
    s += " (";
    s += ::ToString(type);
    s += ") Low: ";
    s += std::to_string(LowRaw());
  }
  return s;
}
