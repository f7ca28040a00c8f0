#pragma once
// The local player's character: one per run, reached through Get (made on
// first use, kept across scene loads). It is not pooled: the object registry
// creates it with Create on every creation and gives it only OnFreeItem when
// it is removed.
//
// On top of a player it holds what only the own character has: the party, the
// destination marker of click moves, the arrival watcher of move-to requests,
// the level subscriptions, the change handlers of the account values in the
// player's property bag (they update the user data and the badges), the
// sector-visibility box on its scene object, and the input side of movement:
// joystick steering with local prediction, move-to with an arrival callback,
// the world-map move and the click move on the ground. It sends
// MOVE_TO_LOCATION and MOVE_STOP itself; the walks themselves start when the
// server answers with its own move messages. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "player/social/GPartyCtrl.h"
#include "world/avatar/GArrivalCtrl.h"
#include "world/movement/GMoveArrivalEffect.h"
#include "world/npcs/GNpcFindEffectCtrl.h"
#include "world/players/GPlayer.h"

struct GGameCameraModeInfo;

class GAvatar : public GSingletoneByPlayer<GAvatar, GPlayer> {
 public:
  using LvAction = std::function<void()>;
  static constexpr float kArrivalCallDistance = 3.0f;  // a move-to this close calls back at once
  static constexpr float kArrivalShortOf = 2.0f;       // a move-to aims this far short of its target

  // --- overrides ---
  void Update() override;
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void OnFreeItem() override;
  void OnCreateResource() override;
  // The card hand enabled again; the avatar's unit frame in a game mode.
  void OnSpawn() override;
  bool IsAvatar() const override { return true; }
  void JoyMoveStart() override;
  void JoystickMove(const engine::Vector2& move) override;
  using GPlayer::JoystickMove;
  void CheckJoystickMove(const engine::Vector2& move) override;
  void JoyMoveEnd() override;
  void EditorJoyMoveStart() override;
  void EditorJoystickMove(const engine::Vector2& move) override;
  void MoveWait(const engine::Vector3& targetPos) override;
  void StopNode() override;
  void MoveStop(const engine::Vector3& pos, bool bForce) override;
  void OnSpellCast(const NDSpellCast& dataCast) override;
  void OnSpellFire(const NDSpellFire& dataFire) override;
  void OnDead() override;
  // Hp and Mp reach the card hand; cards are usable exactly while not silenced.
  void OnUpdateHp(const GBagValue& oldValue, const GBagValue& newValue) override;
  void OnUpdateMp(const GBagValue& oldValue, const GBagValue& newValue) override;
  void OnUpdateSilenced() override;
  // Outside the tutorial field: damage and auras reach the battle chat; in the
  // open field the avatar's buffs feed the open-field buff badge.
  void OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) override;
  void OnAuraAdd(int32_t auraId, int32_t spellId) override;
  void OnAuraRemove(int32_t auraId, int32_t spellId) override;
  void OnAuraReplace(int32_t auraId, int32_t spellId) override;
  // The camera and card-hand cues of the avatar's animations; the rest go to
  // the player.
  void OnSignalEvent(eEventType type, const GSEvent_Base* data) override;
  // The result pose of a game's end.
  void GameResultAction(bool isWin);
  // The offer wall learns the level; the level-up window (a real level-up in
  // the open field, outside a guide tutorial) and the level subscriptions follow.
  void OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue) override;

  // The avatar exists and holds its data model (it never makes the avatar).
  static bool IsCreated() { return IsSafe(); }
  // What the rest of the client reads of the local player: the created
  // avatar's player data, player id and aura ids (in the aura table's order);
  // none (null, 0, no auras) while the avatar is not created.
  static const GPlayerData* FindPlayerData();
  static uint32_t FindPlayerId();
  static std::vector<int32_t> FindAuraIds();
  // The avatar's model has been applied at least once.
  bool IsResourceCreated() const { return m_bCreated; }
  bool IsWaitCreatePacket() const { return m_IsWaitCreatePacket; }
  void SetWaitCreatePacket() { m_IsWaitCreatePacket = true; }

  // --- movement entry points ---
  // Moves to a point and calls back on arrival (at once within 3 units).
  void MoveArrivedEvent(const engine::Vector3& position, GArrivalCtrl::OnArrivalCallback arrival);
  // The world-map move to a point of the map plane (x, z); the point chosen is
  // written back. False when no walkable point lies within 60 of it.
  bool MapRegionSelectMove(engine::Vector2& pos);
  void ResetArrivaled() { m_ArrivalCtrl.ResetArrived(); }
  void SetPhaseStart(bool value);
  bool GetPhaseStart() const;
  void SetForceMoveStop(bool value);
  bool IsMe(const engine::GameObject* sceneObject) const;
  // A target the avatar may pick: present, alive, not a unit flagged
  // NotSelectable, and an enemy.
  bool CanSelectedObject(const GObject* target) const;
  int32_t GetMyMemberShipGrade() const;
  // The marker pointing the way to an NPC being walked to.
  void NpcFindStart(GNpc* targetNpc) { m_NpcFindEffectCtrl.Begin(targetNpc); }
  void NpcFindEnd() { m_NpcFindEffectCtrl.End(); }
  GNpcFindEffectCtrl& GetNpcFindEffectCtrl() { return m_NpcFindEffectCtrl; }

  // --- game-mode transitions ---
  void OnModeChange();
  void OnModeEnd();

  // --- level subscriptions ---
  // Answers the subscription's key, by which StopSubscribeLv removes it.
  int StartSubscribeLv(int lv, LvAction act);
  void StopSubscribeLv(int lv, int key);
  void StopSubscribeLv(int lv);
  // Runs, once, the subscriptions of every level up to the new one.
  void RunLevelSubscriptions(int newLevel);
  size_t SubscribedLevelCount() const { return m_LvEvent.size(); }

  // --- party: forwarded to the party controller ---
  GPartyCtrl& GetPartyCtrl() { return m_PartyCtrl; }
  void PartyClear() { m_PartyCtrl.Clear(); }
  void PartyInvite(const NDGroupMemberInfo& info) { m_PartyCtrl.Invite(info); }
  void PartyEnter(std::shared_ptr<NDGroupUpdate> data) { m_PartyCtrl.EnterParty(std::move(data)); }
  void PartyAddMember(std::shared_ptr<NDGroupUpdate> data) { m_PartyCtrl.EnterParty(std::move(data)); }
  void PartyMemberRemove(uint32_t id) { m_PartyCtrl.RemoveMember(id); }
  bool IsPartyLeader(uint32_t id) const { return m_PartyCtrl.IsLeader(id); }
  void PartyLeave() { m_PartyCtrl.Destroy(); }
  void PartyDestroy() { m_PartyCtrl.Destroy(); }
  std::optional<NDGroupMemberInfo> PartyFindNewMember(const std::vector<NDGroupMemberInfo>& list) const {
    return m_PartyCtrl.FindNewMember(list);
  }
  std::optional<NDGroupMemberInfo> PartyFindRemoveMember(const std::vector<NDGroupMemberInfo>& list) const {
    return m_PartyCtrl.FindRemoveMember(list);
  }
  void PartyChangeData(const NDGroupMemberInfo& info) { m_PartyCtrl.UpdateData(info); }
  const std::shared_ptr<NDGroupUpdate>& PartyData() const { return m_PartyCtrl.GetPartyData(); }
  NDGroupMemberInfo* FindMember(uint32_t id) const { return m_PartyCtrl.FindMember(id); }
  void UpdateMember(const NDGroupMemberInfo& info) { m_PartyCtrl.UpdateMember(info); }
  void PartyUpdate(std::shared_ptr<NDGroupUpdate> data) { m_PartyCtrl.FullUpdate(std::move(data)); }
  bool IsPartyMember(uint32_t id) const { return m_PartyCtrl.IsMember(id); }
  bool HasParty() const { return m_PartyCtrl.HasParty(); }
  int32_t GetPartyCnt() const { return m_PartyCtrl.GetPartyCnt(); }

  GArrivalCtrl& GetArrivalCtrl() { return m_ArrivalCtrl; }
  GMoveArrivalEffect& GetArrivalEffect() { return m_ArrivalEffet; }

  // --- account value handlers (old and new bag values) ---
  virtual void OnChangeRegen(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeMileage(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeGold(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeCrystal(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeMedal(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeDena(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeVP(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeExp(const GBagValue& oldValue, const GBagValue& newValue);
  virtual void OnChangeCombatPoint(const GBagValue& oldValue, const GBagValue& newValue);
  void OnChangeNewMarkFlags(const GBagValue& oldValue, const GBagValue& newValue);

  static constexpr float kVisibleSectorSize[3] = {25, 10, 25};
  // The aura type of the buffs the open-field buff badge shows.
  static constexpr int32_t kOpenFieldBuffAuraType = 4;

 private:
  GPartyCtrl m_PartyCtrl;
  GMoveArrivalEffect m_ArrivalEffet;
  GArrivalCtrl m_ArrivalCtrl;
  bool m_IsWaitCreatePacket = true;
  bool m_bCreated = false;
  GNpcFindEffectCtrl m_NpcFindEffectCtrl;
  std::map<int, std::vector<std::pair<int, LvAction>>> m_LvEvent;
  int m_LvEventNextKey = 1;
  std::vector<int> m_LvEventDeleteKeys;
  std::shared_ptr<GGameCameraModeInfo> m_AnimationCameraInfo;
};
