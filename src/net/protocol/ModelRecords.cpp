// The codec and field tables of the data models and the small shared records.

#include "net/protocol/GBCardInfo.h"
#include "net/protocol/GCardDeck.h"
#include "net/protocol/GGameObjectData.h"
#include "net/protocol/GGuildData.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GOpenFieldAreaReward.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "net/protocol/GPetData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GPosition.h"
#include "net/protocol/GQuestData.h"
#include "net/protocol/GRewardInfo.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/GStageEntryMember.h"
#include "core/codec/ProtoJsonImpl.h"
#include "net/protocol/RequestBase.h"
#include "net/protocol/SpellObjectData.h"

// Each type named here needs its full definition in scope, so its header must be included above. A
// new model class that overrides GetFieldTable() also needs a G_FIELD_TABLE line below, or the
// declared virtual has no definition and linking fails.
PROTO_JSON_RECORD(GPosition)
PROTO_JSON_RECORD(GBCardInfo)
PROTO_JSON_RECORD(RequestBase)
PROTO_JSON_RECORD(NDSessionInfo)
PROTO_JSON_RECORD(GGuildMemberInfo)
PROTO_JSON_RECORD(GGuildData)
PROTO_JSON_RECORD(GCardDeck)
PROTO_JSON_RECORD(GQuestData)
PROTO_JSON_RECORD(GRewardInfo)
PROTO_JSON_RECORD(GStageClearInfo)
PROTO_JSON_RECORD(GStageEntryMember)
PROTO_JSON_RECORD(GOpenFieldRewardInfo)
PROTO_JSON_RECORD(GOpenFieldAreaReward)

PROTO_JSON_RECORD(GObjectData)
PROTO_JSON_RECORD(GUnitData)
PROTO_JSON_RECORD(GPlayerData)
PROTO_JSON_RECORD(GMonsterData)
PROTO_JSON_RECORD(GNpcData)
PROTO_JSON_RECORD(GPetData)
PROTO_JSON_RECORD(GMinionData)
PROTO_JSON_RECORD(SpellObjectData)
PROTO_JSON_RECORD(GItemData)
PROTO_JSON_RECORD(GGameObjectData)

#define G_FIELD_TABLE(T) \
  const protojson::RecordType& T::GetFieldTable() const { return protojson::RecordTypeOf<T>(); }
G_FIELD_TABLE(GObjectData)
G_FIELD_TABLE(GUnitData)
G_FIELD_TABLE(GPlayerData)
G_FIELD_TABLE(GMonsterData)
G_FIELD_TABLE(GNpcData)
G_FIELD_TABLE(GPetData)
G_FIELD_TABLE(GMinionData)
G_FIELD_TABLE(SpellObjectData)
G_FIELD_TABLE(GItemData)
G_FIELD_TABLE(GGameObjectData)
#undef G_FIELD_TABLE

std::shared_ptr<GObjectData> GObjectData::CreateForType(ObjectTypeId type) {
  // The type normally comes from the id: high part 0xF160 has seventh byte 0x60, which
  // ObjectGuid::ObjectType() reads as Monster, so a GMonsterData is made. The result is held as
  // its base, yet the virtual GetFieldTable() still answers for the derived class, so the bag can
  // fill the derived fields.
  switch (type) {
    case ObjectTypeId::Item: return std::make_shared<GItemData>();
    case ObjectTypeId::Player: return std::make_shared<GPlayerData>();
    case ObjectTypeId::Monster: return std::make_shared<GMonsterData>();
    case ObjectTypeId::Npc: return std::make_shared<GNpcData>();
    case ObjectTypeId::Minion: return std::make_shared<GMinionData>();
    // Object, Unit, GameObject, Pet and End end here, even though a GPetData class exists, so
    // callers must test for nullptr.
    default: return nullptr;
  }
}
