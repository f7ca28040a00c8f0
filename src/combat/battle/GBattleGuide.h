#pragma once
// The telegraphs of monsters' spells: while a telegraphing monster casts or
// channels, a ground marking of the spell's area (circle, semicircle, square
// or rush path, sized from the spell row) follows it, and its inner part
// grows over the cast time. One telegraph per caster: a new cast replaces
// the old one at once.
//
// Contract: telegraphs are made as children of the guide's scene object and
// destroyed, not pooled. A target circle is placed once, at the cast's target
// point, or at the caster when the start carries no point (a channel start).
// Missing records and spell rows are warnings. Main thread only.

#include <cstdint>
#include <map>
#include <optional>

#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DBC_Spell;
class GObject;
struct NDSpellCast;
struct NDSpellChannelStart;
namespace engine {
class GameObject;
}

class GBattleGuide : public GSingletoneByComponent<GBattleGuide> {
 public:
  static constexpr const char* cir = "EF_Battle_Guide_Circle";
  static constexpr const char* halfcir = "EF_Battle_Guide_Semicircle";
  static constexpr const char* squa = "EF_Battle_Guide_Square";
  static constexpr const char* rush = "EF_Battle_Guide_Move";

  // The telegraph of each caster by object id; none while one is being made.
  std::map<uint64_t, engine::Ref<engine::GameObject>> m_Guide;

  void CastBegin(const NDSpellCast* castData, GObject* caster);
  void ChannelBegin(const NDSpellChannelStart* channelData, GObject* caster);
  void End(uint64_t objectId, int32_t spellId);
  void DisposeAll();
  bool CheckObject(uint64_t objectId) const { return m_Guide.count(objectId) != 0; }
  static const DBC_Spell* GetSpellData(int32_t spellId);

  void RegisterEffect(uint64_t objectId, int32_t spellId, GObject* caster,
                      const std::optional<engine::Vector3>& targetPos);
  void BeginEffect(uint64_t objectId, int32_t spellId, GObject* caster,
                   const std::optional<engine::Vector3>& targetPos);
  void EndEffect(uint64_t objectId);
  void SetTimerCastEffect(engine::GameObject* effect, float castingTime, int32_t spellGuide, GObject* caster);
};

// A ring of a radius around the avatar; Off removes it (the next use makes it again).
class GBattleRadiusChecker : public GSingletoneByComponent<GBattleRadiusChecker> {
 public:
  static constexpr float kTweenTime = 0.5f;

  void On(float radius);
  void Off();
  void Update() override;
  bool IsGrowing() const;

 private:
  engine::Ref<engine::Behaviour> m_Tweener;
};
