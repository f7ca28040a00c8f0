#pragma once
// A non-player character of the fields: quest givers, the guardians of the
// monster fields, the keepers of shops, relic boxes, card making and
// adamantium, and environment characters with idle talk. Pooled per table id
// (GNpcPool); bound to its DBC_Npc row in Create (a missing row fails it). It
// runs its small state machine, carries a quest mark over its head, may own a
// trigger menu (types 3 to 6: a sphere around it that shows a floating button
// while the avatar is inside) and acts in its own way when the avatar reaches
// it. Main thread only.

#include <memory>
#include <string>

#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_QuestStep.h"
#include "net/protocol/GNpcData.h"
#include "world/npcs/states/GNpcStateCtrl.h"
#include "world/objects/GCharacter.h"

class DBC_Npc;
class GEmoticonEffectCtrl;
class GNpcTriggerMenu;

class GNpc : public GCharacter {
 public:
  // The stage-entry window's automatic-entry wait, seconds.
  static constexpr float kAutoEntryWaitTime = 5.0f;

  GNpc();
  ~GNpc() override;

  // A client-made model of that table id: a new local NPC id, Hp 1000.
  static std::shared_ptr<GNpcData> IndexToNpcData(int32_t tableId);
  // An NPC outside pool and registry, at pos facing rotateY; none when its
  // Create fails.
  static GNpc* DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY);

  // --- overrides ---
  void Update() override;
  std::string GetDevName() const override;
  std::string GetName() const override;
  float GetScale() const override;
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void Spawn() override;
  void Despawn() override;
  void OnFreeItem() override;
  bool IsNpc() const override { return true; }
  bool IsMove() const override { return m_StateCtrl.IsEqualState(eNpcState::Move); }
  void OnMoveStart(const engine::Vector3& pos, MoveFlags moveFlag) override;
  void OnMoveUpdate() override {}
  void OnMoveStop(const engine::Vector3& pos) override;
  float GetDefaultMoveSpeed() const override;
  void OnCreateResource() override;
  void OnArrivedEvent() override;
  void SetQuestSeqId(int32_t id) override { m_QuestSeqId = id; }
  int32_t GetQuestSeqId() const override { return m_QuestSeqId; }
  void CreateHeadUpUI() override;

  // --- the NPC's own operations ---
  std::shared_ptr<GNpcData> GetNpcData() const { return GetData<GNpcData>(); }
  const DBC_Npc* GetNpcTable() const { return m_tableInfo; }
  Type_NPC GetNpcType() const;
  GNpcStateCtrl& GetStateCtrl() const { return m_StateCtrl; }
  GNpcTriggerMenu* GetTriggerMenu() const { return m_TriggerMenu.get(); }
  GEmoticonEffectCtrl* GetEmoticonCtrl() const { return m_EmoticonCtrl.get(); }
  // The quest mark of the step (isShow false hides it) and the world map's
  // entry of this NPC.
  void ChangeQuestState(Type_QuestStep state, bool isShow);
  // The avatar's collider entered or left the trigger sphere.
  void OnEventNpcTriggerEnter();
  void OnEventNpcTriggerExit();
  // The trigger menu's action (types 3 to 6).
  void EventAction();

 private:
  mutable GNpcStateCtrl m_StateCtrl;
  std::unique_ptr<GEmoticonEffectCtrl> m_EmoticonCtrl;
  const DBC_Npc* m_tableInfo = nullptr;
  std::unique_ptr<GNpcTriggerMenu> m_TriggerMenu;
  int32_t m_QuestSeqId = 0;
};
