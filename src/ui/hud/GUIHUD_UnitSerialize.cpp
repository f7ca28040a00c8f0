/*
 * Keeps the registry that ties object ids to unit frames. m_UIDatas holds the layout's frames by
 * kind, m_Datas the bound frames by object id, and a frame's own ObjectID mirrors its key there.
 * RegisterUI boxes the data and goes through Bind and AddUnitHUD to pick a frame and fill it;
 * OnChange calls then look the frame up by id and forward the value. The kind to bind comes from
 * m_UIType, so that has to be set before registering.
 */
#include "ui/hud/GUIHUD_UnitSerialize.h"

#include "core/GLog.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/hud/GHudValue.h"
#include "world/UIUnitType.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

bool IsActive(const GUIHUD_Unit* frame) { return frame && frame->gameObject()->activeSelf(); }

// Touches the game object only when its state really changes; a null frame is skipped.
void SetActive(GUIHUD_Unit* frame, bool active) {
  if (frame && frame->gameObject()->activeSelf() != active) frame->gameObject()->SetActive(active);
}

}  // namespace

// Party records carry a player id, not an object id. Registration, removal and
// GUIHUD_OpenUnit::Initialize all build the key here, so they agree on it.
uint64_t GUIHUD_UnitSerialize::MemberObjectId(const NDGroupMemberInfo& member) {
  return static_cast<uint64_t>(ObjectGuid(member.PlayerId, HighId::Player));
}

// --- registration and removal

void GUIHUD_UnitSerialize::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType /*type*/, bool isChange,
                                      std::function<void()> registCallBack) {
  if (!unit) return;
  // Boxed as a shared_ptr to GUnitData, the exact type a frame's any_cast has to ask for.
  Bind(unit->ObjectId, std::any(unit), isChange, std::move(registCallBack));
}

void GUIHUD_UnitSerialize::RegisterUI(const NDGroupMemberInfo* unit, UIUnitType /*type*/, bool isChange) {
  if (!unit) return;
  // The box holds a copy of the record, so the frame's Initialize casts to NDGroupMemberInfo
  // itself, not to a pointer.
  Bind(MemberObjectId(*unit), std::any(*unit), isChange, nullptr);
}

void GUIHUD_UnitSerialize::UnRegisterUI(const std::shared_ptr<GUnitData>& unit) {
  if (unit) RemoveUnit(unit->ObjectId);
}

void GUIHUD_UnitSerialize::UnRegisterUI(const NDGroupMemberInfo* unit) {
  if (unit) RemoveUnit(MemberObjectId(*unit));
}

void GUIHUD_UnitSerialize::Bind(uint64_t objectID, const std::any& data, bool isChange,
                                std::function<void()> registCallBack) {
  // Id 0 means a free frame and can't serve as a key; kind None means no frame list has been
  // chosen.
  if (objectID == 0 || m_UIType == eType::None) return;
  if (m_UIType == eType::Battle_Monster) {
    // The boss frame wins over the target frame.
    if (auto boss = m_UIDatas.find(eType::Battle_MonsterBoss); boss != m_UIDatas.end())
      for (const auto& ref : boss->second)
        if (IsActive(ref.Get())) return;
  }
  if (m_UIType == eType::Battle_MonsterBoss) {
    // An arriving boss hides the target frames that are showing.
    if (auto targets = m_UIDatas.find(eType::Battle_Monster); targets != m_UIDatas.end())
      for (const auto& ref : targets->second) {
        GUIHUD_Unit* frame = ref.Get();
        if (!IsActive(frame)) continue;
        m_Datas.erase(objectID);
        SetActive(frame, false);
      }
  }
  auto list = m_UIDatas.find(m_UIType);
  if (list == m_UIDatas.end()) {
    GLog::LogWarning("Can't Find this type in HUD. Type : {0}", m_UIType);
    return;
  }
  // Copied for the same reason as the list below: a callback that switches m_UIType must not
  // change the kind given to the remaining frames.
  const eType kind = m_UIType;
  const std::vector<engine::Ref<GUIHUD_Unit>> frames = list->second;  // a frame's Initialize may call back in
  for (const auto& ref : frames) {
    // Without isChange this finds the first free frame. With three party frames and the first
    // taken, the first is refused, the second is bound, and the third is refused because the id is
    // now in m_Datas.
    GUIHUD_Unit* frame = AddUnitHUD(objectID, ref.Get(), isChange, registCallBack);
    if (!frame) continue;
    // Initialize stores the ObjectID that marks the frame as taken, so the frame is filled before
    // it becomes visible.
    frame->Initialize(data);
    frame->SetType(kind);
    SetActive(frame, true);
  }
}

// Decides whether this frame may take the id and records the binding; null means the caller skips
// the frame. Without isChange, neither an id that is already bound nor a frame that already has a
// unit is disturbed. With it, the old binding is dropped and its frame hidden first.
GUIHUD_Unit* GUIHUD_UnitSerialize::AddUnitHUD(uint64_t id, GUIHUD_Unit* hud, bool isChange,
                                              std::function<void()> registCallBack) {
  if (!hud) return nullptr;
  hud->m_RegistOnCompleted = std::move(registCallBack);
  if (auto bound = m_Datas.find(id); bound != m_Datas.end()) {
    if (!isChange) return nullptr;
    GUIHUD_Unit* held = bound->second.Get();
    if (held) {
      m_Datas.erase(held->ObjectID());
      SetActive(held, false);
    } else {
      // The frame behind the entry no longer exists, so there is no ObjectID to read and the entry
      // goes by iterator.
      m_Datas.erase(bound);
    }
  } else if (hud->ObjectID() != 0) {
    // The id is new but the frame belongs to another unit, which loses it only when isChange is
    // set.
    if (!isChange) return nullptr;
    m_Datas.erase(hud->ObjectID());
    SetActive(hud, false);
  }
  m_Datas[id] = hud;
  return hud;
}

void GUIHUD_UnitSerialize::RemoveUnit(uint64_t objectID) {
  if (objectID == 0) return;
  auto it = m_Datas.find(objectID);
  if (it == m_Datas.end()) return;
  // Read before the erase, which invalidates the iterator.
  GUIHUD_Unit* frame = it->second.Get();
  m_Datas.erase(it);
  if (!frame) return;
  frame->Clear();
  SetActive(frame, false);
}

// --- clearing, showing, hiding

void GUIHUD_UnitSerialize::ClearUintByType(eType type) {
  // Works on the layout's list rather than on m_Datas, so unbound frames of the kind are hidden
  // too.
  auto list = m_UIDatas.find(type);
  if (list == m_UIDatas.end()) return;
  for (const auto& ref : list->second) {
    GUIHUD_Unit* frame = ref.Get();
    if (!frame) continue;
    SetActive(frame, false);
    if (frame->ObjectID() == 0) continue;
    // The entry goes before Clear, which sets ObjectID to 0 and would lose the key.
    m_Datas.erase(frame->ObjectID());
    frame->Clear();
  }
}

// One unit type can stand for a battle kind and an open-field kind; both are cleared, and a kind
// this HUD has no list for is skipped.
void GUIHUD_UnitSerialize::ClearUnitDataByType(UIUnitType type) {
  switch (type) {
    case UIUnitType::Avatar:
      ClearUintByType(eType::Battle_Avatar);
      ClearUintByType(eType::Open_Avatar);
      break;
    case UIUnitType::Party:
      ClearUintByType(eType::Battle_Party);
      ClearUintByType(eType::Open_Party);
      break;
    case UIUnitType::PlayerEnemy: ClearUintByType(eType::Battle_PlayerEnemy); break;
    case UIUnitType::Monster: ClearUintByType(eType::Battle_Monster); break;
    case UIUnitType::MonsterBoss: ClearUintByType(eType::Battle_MonsterBoss); break;
    case UIUnitType::Alliance_Npc: ClearUintByType(eType::Battle_Alliance_Npc); break;
    default: break;  // None and Alliance_Minion clear nothing
  }
}

void GUIHUD_UnitSerialize::ClearAll(eType excepttype) {
  // Walks the whole range of kinds, both ends included, leaving out the one to keep.
  for (int32_t t = static_cast<int32_t>(eType::None); t <= static_cast<int32_t>(eType::Max); ++t)
    if (static_cast<eType>(t) != excepttype) ClearUintByType(static_cast<eType>(t));
}

void GUIHUD_UnitSerialize::ClearUnitByID(uint64_t /*id*/, UIUnitType /*type*/) {}

void GUIHUD_UnitSerialize::End() {
  // Works on a copy with the map already emptied, so code run by a frame's Clear finds no bindings
  // and can't upset the loop. The frames are not hidden here.
  const auto bound = m_Datas;
  m_Datas.clear();
  for (const auto& [id, ref] : bound)
    if (GUIHUD_Unit* frame = ref.Get()) frame->Clear();
  CurHudData.Reset();
}

// Visibility is worked out again from the bindings: frames with an ObjectID are shown, free ones
// hidden.
void GUIHUD_UnitSerialize::Show() {
  for (const auto& [kind, frames] : m_UIDatas)
    for (const auto& ref : frames)
      if (GUIHUD_Unit* frame = ref.Get()) SetActive(frame, frame->ObjectID() != 0);
}

// Bindings stay in place, which lets Show bring the same frames back.
void GUIHUD_UnitSerialize::Hide() {
  for (const auto& [kind, frames] : m_UIDatas)
    for (const auto& ref : frames) SetActive(ref.Get(), false);
}

// --- queries

GUIHUD_Unit* GUIHUD_UnitSerialize::FindFirstByType(eType type) const {
  auto list = m_UIDatas.find(type);
  if (list == m_UIDatas.end() || list->second.empty()) return nullptr;
  return list->second.front().Get();
}

// Counts bound frames only, by the kind Bind gave them; a freed frame keeps its kind but has left
// m_Datas.
int32_t GUIHUD_UnitSerialize::GetTypeCount(eType type) const {
  int32_t count = 0;
  for (const auto& [id, ref] : m_Datas)
    if (const GUIHUD_Unit* frame = ref.Get(); frame && frame->Type() == type) ++count;
  return count;
}

// None stands both for an id that is not bound and for a frame that is gone.
GUIHUD_UnitSerialize::eType GUIHUD_UnitSerialize::GetUITypeFromID(uint64_t id) const {
  auto it = m_Datas.find(id);
  const GUIHUD_Unit* frame = it == m_Datas.end() ? nullptr : it->second.Get();
  return frame ? frame->Type() : eType::None;
}

// Looks up the world object, not the frame. A missing object manager and an unknown id both give
// null and log the warning.
GUnit* GUIHUD_UnitSerialize::FindUnit(uint64_t objectID) const {
  GUnit* unit = GObjectMgr::IsSafe() ? GObjectMgr::Get()->Find<GUnit>(objectID) : nullptr;
  if (!unit) GLog::LogWarning("Find Failed in ObjectMgr. ID : {0}", objectID);
  return unit;
}

// Also remembers the result in CurHudData; a miss resets it, so it never keeps the frame of an
// earlier lookup.
GUIHUD_Unit* GUIHUD_UnitSerialize::Find(uint64_t id) {
  auto it = m_Datas.find(id);
  CurHudData = it == m_Datas.end() ? engine::Ref<GUIHUD_Unit>() : it->second;
  return CurHudData.Get();
}

// --- routing

void GUIHUD_UnitSerialize::OnChangeHp(uint64_t id, const std::any& newValue, int32_t otherVal) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeHp(GHudValue::ToInt(newValue), otherVal);
}

void GUIHUD_UnitSerialize::OnChangeHpMax(uint64_t id, const std::any& newValue, int32_t otherVal) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeHpMax(GHudValue::ToInt(newValue), otherVal);
}

void GUIHUD_UnitSerialize::OnChangeMp(uint64_t id, const std::any& newValue, int32_t otherVal) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeMp(GHudValue::ToInt(newValue), otherVal);
}

void GUIHUD_UnitSerialize::OnChangeMpMax(uint64_t id, const std::any& newValue, int32_t otherVal) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeMpMax(GHudValue::ToInt(newValue), otherVal);
}

void GUIHUD_UnitSerialize::OnChangeAuras(uint64_t id, const GUIHUD_Unit::AuraList* auras) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeAuras(auras);
}

void GUIHUD_UnitSerialize::OnChangeLv(uint64_t id, int32_t newValue) {
  // False marks a later change; the open-field frames pass true while they initialize.
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeLv(newValue, false);
}

void GUIHUD_UnitSerialize::OnChangeName(uint64_t id, const std::any& newValue) {
  if (GUIHUD_Unit* f = Find(id)) {
    // The text needs a local of its own, since the frame takes a pointer; it is valid only during
    // the call.
    const std::string name = GHudValue::ToText(newValue);
    f->OnChangeName(&name);
  }
}

void GUIHUD_UnitSerialize::OnChangeLeaderIcon(uint64_t id, bool isLeader) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeLeaderIcon(isLeader);
}

void GUIHUD_UnitSerialize::OnChangeCombatPoint(uint64_t id, const std::any& newValue) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeBattlePoint(GHudValue::ToInt(newValue));
}

void GUIHUD_UnitSerialize::OnChangeSchool(uint64_t id, const std::any& newValue) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeSchool(static_cast<Type_School>(GHudValue::ToInt(newValue)));
}

void GUIHUD_UnitSerialize::OnChangePortrait(uint64_t id) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangePortrait();
}

void GUIHUD_UnitSerialize::OnChangePortrait(uint64_t id, int32_t costumeID, int32_t job) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangePortrait(costumeID, job);
}

void GUIHUD_UnitSerialize::OnChangeFrame(uint64_t id) {
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeFrame();
}

void GUIHUD_UnitSerialize::OnChangeExp(uint64_t id, const std::any& newValue) {
  // Goes through an integer first, so the frame receives whole numbers.
  if (GUIHUD_Unit* f = Find(id)) f->OnChangeExp(static_cast<float>(GHudValue::ToInt(newValue)));
}

// Carries no id because it always concerns the own avatar, so it needs the avatar to exist.
void GUIHUD_UnitSerialize::OnChangeMpRegen(const std::any& value) {
  if (!GAvatar::IsCreated()) return;
  if (GUIHUD_Unit* f = Find(GAvatar::Get()->GetObjectID())) f->OnChangeRegen(GHudValue::ToInt(value));
}
