/*
 * Runs an NPC from its data model to its return or destruction. Create binds the table row and
 * sets up the state machine, the quest mark and, for some types, the trigger menu;
 * ChangeObjectData then names the object and spawns it. Spawn, despawn and movement events only
 * switch states, and Update drives the current one. Reaching the NPC leads to OnArrivedEvent or
 * EventAction, which open windows or press the menu's button.
 */
#include "world/npcs/GNpc.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUniqueKey.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "presentation/effects/GEmoticonEffectCtrl.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPrefabTool.h"
#include "world/GWorldWindows.h"
#include "world/Type_HeadupUI.h"
#include "world/npcs/GNpcTriggerMenu.h"
#include "world/objects/GObjectResProxy.h"

namespace {
// The head-up kinds of the head-up manager.
}  // namespace

GNpc::GNpc() : m_EmoticonCtrl(std::make_unique<GEmoticonEffectCtrl>()) {}
// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares them.
GNpc::~GNpc() = default;

std::shared_ptr<GNpcData> GNpc::IndexToNpcData(int32_t tableId) {
  auto data = std::make_shared<GNpcData>();
  // The fresh NewID keeps two NPCs of the same table id from sharing an object id.
  data->ObjectId = ObjectGuid::GetNpcId(GUniqueKey::Get()->NewID(), static_cast<uint32_t>(tableId)).Full;
  data->Hp = 1000;
  return data;
}

GNpc* GNpc::DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY) {
  std::shared_ptr<GNpcData> data = IndexToNpcData(tableId);
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = rotateY;
  GNpc* npc = GPrefabTool::CreateInstance<GNpc>(nullptr, "");
  if (!npc->Create(data)) {
    // A failed Create leaves a half-built instance, which is destroyed here so that the caller
    // only has to handle null.
    npc->Destroy();
    return nullptr;
  }
  // This path bypasses GNpcPool, so the allocation hook is called directly, before the data is
  // applied and the NPC spawns.
  npc->OnAllocItem();
  npc->ChangeObjectData(data);
  return npc;
}

void GNpc::Update() {
  GCharacter::Update();
  m_StateCtrl.Update();
}

std::string GNpc::GetDevName() const {
  const std::string name = gameObject() ? gameObject()->GetName() : std::string();
  return m_tableInfo ? GFormat::Format("{0}_{1}", name, m_tableInfo->DevName) : name;
}

std::string GNpc::GetName() const { return m_tableInfo ? m_tableInfo->FieldName() : std::string(); }
float GNpc::GetScale() const { return m_tableInfo ? m_tableInfo->Scale : 1.0f; }

bool GNpc::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GCharacter::Create(objectData)) return false;
  // The state machine has to be initialized before ChangeObjectData, whose Spawn call already
  // changes state.
  m_StateCtrl.Init(this);
  m_EmoticonCtrl->Init(this);
  m_tableInfo = DBC_Npc::GetById(GetTableIndex());
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Npc not find {0}", GetTableIndex());
    return false;
  }
  SetScale(m_tableInfo->Scale);
  // GetNpcType reads the table row, so this check must follow the lookup. When the menu's Create
  // fails, m_TriggerMenu stays null and the later calls skip it.
  if (GNpcTriggerMenu::IsUseTriggerMenu(GetNpcType())) {
    auto menu = std::make_unique<GNpcTriggerMenu>();
    if (menu->Create(this)) m_TriggerMenu = std::move(menu);
  }
  return true;
}

void GNpc::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GCharacter::ChangeObjectData(objectData);
  if (m_tableInfo)
    SetGameObjectName(GFormat::Format("{0}_{1}_{2}", m_tableInfo->Prefab, m_tableInfo->ID, m_ObjectGuid.Low()));
  Spawn();
}

void GNpc::Destroy() {
  RemoveHeadUpUI();
  m_EmoticonCtrl->Destory();
  // The sphere's scene object and the shown button are not released by the unique_ptr, so the
  // menu's own Destroy must run before reset, while the NPC is still intact.
  if (m_TriggerMenu) m_TriggerMenu->Destroy(this);
  m_TriggerMenu.reset();
  GCharacter::Destroy();
}

void GNpc::Spawn() {
  GCharacter::Spawn();
  m_StateCtrl.Change(eNpcState::Spawn);
}

void GNpc::Despawn() {
  GCharacter::Despawn();
  m_StateCtrl.Change(eNpcState::DeSpawn);
}

void GNpc::OnFreeItem() {
  m_EmoticonCtrl->Destory();
  GCharacter::OnFreeItem();
}

void GNpc::OnMoveStart(const engine::Vector3& /*pos*/, MoveFlags moveFlag) { m_StateCtrl.Change(eNpcState::Move, moveFlag); }
void GNpc::OnMoveStop(const engine::Vector3& /*pos*/) { m_StateCtrl.Change(eNpcState::Stand); }

float GNpc::GetDefaultMoveSpeed() const { return m_tableInfo ? m_tableInfo->RunSpeed : 0.0f; }

void GNpc::OnCreateResource() {
  GCharacter::OnCreateResource();
  // The quest state can be set before the model exists, so a mark that is not ready yet is updated
  // again now.
  if (!m_EmoticonCtrl->IsSafe()) m_EmoticonCtrl->UpdateState();
}

void GNpc::CreateHeadUpUI() {
  // An existing head-up is kept, so repeated calls do not add a second one; the model and the
  // table row must both be present.
  if (!GMainModeMgr::Get()->IsGameMode() || m_CharHeadup || !IsSafeRes() || !m_tableInfo) return;
  ShowHeadUpUI(Type_HeadupUI::NPC, m_tableInfo->NPCType);
}

Type_NPC GNpc::GetNpcType() const {
  return m_tableInfo ? static_cast<Type_NPC>(m_tableInfo->NPCType) : Type_NPC::None;
}

void GNpc::ChangeQuestState(Type_QuestStep state, bool isShow) {
  m_EmoticonCtrl->SetQuesState(isShow ? state : Type_QuestStep::None);
  GWorldWindows& windows = GWorldWindows::Get();
  // The old map entry is removed first, whether the mark is shown or hidden, so a changed step
  // replaces it instead of adding another.
  windows.RemoveNpcFromMap(GetTableIndex());
  if (isShow) windows.AddNpcToMap(MapNpcArgs{GetTableIndex(), GetPos(), state});
}

void GNpc::OnEventNpcTriggerEnter() {
  if (m_TriggerMenu) m_TriggerMenu->OnEventNpcTriggerEnter(this);
}

void GNpc::OnEventNpcTriggerExit() {
  if (m_TriggerMenu) m_TriggerMenu->OnEventNpcTriggerExit(this);
}

void GNpc::EventAction() {
  if (GNpcTriggerMenu::IsUseTriggerMenu(GetNpcType()) && m_TriggerMenu) m_TriggerMenu->TriggerAction();
}

void GNpc::OnArrivedEvent() {
  switch (GetNpcType()) {
    case Type_NPC::NPC_Quest: Quest::GQuestFrameMgr::Get()->SetDialog(this); return;
    case Type_NPC::NPC_OpenFieldMonster:
      GWorldWindows::Get().FadeStageEntry(StageEntryArgs{.npc = m_tableInfo,
                                                         .autoEntry = GAutoPlayMgr::IsRunning(),
                                                         .autoEntryWait = kAutoEntryWaitTime,
                                                         .difficulty = Type_DifficultyBattle::Normal});
      return;
    case Type_NPC::NPC_RelictBox:
    case Type_NPC::NPC_SecretShop:
    case Type_NPC::NPC_CardMaking:
    case Type_NPC::NPC_Adamantium:
      // An NPC without a button row has no menu, and arriving at it does nothing.
      if (m_TriggerMenu) m_TriggerMenu->TriggerAction();
      return;
    case Type_NPC::NPC_Environment: {
      // GetNpcType returns None without a row, so m_tableInfo is set whenever this case is
      // reached.
      const int32_t script = engine::Random::Range(0, 2) == 1 ? m_tableInfo->Event_ScriptID1 : m_tableInfo->Event_ScriptID2;
      GWorldWindows::Get().ShowNpcDialog(script);
      return;
    }
    default: return;
  }
}
