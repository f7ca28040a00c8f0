/*
 * Shows one stage record on a map button and reports taps to the callback given to SetAction.
 * SetInfo stores the record and difficulty, and Score derives from them both the lit stars and
 * whether the icon group turns grey. The effect pointers double as flags: an effect is added only
 * while its pointer is empty, and RemoveFx empties it again.
 */
#include "ui/stage/adventure/GUIAdventureStageSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Npc.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void RemoveFx(std::shared_ptr<GUIFx>& fx) {
  // The manager is asked only while it still exists; the pointer is reset either way, so a null
  // pointer means no effect is held.
  if (fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(fx);
  fx.reset();
}
}  // namespace

int32_t GUIAdventureStageSlot::Score() const {
  if (!m_Data) return 0;
  switch (m_Difficulty) {
    case Type_DifficultyBattle::Normal: return m_Data->NormalScore;
    case Type_DifficultyBattle::Hard: return m_Data->HardScore;
    case Type_DifficultyBattle::Hell: return m_Data->HellScore;
    default: return 0;
  }
}

// Reads the state from the group's own widget; a missing group or widget counts as not grey.
bool GUIAdventureStageSlot::IsGray() const {
  const engine::GameObject* group = IconGroup.Get();
  const engine::Widget* w = group ? group->GetComponent<engine::Widget>() : nullptr;
  return w && w->grayscale();
}

void GUIAdventureStageSlot::RemoveGray() {
  if (engine::GameObject* group = IconGroup.Get()) GUIWidgetGrayScale::Restore(group, group);
}

void GUIAdventureStageSlot::SetInfo(const GAdventureNpcData* data, Type_DifficultyBattle diff) {
  // Undoes the grey of the previous record, since the code below only ever applies it, at score 0.
  RemoveGray();
  if (data)
    m_Data = *data;
  else
    m_Data.reset();
  gameObject()->SetActive(data != nullptr);
  if (!data) return;
  m_Difficulty = diff;
  if (const DBC_Npc* npc = DBC_Npc::GetById(data->NpcID))
    if (engine::TextureWidget* icon = NpcIcon.Get()) GUITextureUtil::SetMonsterIcon(icon, npc->Icon);
  // AreaIndex counts from zero but is shown from one: AreaIndex 2 with StageNumber 5 reads "3-5".
  if (GUIKavraFont* label = StageLabel.Get())
    label->SetText(std::to_string(data->AreaIndex + 1) + "-" + std::to_string(data->StageNumber));
  const int32_t score = Score();
  // Star k is lit while k is below the score: score 2 lights stars 0 and 1 and leaves star 2 off.
  for (size_t k = 0; k < Star.size(); ++k)
    if (engine::GameObject* star = Star[k].Get()) star->SetActive(static_cast<int32_t>(k) < score);
  if (score == 0)
    if (engine::GameObject* group = IconGroup.Get()) GUIWidgetGrayScale::Apply(group, group, true, true, kGrayOrder);
}

void GUIAdventureStageSlot::Close(bool bDelete) {
  GUIWndBase::Close(bDelete);
  if (engine::TextureWidget* icon = NpcIcon.Get()) GUITextureUtil::FreeIcon(icon);
  RemoveFx(m_NextFx);
  RemoveFx(m_ClickFx);
}

void GUIAdventureStageSlot::SlotAction() {
  if (!m_Act || !m_Data) return;
  m_Act(*m_Data, m_Difficulty);
  // Added after the callback, so an EndSelectEffect call made inside the callback does not remove
  // it. A repeated tap runs the callback again but adds no second effect.
  if (!m_ClickFx)
    m_ClickFx = GUIFxMgr::Get()->AddFx(EffectWidget.Get(), kSelectFx, false, true, GUIFxMgr::eZLayer::eMax);
}

void GUIAdventureStageSlot::SetNextEffect() {
  if (!m_NextFx) m_NextFx = GUIFxMgr::Get()->AddFx(EffectWidget.Get(), kNextFx, false, true, GUIFxMgr::eZLayer::eMax);
}

void GUIAdventureStageSlot::EndSelectEffect() { RemoveFx(m_ClickFx); }
