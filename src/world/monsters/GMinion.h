#pragma once
// A short-lived object a spell puts on the field (a totem, a trap, an area):
// a unit without a character rig, pooled per table id (GMinionPool), whose
// look its DBC_Spell_Minion row gives: a model, a start effect played once at
// its appearance, a loop effect and a loop sound while it exists, and an end
// effect when the server destroys it. The effects are scaled by the model's
// (VectorX, VectorY, VectorZ). Main thread only.

#include <memory>

#include "engine/Object.h"
#include "net/protocol/GMinionData.h"
#include "world/objects/GUnit.h"

class DBC_Spell_Minion;
class GEffect;
namespace engine {
class AudioSource;
}

class GMinion : public GUnit {
 public:
  // How long the loop effect fades out after the minion leaves.
  static constexpr float kLoopRemoveDelay = 2.0f;

  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) override;
  void Destroy() override { GUnit::Destroy(); }
  void OnSpawn() override;
  void OnDespawn() override;
  bool IsMinion() const override { return true; }
  float GetDefaultMoveSpeed() const override { return 1; }

  // The end effect, just before the server's destruction removes the minion.
  void DestroyEffectStart();
  std::shared_ptr<GMinionData> GetMinionData() const { return GetData<GMinionData>(); }
  const DBC_Spell_Minion* GetTable() const { return m_TableInfo; }
  GEffect* GetLoopEffect() const { return m_Effect.Get(); }
  engine::AudioSource* GetLoopSound() const { return m_EffectSound.Get(); }

 private:
  engine::Vector3 EffectScale() const;

  const DBC_Spell_Minion* m_TableInfo = nullptr;
  engine::Ref<GEffect> m_Effect;
  engine::Ref<engine::AudioSource> m_EffectSound;
};
