#pragma once
// A monster in the world: enemies of the battle fields, bosses with their
// introduction, escorted and defended allies, destructible objects and
// environment pieces. Pooled per table id (GMonsterPool); bound to its
// DBC_Monster row in Create (a missing row fails it), it chooses its HUD frame
// and head-up widget and turns every server event into a change of its state
// machine, which plays the clips. Elite, boss and raid monsters also drive the
// battle guide's cast telegraphs. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "masterdata/types/Type_Monster.h"
#include "net/protocol/GMonsterData.h"
#include "world/monsters/GMonsterAnimName.h"
#include "world/monsters/states/GMonsterStateCtrl.h"
#include "world/objects/GCharacter.h"

class DBC_Monster;

class GMonster : public GCharacter {
 public:
  // A client-made model of that table id: a new local monster id, Hp 1000.
  static std::shared_ptr<GMonsterData> IndexToMonsterData(int32_t tableId);
  // A monster outside pool and registry, at pos facing rotateY; none when its
  // Create fails.
  static GMonster* DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY);

  // --- overrides ---
  void Update() override;
  std::string GetName() const override;
  float GetScale() const override;
  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override;
  void Spawn() override;
  void OnSpawn() override;
  void Despawn() override;
  bool IsMonster() const override { return true; }
  bool IsAlive() const override;
  bool IsMove() const override;
  void KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) override;
  void KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) override;
  void FallDown(float downTime) override;
  void OnMoveStart(const engine::Vector3& pos, MoveFlags moveFlag) override;
  void OnMoveUpdate() override;
  void OnMoveStop(const engine::Vector3& pos) override;
  bool CanMove() const override;
  float GetDefaultMoveSpeed() const override;
  void OnSignalEvent(eEventType type, const GSEvent_Base* data) override;
  bool CanAnimationPause() const override;
  bool CanStand() const override;
  bool CanHit() const override;
  void Dead(GObject* attacker, DamageMotionType damageMotionType) override;
  void SpellCast(const NDSpellCast& dataCast) override;
  void SpellFire(const NDSpellFire& dataFire) override;
  void SpellChannelStart(const NDSpellChannelStart& data) override;
  void SpellChannelUpdate(const NDSpellChannelUpdate& data) override;
  void SpellCancel(int32_t spellID) override;
  void OnSpellCast(const NDSpellCast& dataCast) override;
  void Stand() override;
  void OnSpellFire(const NDSpellFire& dataFire) override;
  void OnSpellEnd(int32_t spellID) override;
  void OnSpellCancel(int32_t spellID) override;
  void OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) override;
  bool IsUseHeadUpUI() const override;
  void CreateHeadUpUI() override;
  void ReactionStart(UnitFlags unitFlags) override;
  void ReactionUpdate(UnitFlags unitFlags) override;
  void ReactionEnd() override;
  bool IsReactionState() const override;

  // --- the monster's own operations ---
  std::shared_ptr<GMonsterData> GetMonsterData() const { return GetData<GMonsterData>(); }
  const DBC_Monster* GetMonsterTable() const { return m_tableInfo; }
  Type_Monster GetMonsterType() const;
  int32_t GetSchool() const;
  // 1 / the row's Scale: larger monsters step more slowly.
  float GetMoveAnimSpeedRate() const;
  bool IsBoss() const;
  bool IsBattleGuideMonster() const;
  bool IsShowSpellCastingText() const { return IsBattleGuideMonster(); }
  GMonsterStateCtrl& GetStateCtrl() const { return m_StateCtrl; }
  // Chooses the HUD unit frame by the field's mission type and registers it.
  void RegistHUD();
  // The boss introduction; the completion is called once it is over (nothing
  // without a completion).
  void PhaseDirectionStart(std::function<void()> onComplete);
  void PhaseDirectionEnd();
  void EmotionAction(GMonsterAnimName::eAnim typeEmotion, bool isUseCameraAni, bool isLoop);
  void EmotionAction(const std::string& animationName, bool isUseCameraAni, bool isLoop);

 private:
  // The state machine's answers depend on its current state, not on the
  // monster's constness.
  mutable GMonsterStateCtrl m_StateCtrl;
  const DBC_Monster* m_tableInfo = nullptr;
};
