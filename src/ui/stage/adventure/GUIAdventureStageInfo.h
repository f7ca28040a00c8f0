#pragma once
// The adventure map's stage popup: the stage NPC's face, title and name, the
// level and combat power the stage field asks for (one look when the avatar
// meets it, another when not), the field's concept, guide and guide rewards,
// and the choice: walk to the NPC (the stage is not cleared yet), fight at
// once (it is cleared), or nothing (Hard and Hell want three stars on the
// difficulty below). Missing master data is told by a message box and closes
// the popup.

#include <boost/describe/class.hpp>

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "stage/entry/GAdventureNpcData.h"
#include "ui/framework/GUIWndBase.h"

class GUIItemSlot;
class GUIKavraFont;
namespace engine {
class GameObject;
class Sprite;
class Table;
class TextureWidget;
}  // namespace engine

class GUIAdventureStageInfo : public GUIWndBase {
 public:
  static constexpr const char* kAdventureWindow = "GUIWindowAdventure";

  engine::Ref<engine::TextureWidget> Icon;
  engine::Ref<engine::Sprite> NpcAttribute;
  engine::Ref<GUIKavraFont> NpcTitle;
  engine::Ref<GUIKavraFont> NpcName;
  engine::Ref<GUIKavraFont> ReqLevel_Fit;
  engine::Ref<GUIKavraFont> ReqLevel_Hard;
  engine::Ref<GUIKavraFont> ReqCombat_Fit;
  engine::Ref<GUIKavraFont> ReqCombat_Hard;
  engine::Ref<GUIKavraFont> StageConcept;
  engine::Ref<GUIKavraFont> StageGuide;
  engine::Ref<engine::Table> RewardItemGrid;
  engine::Ref<engine::GameObject> ConfirmButton_MovoTo;
  engine::Ref<engine::GameObject> ConfirmButton_FightTo;
  engine::Ref<engine::GameObject> ConfirmButton_Nothing;
  BOOST_DESCRIBE_CLASS(GUIAdventureStageInfo, (),
                       (Icon, NpcAttribute, NpcTitle, NpcName, ReqLevel_Fit, ReqLevel_Hard, ReqCombat_Fit,
                        ReqCombat_Hard, StageConcept, StageGuide, RewardItemGrid, ConfirmButton_MovoTo,
                        ConfirmButton_FightTo, ConfirmButton_Nothing),
                       (), ())

  std::vector<engine::Ref<GUIItemSlot>> m_RewardSlots;
  std::optional<GAdventureNpcData> m_Data;
  Type_DifficultyBattle m_Diff = Type_DifficultyBattle::None;

  void onClose() override;
  void SetInfo(const GAdventureNpcData* data, Type_DifficultyBattle diff);
  void Dispose();
  void OnMoveToNpc();
  void OnBattle();

 private:
  void Refuse(const std::string& text);
};
