#include "handlers/WorldObjectHandlers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "combat/battle/GBattleFieldMgr.h"
#include "core/GLog.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "net/GContentErrorMessage.h"
#include "net/KavraEngine.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/social/GGuildMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMonster.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"
#include "world/players/GOtherPlayer.h"

namespace {

ObjectTypeId KindOf(uint64_t id) { return ObjectGuid(id).ObjectType(); }

// A new record of the kind with the bag copied onto it; a bag that does not
// fit the record is logged and leaves the record as it was. The record takes
// the id the message files it under, whatever the bag says.
template <class T>
std::shared_ptr<T> NewRecord(uint64_t id, const GPropertyBag& bag) {
  auto record = std::make_shared<T>();
  std::string error;
  if (!Extensions::CopyToObject(bag, *record, &error)) GLog::LogWarning("CopyToObject fail. {0}", error);
  record->ObjectId = id;
  return record;
}

template <class T>
void CopyOnto(const GPropertyBag& bag, T& record) {
  std::string error;
  if (!Extensions::CopyToObject(bag, record, &error)) GLog::LogWarning("CopyToObject fail. {0}", error);
}

// The bag's number under `key`, if it holds one.
std::optional<int64_t> BagNumber(const GPropertyBag& bag, const char* key) {
  auto it = bag.find(key);
  if (it == bag.end()) return std::nullopt;
  if (const auto* i = std::get_if<int64_t>(&it->second)) return *i;
  if (const auto* u = std::get_if<uint64_t>(&it->second))
    return *u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(*u);
  if (const auto* d = std::get_if<double>(&it->second)) {
    if (!std::isfinite(*d)) return *d > 0 ? INT64_MAX : 0;
    return static_cast<int64_t>(std::clamp(*d, -9.0e18, 9.0e18));
  }
  return std::nullopt;
}

// A unit's HP stays within 0 and its maximum (the bag's own, else the unit's;
// no upper bound while neither is known), whatever number the server sent.
void KeepHpInRange(GPropertyBag& bag, uint64_t id, const GUnitData* unit) {
  const std::optional<int64_t> hp = BagNumber(bag, "Hp");
  if (!hp) return;
  const int64_t max = BagNumber(bag, "HpMax").value_or(unit ? unit->HpMax : 0);
  const int64_t kept = std::max<int64_t>(0, max > 0 ? std::min(*hp, max) : *hp);
  const int64_t fits = std::min<int64_t>(kept, INT32_MAX);
  if (fits == *hp) return;
  GLog::LogWarning("HP {0} of {1} is kept within 0 and {2}", *hp, id, max);
  bag.find("Hp")->second = fits;
}

// The object came back from the registry: its properties follow the bag.
void Notify(GObject* object, const GPropertyBag& bag) {
  if (object) object->NotifyChangeProperty(bag);
}

void CreatePlayer(uint64_t id, const GPropertyBag& bag) {
  auto record = NewRecord<GPlayerData>(id, bag);
  GObjectMgr* objects = GObjectMgr::Get();
  if (id != GUserDataMgr::Get()->GetPlayerId()) {
    Notify(objects->CreateOtherPlayer(id, record), bag);
    return;
  }
  // The own character: the avatar is one object for the whole run.
  if (objects->Find(id)) {
    GAvatar* avatar = GAvatar::Get();
    avatar->ChangeObjectData(record);
    Notify(avatar, bag);
    return;
  }
  // Its registration under the id it had, unless a field's end took it out already.
  if (GAvatar::IsSafe() && objects->IsRegistered(GAvatar::Get()->GetObjectID()))
    objects->Remove(GAvatar::Get()->GetObjectID());
  Notify(objects->CreateAvatar(id, record), bag);
}

// The record of a registered object as its kind's type, with the bag copied
// onto it, given back to the object.
template <class T>
void UpdateRecord(GObject* object, const GPropertyBag& bag) {
  std::shared_ptr<T> record = object->GetData<T>();
  if (!record) {
    GLog::LogWarning("object data casting fail. {0}", object->GetDevName());
    return;
  }
  CopyOnto(bag, *record);
  object->UpdateData(record);
}

}  // namespace

bool Handler_CreateObject::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDUpdateObject>();
  if (!data) return false;
  bool itemCreated = false;
  for (auto& [id, bag] : data->Objects) {
    if (KindOf(id) != ObjectTypeId::Item) KeepHpInRange(bag, id, nullptr);
    switch (KindOf(id)) {
      case ObjectTypeId::Item:
        GItemMgr::Get()->CreateItem(NewRecord<GItemData>(id, bag));
        itemCreated = true;
        break;
      case ObjectTypeId::Player:
        CreatePlayer(id, bag);
        break;
      case ObjectTypeId::Monster:
        Notify(GObjectMgr::Get()->CreateMonster(id, NewRecord<GMonsterData>(id, bag)), bag);
        break;
      case ObjectTypeId::Npc:
        Notify(GObjectMgr::Get()->CreateNpc(id, NewRecord<GNpcData>(id, bag)), bag);
        break;
      case ObjectTypeId::Minion:
        Notify(GObjectMgr::Get()->CreateMinion(id, NewRecord<GMinionData>(id, bag)), bag);
        break;
      default:
        break;
    }
  }
  if (itemCreated) GItemMgr::Get()->RefreshUI();
  return true;
}

bool Handler_UpdateObject::OnHandle(KavraClient*, const KavraResponse& response) {
  if (KavraEngine* engine = KavraEngine::Current(); engine && engine->GetEndedWait() == OperationCode::GUILD_CREATE)
    Handler_GuildCreate::ShowResult(response.ReturnCode);
  auto data = response.Parsing<NDUpdateObject>();
  if (!data) return false;
  bool itemUpdated = false;
  for (auto& [id, bag] : data->Objects) {
    const ObjectTypeId kind = KindOf(id);
    if (kind == ObjectTypeId::Item) {
      GItemMgr* items = GItemMgr::Get();
      if (!items->GetData(id)) continue;
      const std::shared_ptr<GItemData> record = items->FindItem(id)->ItemData;
      items->m_OldItemCount = record->StackCount;
      CopyOnto(bag, *record);
      items->UpdateData(record);
      itemUpdated = true;
      continue;
    }
    if (kind != ObjectTypeId::Player && kind != ObjectTypeId::Monster && kind != ObjectTypeId::Npc &&
        kind != ObjectTypeId::Minion)
      continue;
    GObject* object = GObjectMgr::Get()->Find(id);
    if (!object) continue;
    const auto* unit = dynamic_cast<const GUnit*>(object);
    const std::shared_ptr<GUnitData> unitData = unit ? unit->GetUnitData() : nullptr;
    KeepHpInRange(bag, id, unitData.get());
    object->NotifyChangeProperty(bag);
    switch (kind) {
      case ObjectTypeId::Player:
        UpdateRecord<GPlayerData>(object, bag);
        if (GGuildMgr* guild = GGuildMgr::Get()) guild->RefreshUI();
        break;
      case ObjectTypeId::Monster:
        UpdateRecord<GMonsterData>(object, bag);
        break;
      case ObjectTypeId::Npc:
        UpdateRecord<GNpcData>(object, bag);
        break;
      default:
        UpdateRecord<GMinionData>(object, bag);
        break;
    }
  }
  if (itemUpdated) {
    GItemMgr::Get()->RefreshUI();
    GItemMgr::Get()->RefreshUpdateObjectUI();
  }
  return true;
}

void Handler_GuildCreate::ShowResult(int32_t returnCode) {
  if (returnCode != 0) {
    GContentErrorMessage::Get()->Show(static_cast<ErrorCode>(returnCode));
    return;
  }
  handlers::Notice(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Guild_PopUp_CreationComplete), 2.0f);
}

bool Handler_GuildCreate::OnHandle(KavraClient*, const KavraResponse& response) {
  ShowResult(response.ReturnCode);
  return true;
}

bool Handler_RemoveObject::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDRemoveObject>();
  if (!data) return false;
  bool itemRemoved = false;
  for (uint64_t id : data->Objects) {
    switch (KindOf(id)) {
      case ObjectTypeId::Item:
        GItemMgr::Get()->Remove(id);
        itemRemoved = true;
        break;
      case ObjectTypeId::Player:
      case ObjectTypeId::Monster:
      case ObjectTypeId::Npc:
      case ObjectTypeId::Minion:
        GObjectMgr::Get()->Remove(id);
        break;
      default:
        break;
    }
  }
  if (itemRemoved) GItemMgr::Get()->RefreshUI();
  return true;
}

bool Handler_DestroyObject::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDDestroyObject>();
  if (!data) return false;
  const uint64_t id = data->ObjectId;
  switch (KindOf(id)) {
    case ObjectTypeId::Minion:
      if (GMinion* minion = GObjectMgr::Get()->Find<GMinion>(id)) minion->DestroyEffectStart();
      GObjectMgr::Get()->Remove(id);
      break;
    case ObjectTypeId::Item:
      GItemMgr::Get()->Remove(id);
      GItemMgr::Get()->RefreshUI();
      break;
    case ObjectTypeId::Player:
    case ObjectTypeId::Monster:
    case ObjectTypeId::Npc:
      GObjectMgr::Get()->Remove(id);
      break;
    default:
      break;
  }
  return true;
}

bool Handler_BattleFieldMonster::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDBattleMonsterInfo>();
  if (!data) return false;
  GBattleFieldMgr::Get()->AddPreLoadMonsterList(data->MonsterIds);
  return true;
}
