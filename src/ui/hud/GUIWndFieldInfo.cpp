/*
 * Turns world x and z into picture x and y and back, and looks up area and stage objects by index.
 * onCreate stores the square's centre and the ratio first. The conversions work from those two
 * values, so they have to come after it.
 */
#include "ui/hud/GUIWndFieldInfo.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "presentation/rendering/GMinimapArea.h"

void GUIWndFieldInfo::onCreate() {
  GUIWndBase::onCreate();
  engine::GameObject* rect = engine::GameObject::Find("Minimap");
  const GMinimapArea* area = rect ? rect->GetComponent<GMinimapArea>() : nullptr;
  if (GUtil::UGIsNull(area, "MapRectObject")) {
    GLog::LogWarning("MinimapArea is Null");
  } else {
    m_fWorldMapScale = static_cast<float>(area->m_Size);
    m_vCenterPos = rect->transform()->position();
    if (area->m_Size == 0) GLog::LogWarning("MinimapArea size is 0: the map shows no markers");
  }
  const engine::Widget* picture = GetComponent<engine::Widget>();
  // m_Size counts as half the square's side: size 100 under a picture 400 wide gives 400 / 200 = 2
  // picture units per world unit.
  const float width = picture ? static_cast<float>(picture->width()) : 0.0f;
  // Without a square the ratio stays 1 rather than dividing by zero.
  if (HasArea()) m_fRatioScale = width / (m_fWorldMapScale * 2);
}

// Subtracting from the centre and then negating gives position minus centre: at ratio 2, a point
// 10 units along x lands at 20.
engine::Vector3 GUIWndFieldInfo::ConvertMinimapPos(const engine::Vector3& vPos) const {
  const engine::Vector3 d = (m_vCenterPos - vPos) * m_fRatioScale;
  return engine::Vector3(-d.x, -d.z, 0);
}

engine::Vector3 GUIWndFieldInfo::ConvertMinimapReleatePos(const engine::Vector3& vPos,
                                                          const engine::Vector3& vReleatePos) const {
  return vReleatePos + ConvertMinimapPos(vPos);
}

// Undoes ConvertMinimapPos except for height, which is taken from the centre.
engine::Vector3 GUIWndFieldInfo::ConvertWorldPos(const engine::Vector3& vPos) const {
  return m_vCenterPos + engine::Vector3(vPos.x, 0, vPos.y) * (1.0f / m_fRatioScale);
}

engine::GameObject* GUIWndFieldInfo::GetArea(int32_t AreaIndex) const {
  const auto it = m_mapArea.find(AreaIndex);
  return it == m_mapArea.end() ? nullptr : it->second.Get();
}

engine::GameObject* GUIWndFieldInfo::GetStageObj(int32_t AreaIndex, int32_t StageIndex) const {
  // Area 3, stage 7 is key 307. Stage indices must stay under 100, or area 1, stage 105 would
  // share key 205 with area 2, stage 5.
  const auto it = m_mapStage.find(StageIndex + AreaIndex * 100);
  return it == m_mapStage.end() ? nullptr : it->second.StageObject.Get();
}

void GUIWndFieldInfo::ShowAllArea(bool bShow) {
  for (const auto& [index, area] : m_mapArea)
    if (engine::GameObject* go = area.Get()) go->SetActive(bShow);
}
