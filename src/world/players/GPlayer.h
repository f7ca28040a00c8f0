#pragma once
// A player character: the local avatar (GAvatar), every other player the
// server shows (GOtherPlayer) and the display-only players of lobby and
// field-move scenes. It binds the job's DBC_Player row (move speeds), runs the
// player state machine (every server event ends in a state change there),
// keeps the equipment visuals in step with the player's data, and shows the
// name plate, the chat and duel balloons, the HUD frame in combat fields,
// aura icons, the level-up effect and foot steps. Main thread only.

#include <memory>
#include <string>

#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/objects/GCharacter.h"
#include "world/players/GPlayerAnimName.h"
#include "world/players/states/GPlayerStateCtrl.h"

class DBC_Player;
class GAvatarItemBooster;
struct NDChatReponse;

class GPlayer : public GCharacter {
 public:
  static constexpr const char* kDuelBalloonText = "[결투중]";
  static constexpr const char* kLevelUpEffect = "EF_Aura_Level_Up";

  // A client-side record of a job's player: position, yaw, Hp 1000 and the
  // job row's open-field run and walk speeds (left unset, with a warning,
  // without a row).
  static std::shared_ptr<GPlayerData> JobToPlayerData(Type_Job typeJob, const engine::Vector3& pos, float rotateY);

  // --- overrides ---
  void Update() override;
  void LateUpdate() override;
  std::string GetName() const override { return GetPlayerName(); }
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void Spawn() override;
  void OnSpawn() override;
  void Despawn() override;
  void OnDespawn() override;
  void OnAllocItem() override;
  void OnFreeItem() override;
  Type_Job GetJob() const override;
  bool IsPlayer() const override { return true; }
  bool IsAlive() const override;
  void OnChangeAvatarItem(Type_AvatarEquipPosition equipSlot, const std::shared_ptr<GAvatarItemInfo>& item) override;
  void KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) override;
  void KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) override;
  void FallDown(float downTime) override;
  void OnMoveStart(const engine::Vector3& pos, MoveFlags moveFlag) override;
  void OnMoveUpdate() override;
  void OnMoveStop(const engine::Vector3& pos) override;
  bool CanMove() const override;
  float GetDefaultMoveSpeed() const override;
  void SetAnimationPause(bool isPause) override;
  void OnCreateResource() override;
  void OnSignalEvent(eEventType type, const GSEvent_Base* data) override;
  bool CanAnimationPause() const override;
  void OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue) override;
  bool CanStand() const override;
  bool CanHit() const override;
  void Dead(GObject* attacker, DamageMotionType damageMotionType) override;
  void SpellCancel(int32_t spellID) override;
  void OnSpellCast(const NDSpellCast& dataCast) override;
  void Stand() override;
  void OnSpellFire(const NDSpellFire& dataFire) override;
  void OnSpellCancel(int32_t spellID) override;
  void OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) override;
  void OnAuraAdd(int32_t auraId, int32_t spellId) override;
  void OnAuraRemove(int32_t auraId, int32_t spellId) override;
  void OnAuraReplace(int32_t auraId, int32_t spellId) override;
  void CreateHeadUpUI() override;
  void Revive() override;
  void ReactionStart(UnitFlags unitFlags) override;
  void ReactionEnd() override;
  bool IsReactionState() const override;
  void PvpChatPopup(bool isShow) override;

  // --- the player's own virtual operations ---
  // They ignore their arguments and use the player's own position.
  virtual void OnJoystickMove(const engine::Vector3& posCurrent, const engine::Vector2& dir, float moveSpeed);
  virtual void OnJoystickMoveStop(const engine::Vector3& stopPos);

  // --- plain operations ---
  std::shared_ptr<GPlayerData> GetPlayerData() const { return GetData<GPlayerData>(); }
  uint32_t GetPlayerId() const { return m_ObjectGuid.LowRaw(); }
  std::string GetPlayerName() const;
  int32_t GetPlayerLevel() const;
  GPlayerStateCtrl& GetStateCtrl() const { return m_StateCtrl; }
  const DBC_Player* GetPlayerTable() const { return m_tableInfo; }
  GAvatarItemCtrl& GetAvatarItemCtrl() { return m_AvatarItemCtrl; }
  GAvatarItemBooster* GetBoosterItem() const { return m_AvatarItemCtrl.GetBoosterItem(); }
  // Outside combat fields, with a booster id in the data.
  bool IsBoosterMode() const;
  void EmotionAction(GPlayerAnimName::eAnim typeEmotion, bool isUseCameraAni, bool isLoop);
  void EmotionAction(const std::string& animationName, bool isUseCameraAni, bool isLoop);
  // A chat line of this player in a speech balloon (nothing under the PvP flag).
  void CreateHeadUpChatBalloon(const NDChatReponse& data);
  void ChangeAuraUI();
  void ChangeBotName();
  // In the arena, a hostile player: its HUD frame carries the arena
  // opponent's name (ChangeBotName), also when its own name arrives.
  bool IsArenaOpponent() const;
  void OnUpdateName(const GBagValue& oldValue, const GBagValue& newValue) override;
  void ChangeHeadupUIColor();
  // The balloon the balloon window handed out, or null.
  engine::Component* GetChatBalloon() const { return m_ChatBalloon.Get(); }
  void OnChangeItemAvatarBody(const GBagValue& oldValue, const GBagValue& newValue);
  void OnChangeItemAvatarWeapon(const GBagValue& oldValue, const GBagValue& newValue);
  void OnChangeItemAvatarBooster(const GBagValue& oldValue, const GBagValue& newValue);

 protected:
  void ShowBalloon(const std::string& text, bool isDuel);
  void EndBalloon();
  void PlayFootStep(Type_Socket foot);

  mutable GPlayerStateCtrl m_StateCtrl;
  mutable GAvatarItemCtrl m_AvatarItemCtrl;
  const DBC_Player* m_tableInfo = nullptr;
  engine::Ref<engine::Component> m_ChatBalloon;
};
