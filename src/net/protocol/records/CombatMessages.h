#pragma once
// Bodies of the world in motion: what units suffer and do (UNIT_KNOCKBACK to
// UNIT_REVIVAL), spells (SPELL_CAST to SPELL_CHANNEL_UPDATE), movement
// (MOVE_TO_LOCATION to MOVE_AUTO_RESUME), objects appearing, changing and
// leaving (CREATE_OBJECT to DESTROY_OBJECT), battle fields and auras.
//
// Object ids are raw ObjectGuid values; positions are GPosition. The client
// sends only its own movement wishes and field changes (ObjectId 0); the rest
// comes from the server.

#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/EnumFlags.h"
#include "core/codec/GOrderedMap.h"
#include "net/protocol/GPosition.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/ModelEnums.h"

// How a hit turned out. The damage text follows the first of Immunity
// (resisted), Miss (avoided), Critical (critical marker and amount), else the
// plain amount; Killed makes the target die with the hit.
enum class HitFlags : int32_t {
  Normal = 0,
  Immunity = 1,
  Critical = 2,
  SignalHit = 4,
  Triggered = 8,
  Killed = 16,
  NormalAttack = 32,
  Ranged = 64,
  Physic = 128,
  Melee = 256,
  Miss = 512,
  AreaHit = 1024,
};
G_ENUM_FLAGS(HitFlags)

enum class MoveFlags : int32_t {
  Straight = 0,
  StrafeLeft = 1,
  StrafeRight = 2,
};

enum class MoveType : int32_t {
  Walk = 0,
  Run = 1,
};

// UNIT_KNOCKBACK: the target slides from CurrPos to DestPos. The attacker may be
// unknown to the client; the knock is played all the same.
struct NDKnockBack {
  uint64_t Attacker = 0;
  uint64_t ObjectId = 0;
  float MoveSpeed = 0;
  GPosition CurrPos;
  GPosition DestPos;
};
BOOST_DESCRIBE_STRUCT(NDKnockBack, (), (Attacker, ObjectId, MoveSpeed, CurrPos, DestPos))

// UNIT_KNOCKDOWN: as a knock back, with the knock-down motion.
struct NDKnockDown {
  uint64_t Attacker = 0;
  uint64_t ObjectId = 0;
  float MoveSpeed = 0;
  GPosition CurrPos;
  GPosition DestPos;
};
BOOST_DESCRIBE_STRUCT(NDKnockDown, (), (Attacker, ObjectId, MoveSpeed, CurrPos, DestPos))

// UNIT_RUSH: the rushing unit's current spell takes the rush.
struct NDRush {
  uint64_t ObjectId = 0;
  float MoveSpeed = 0;
  GPosition CurrPos;
  GPosition DestPos;
};
BOOST_DESCRIBE_STRUCT(NDRush, (), (ObjectId, MoveSpeed, CurrPos, DestPos))

// UNIT_TELEPORT: the unit stands at DestPos at once, without walking.
struct NDTeleport {
  uint64_t ObjectId = 0;
  GPosition DestPos;
};
BOOST_DESCRIBE_STRUCT(NDTeleport, (), (ObjectId, DestPos))

// UNIT_FLAGS: the character's whole new flag set.
struct NDUnitFlags {
  uint64_t ObjectId = 0;
  UnitFlags Flags{};
};
BOOST_DESCRIBE_STRUCT(NDUnitFlags, (), (ObjectId, Flags))

// UNIT_PULL: ObjectId is pulled by Attacker from CurrPos to DestPos.
struct NDPull {
  uint64_t ObjectId = 0;
  uint64_t Attacker = 0;
  float MoveSpeed = 0;
  GPosition CurrPos;
  GPosition DestPos;
};
BOOST_DESCRIBE_STRUCT(NDPull, (), (ObjectId, Attacker, MoveSpeed, CurrPos, DestPos))

// UNIT_FALLDOWN: the unit lies for DownTime milliseconds.
struct NDFallDown {
  uint64_t ObjectId = 0;
  int32_t DownTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDFallDown, (), (ObjectId, DownTime))

// UNIT_REVIVAL: a player character revives.
struct NDPlayerRevival {
  uint64_t ObjectId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPlayerRevival, (), (ObjectId))

// SPELL_CAST. CastTime is not read by the client.
struct NDSpellCast {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
  int32_t CastTime = 0;
  GPosition TargetPos;
};
BOOST_DESCRIBE_STRUCT(NDSpellCast, (), (ObjectId, SpellId, CastTime, TargetPos))

// SPELL_FIRE. AuraId not 0: the fire is the periodic action of that aura of the
// unit, not a spell of its own.
struct NDSpellFire {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
  std::vector<uint64_t> HitTargets;
  int32_t AuraId = 0;
  GPosition TargetPos;
};
BOOST_DESCRIBE_STRUCT(NDSpellFire, (), (ObjectId, SpellId, HitTargets, AuraId, TargetPos))

// SPELL_CANCEL: the spell is broken off.
struct NDSpellCancel {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
};
BOOST_DESCRIBE_STRUCT(NDSpellCancel, (), (ObjectId, SpellId))

// SPELL_DAMAGE. Applied when it arrives: through the attacker's spell in
// action when SpellId names it (the blow from its right hand), otherwise as a
// hit of no spell in progress.
struct NDDamage {
  uint64_t Attacker = 0;
  uint64_t Target = 0;
  int32_t SpellId = 0;
  float Damage = 0;
  ::HitFlags HitFlags{};
};
BOOST_DESCRIBE_STRUCT(NDDamage, (), (Attacker, Target, SpellId, Damage, HitFlags))

// SPELL_HEAL.
struct NDHeal {
  uint64_t Attacker = 0;
  int32_t SpellId = 0;
  uint64_t Victim = 0;
  int32_t Heal = 0;
};
BOOST_DESCRIBE_STRUCT(NDHeal, (), (Attacker, SpellId, Victim, Heal))

// SPELL_CHANNEL_START. Duration is the time left of the channel.
struct NDSpellChannelStart {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
  int32_t Duration = 0;
};
BOOST_DESCRIBE_STRUCT(NDSpellChannelStart, (), (ObjectId, SpellId, Duration))

// SPELL_CHANNEL_UPDATE: an update with Duration 0 ends the channel.
struct NDSpellChannelUpdate {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
  int32_t Duration = 0;
};
BOOST_DESCRIBE_STRUCT(NDSpellChannelUpdate, (), (ObjectId, SpellId, Duration))

// MOVE_TO_LOCATION (both ways) and MOVE_STRAFE. The client sends its current
// position and the point it wants to walk to, headings 0, the rest 0.
struct NDMoveTo {
  uint64_t ObjectId = 0;
  GPosition CurrentPos;
  GPosition Destination;
  MoveFlags MoveFlag{};
  ::MoveType MoveType{};
  float MoveSpeed = 0;  // speed of a strafe
};
BOOST_DESCRIBE_STRUCT(NDMoveTo, (), (ObjectId, CurrentPos, Destination, MoveFlag, MoveType, MoveSpeed))

// MOVE_STOP (both ways): where the unit stands.
struct NDMoveStop {
  uint64_t ObjectId = 0;
  GPosition Pos;
};
BOOST_DESCRIBE_STRUCT(NDMoveStop, (), (ObjectId, Pos))

// MOVE_STICK (both ways): the position at the joystick input and its direction.
struct NDStickMove {
  uint64_t ObjectId = 0;
  GPosition CurrPos;
  float DirX = 0;
  float DirY = 0;
};
BOOST_DESCRIBE_STRUCT(NDStickMove, (), (ObjectId, CurrPos, DirX, DirY))

// MOVE_AUTO (both ways): whether the character moves by itself.
struct NDMoveAuto {
  bool AutoMoving = false;
};
BOOST_DESCRIBE_STRUCT(NDMoveAuto, (), (AutoMoving))

// CREATE_OBJECT and UPDATE_OBJECT: the property bag of each object, keyed by
// object id (in JSON the id's decimal text), in the order the body gives them.
struct NDUpdateObject {
  GOrderedMap<uint64_t, GPropertyBag> Objects;
};
BOOST_DESCRIBE_STRUCT(NDUpdateObject, (), (Objects))

// REMOVE_OBJECT: the objects that leave the client's view.
struct NDRemoveObject {
  std::vector<uint64_t> Objects;
};
BOOST_DESCRIBE_STRUCT(NDRemoveObject, (), (Objects))

// DESTROY_OBJECT.
struct NDDestroyObject {
  uint64_t ObjectId = 0;
};
BOOST_DESCRIBE_STRUCT(NDDestroyObject, (), (ObjectId))

// JOIN_BATTLE_FIELD: entered through an NPC (PortalId 0) or a portal (NpcId 0).
struct NDJoinBattle {
  int32_t NpcId = 0;
  int32_t PortalId = 0;
  int32_t Difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(NDJoinBattle, (), (NpcId, PortalId, Difficulty))

// MOVE_OPEN_FIELD: the open field to move to.
struct NDMoveOpenField {
  int32_t FieldId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMoveOpenField, (), (FieldId))

// BATTLE_FIELD_MONSTER: monster table ids whose resources are loaded ahead.
struct NDBattleMonsterInfo {
  int32_t FieldId = 0;
  std::vector<int32_t> MonsterIds;
};
BOOST_DESCRIBE_STRUCT(NDBattleMonsterInfo, (), (FieldId, MonsterIds))

// One aura of a unit; a unit holds each aura id once. Duration is the time
// left in milliseconds.
struct NDAura {
  int32_t AuraId = 0;
  int32_t SpellId = 0;
  int32_t Duration = 0;
  int32_t StackCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDAura, (), (AuraId, SpellId, Duration, StackCount))

// AURA_ADD, AURA_REMOVE and AURA_ALL (which replaces the unit's auras).
struct NDAuraAll {
  uint64_t ObjectId = 0;
  std::vector<NDAura> Auras;
};
BOOST_DESCRIBE_STRUCT(NDAuraAll, (), (ObjectId, Auras))

// AURA_LINK: the aura of ObjectId links it to the listed units.
struct NDAuraLink {
  uint64_t ObjectId = 0;
  std::vector<uint64_t> Links;
  int32_t AuraId = 0;
};
BOOST_DESCRIBE_STRUCT(NDAuraLink, (), (ObjectId, Links, AuraId))

// AURA_LINK_END.
struct NDAuraLinkStop {
  uint64_t ObjectId = 0;
  int32_t AuraId = 0;
};
BOOST_DESCRIBE_STRUCT(NDAuraLinkStop, (), (ObjectId, AuraId))

// Every record of this header, for code that walks them all: X(record).
#define G_COMBAT_MESSAGE_RECORDS(X) \
  X(NDKnockBack) X(NDKnockDown) X(NDRush) X(NDTeleport) X(NDUnitFlags) X(NDPull) X(NDFallDown) X(NDPlayerRevival) \
  X(NDSpellCast) X(NDSpellFire) X(NDSpellCancel) X(NDDamage) X(NDHeal) X(NDSpellChannelStart) \
  X(NDSpellChannelUpdate) X(NDMoveTo) X(NDMoveStop) X(NDStickMove) X(NDMoveAuto) X(NDUpdateObject) \
  X(NDRemoveObject) X(NDDestroyObject) X(NDJoinBattle) X(NDMoveOpenField) X(NDBattleMonsterInfo) X(NDAura) \
  X(NDAuraAll) X(NDAuraLink) X(NDAuraLinkStop)
