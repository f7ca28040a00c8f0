#pragma once
// One stage button of the adventure map: the stage NPC's icon, "area-stage"
// as its label, the star score at the shown difficulty (grey without one),
// the next-stage effect and the select effect. Tapping it hands its record
// and difficulty to the map's callback. A slot without a record stays hidden.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "stage/entry/GAdventureNpcData.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;
class GUIKavraFont;
namespace engine {
class GameObject;
class TextureWidget;
class Widget;
}  // namespace engine

class GUIAdventureStageSlot : public GUIWndBase {
 public:
  using Callback = std::function<void(const GAdventureNpcData&, Type_DifficultyBattle)>;
  static constexpr int kGrayOrder = 100;
  static constexpr const char* kNextFx = "EF_UI_HUD_LocalMap_Next";
  static constexpr const char* kSelectFx = "EF_UI_HUD_LocalMap_Select";

  engine::Ref<engine::TextureWidget> NpcIcon;
  engine::Ref<GUIKavraFont> StageLabel;
  std::vector<engine::Ref<engine::GameObject>> Star;
  engine::Ref<engine::Widget> EffectWidget;
  engine::Ref<engine::GameObject> IconGroup;
  BOOST_DESCRIBE_CLASS(GUIAdventureStageSlot, (), (NpcIcon, StageLabel, Star, EffectWidget, IconGroup), (), ())

  Callback m_Act;
  std::optional<GAdventureNpcData> m_Data;
  Type_DifficultyBattle m_Difficulty = Type_DifficultyBattle::None;
  std::shared_ptr<GUIFx> m_ClickFx;
  std::shared_ptr<GUIFx> m_NextFx;

  void SetInfo(const GAdventureNpcData* data, Type_DifficultyBattle diff);
  // Hides the slot, frees the NPC icon and removes both effects.
  void Close(bool bDelete) override;
  void SlotAction();
  void SetNextEffect();
  void EndSelectEffect();
  void RemoveGray();

  int32_t GetStageNumber() const { return m_Data ? m_Data->StageNumber : 0; }
  engine::GameObject* GetIconGroup() const { return IconGroup.Get(); }
  void SetAction(Callback act) { m_Act = std::move(act); }
  bool GetQuestStage(int32_t areaId, int32_t stageId) const {
    return m_Data && m_Data->StageId == areaId && m_Data->StageNumber == stageId;
  }
  // The star score shown: the record's score at the slot's difficulty.
  int32_t Score() const;
  bool IsGray() const;
};
