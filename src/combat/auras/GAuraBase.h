#pragma once
// One aura the game server holds on a unit (a buff, a debuff, a crowd control,
// a content or blessing buff) and its presentation: a loop effect and sound
// while it lasts, a one-shot effect, sound and floating text when it starts
// (and when it is renewed, if its row asks for it), an end effect and sound,
// and the lines of its links. The server decides every aura; its duration is
// for display only, nothing here ends an aura on its own.
//
// Contract: made, started and held by the unit's GAuraCtrl, which releases it
// after End (a removal) or Destroy (a clear). Both stop its links, so no line
// outlives the aura. Effects play at the row's sockets at GetEffectScale.
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "net/protocol/records/CombatMessages.h"

class DBC_Spell_Aura;
class GAuraCtrl;
class GEffect;
class GUnit;
namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class GAuraBase {
 public:
  virtual ~GAuraBase();

  // --- virtual operations, in slot order ---
  virtual bool Create(GAuraCtrl* auraCtrl, const NDAura& serverData, const DBC_Spell_Aura* tableData);
  // Silent: the loop effect and sound go, no end presentation.
  virtual void Destroy();
  virtual void UpdateInfo(const NDAura& data);
  virtual void StartRes();
  virtual void Start();
  virtual void End();
  virtual void RecvFire(const NDSpellFire* dataFire);

  // --- plain operations ---
  void SetInfo(const NDAura& serverData);
  float GetDurationTime() const { return static_cast<float>(m_ServerData.Duration) / 1000.0f; }
  engine::DateTime GetEndTime() const;
  engine::DateTime GetUpdateTime() const { return m_UpdateTime; }
  const NDAura& GetAuraData() const { return m_ServerData; }
  const DBC_Spell_Aura* GetTable() const { return m_TableData; }
  GAuraCtrl* GetAuraCtrl() const { return m_AuraCtrl; }
  GUnit* GetOwnerObj() const;
  bool HasAuraShader() const;
  // The monster row's BuffScale on every axis for a monster, else one.
  engine::Vector3 GetEffectScale() const;
  void OnChangeVisible(bool isVisible);
  // Replaces the aura's lines by those of the links (object ids).
  void LinkStart(const std::vector<uint64_t>& links);
  void LinkStop();
  size_t LineCount() const { return m_LineEffects.size(); }

 protected:
  // The loop effect and sound go (the effect after its 2 s fade).
  void StopLoop();
  void PlayStart();
  void PlayEnd();
  void PlaySound(const std::string& name, bool keep);

  NDAura m_ServerData;
  const DBC_Spell_Aura* m_TableData = nullptr;
  GAuraCtrl* m_AuraCtrl = nullptr;
  engine::Ref<GEffect> m_EffectRes;
  engine::Ref<engine::AudioSource> m_LoopSound;
  std::vector<engine::Ref<engine::GameObject>> m_LineEffects;
  engine::DateTime m_UpdateTime;
};

// The aura type picks the class; these add nothing.
class GAuraBuff : public GAuraBase {};
class GAuraDeBuff : public GAuraBase {};

class GAuraCrowdCtrl : public GAuraBase {
 public:
  void Start() override;
  void End() override;
};

// Content and blessing buffs: loop and end presentation, no one-shot.
class GAuraContentBuff : public GAuraBase {
 public:
  void StartRes() override {}
};
