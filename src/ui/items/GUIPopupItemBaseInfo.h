#pragma once
// The base information block of the item information popup: the job
// restriction, the reinforcement level and experience gauge, and either the
// attack or defence values compared with the piece worn in the same slot, or
// (accessories, avatar boosters, holy stones, consumables) the level and job
// limits, the holy-stone option and the stack count.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class GItem;
class GUIKavraFont;

class GUIPopupItemBaseInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> StateInfo;
  engine::Ref<GUIKavraFont> StateJobType;
  engine::Ref<GUIKavraFont> StateJobType_Red;
  engine::Ref<GUIKavraFont> ReinforceLevel;
  engine::Ref<engine::Sprite> RinforceExpGauge;
  engine::Ref<GUIKavraFont> ReinforceGaugeText;
  engine::Ref<engine::GameObject> ReinforceInfo;
  engine::Ref<engine::GameObject> AbilityInfo;
  engine::Ref<GUIKavraFont> PhysicTitle;
  engine::Ref<GUIKavraFont> PhysicValue;
  engine::Ref<GUIKavraFont> PhysicArrowValue;
  engine::Ref<GUIKavraFont> MagicTitle;
  engine::Ref<GUIKavraFont> MagicValue;
  engine::Ref<GUIKavraFont> MagicArrowValue;
  engine::Ref<GUIKavraFont> SoulTitle;
  engine::Ref<GUIKavraFont> SoulValue;
  engine::Ref<GUIKavraFont> SoulArrowValue;
  engine::Ref<engine::GameObject> StateInfoDecoForEndPosition;
  engine::Ref<engine::GameObject> LevelInfo;
  engine::Ref<GUIKavraFont> LevelLimit;
  engine::Ref<GUIKavraFont> LevelJobType;
  engine::Ref<GUIKavraFont> HolyStone;
  engine::Ref<GUIKavraFont> StackLabel;
  engine::Ref<GUIKavraFont> StackCount;
  float m_SpaceRatio = -6;
  float m_ReinforceGaugeMax = 215;
  BOOST_DESCRIBE_CLASS(GUIPopupItemBaseInfo, (),
                       (StateInfo, StateJobType, StateJobType_Red, ReinforceLevel, RinforceExpGauge,
                        ReinforceGaugeText, ReinforceInfo, AbilityInfo, PhysicTitle, PhysicValue, PhysicArrowValue,
                        MagicTitle, MagicValue, MagicArrowValue, SoulTitle, SoulValue, SoulArrowValue,
                        StateInfoDecoForEndPosition, LevelInfo, LevelLimit, LevelJobType, HolyStone, StackLabel,
                        StackCount, m_SpaceRatio, m_ReinforceGaugeMax),
                       (), ())

  // `panel` (the option area's) is not used.
  void Set(const std::shared_ptr<GItem>& item, engine::GameObject* panel = nullptr);
  void StateDefaultInfo(const GItem& item);
  void StateItemWeaponInfo(const GItem& item);
  void StateItemDefenceInfo(const GItem& item);
  void LevelItemInfo(const GItem& item, bool isETCItem);
  void SetReinforceInfo(const GItem& item);
  void SetReinforceLevel(const GItem& item);
  // The share of the next level's experience, in [0, 1].
  static float GaugeRatio(const GItem& item);
  void SetGauge(const GItem& item);
  void SetColorAndArrow(const GItem& sour, bool isAp, const GItem* dest);
  void ResetArrow();
  static void SetArrow(int sour, int dest, GUIKavraFont* label);
  void SetLvelLimit(const GItem& item);
  void SetJobLimit(const GItem& item);
  void SetHolyStone(const GItem& item);
  void SetStackCount(const GItem& item);
};
