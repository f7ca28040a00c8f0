#pragma once
// A field's picture on the field map window, with the conversions between
// world positions and picture positions. The mapped square (the scene's
// "Minimap" object) is read once, when the part is first made, and stays with
// the pooled object. Without that square (missing, or of size 0) the part has
// no conversion: HasArea() is false and the window marks nothing on it.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>

#include "engine/Math.h"
#include "ui/framework/GUIWndBase.h"

class GUIWndFieldInfo : public GUIWndBase {
 public:
  struct __stStageInfo {
    int32_t nAreaID = 0;
    int32_t nStageID = 0;
    engine::Ref<engine::GameObject> StageObject;
  };

  std::map<int32_t, engine::Ref<engine::GameObject>> m_mapArea;
  std::map<int32_t, __stStageInfo> m_mapStage;
  float m_fWorldMapScale = 0;
  float m_fRatioScale = 1;
  engine::Vector3 m_vCenterPos;

  void onCreate() override;

  engine::Vector3 ConvertMinimapPos(const engine::Vector3& vPos) const;
  engine::Vector3 ConvertMinimapReleatePos(const engine::Vector3& vPos, const engine::Vector3& vReleatePos) const;
  engine::Vector3 ConvertWorldPos(const engine::Vector3& vPos) const;
  float RatioScale() const { return m_fRatioScale; }
  bool HasArea() const { return m_fWorldMapScale > 0; }

  engine::GameObject* GetArea(int32_t AreaIndex) const;
  int32_t GetAreaCount() const { return static_cast<int32_t>(m_mapArea.size()); }
  engine::GameObject* GetStageObj(int32_t AreaIndex, int32_t StageIndex) const;
  void ShowAllArea(bool bShow);
};
