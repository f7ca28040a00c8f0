#pragma once
// One difficulty of the weekday dungeon window: the stage title, the boss
// picture, the reward item with its name, the VP cost and the enter control,
// live only for today's dungeon and an unlocked difficulty (Hard after the
// Normal field's clear, Hell after the Hard field's). Entering checks the
// day's count, then the VP (the raw cost), and opens the single-entry wait.
//
// Contract: the reward icon comes from the item icon pool once and goes back
// on Close. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIItemSlot;
class GUIKavraFont;
namespace engine {
class TextureWidget;
}  // namespace engine

enum class DungeonDifficulty : int32_t { Normal = 0, Hard = 1, Hell = 2, Max = 3 };

class GUIDailyDungeonSlot : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<GUIKavraFont> ReqVitalPointOn;
  engine::Ref<GUIKavraFont> ReqVitalPointOff;
  engine::Ref<engine::GameObject> OnButton;
  engine::Ref<engine::GameObject> OffButton;
  engine::Ref<engine::TextureWidget> BossSprite;
  BOOST_DESCRIBE_CLASS(GUIDailyDungeonSlot, (),
                       (Title, ItemName, ItemIconPos, ReqVitalPointOn, ReqVitalPointOff, OnButton, OffButton,
                        BossSprite),
                       (), ())

  engine::Ref<GUIItemSlot> ItemIcon;
  DungeonDifficulty m_Difficulty = DungeonDifficulty::Max;
  int32_t m_FieldId = 0;
  int32_t m_RequireVP = 0;

  void ResetUI();
  // Difficulty `diff` of weekday `day` (1 Monday .. 7 Sunday).
  void SetInfo(int32_t day, int32_t diff);
  void OnEntrance();
  // The single-entry wait's start: the dungeon's entry request.
  void OnEntranceEvent();
  // The reward icon back to its pool, the boss picture released.
  void Close();

 private:
  void SetVP(int32_t vp) const;
};
