#pragma once
// The handle of a started camera mode: its mode and its start data. Callers
// keep it to end that mode later; handles compare by identity.
//
// Start data by mode: LookAt GGameCameraLookAtData, Watching WatchCameraInfo,
// PathCamera GGameCameraPathData, LinkCamera GGameCameraLinkData, SkillGuide
// GGameCameraSkillGuideData, CameraAnim GGameCameraAnimData.

#include <any>
#include <memory>

#include "engine/Math.h"
#include "engine/Object.h"
#include "presentation/camera/eGameCameraMode.h"

namespace engine {
class CameraPath;
class GameObject;
}  // namespace engine
class GObject;

struct GGameCameraModeInfo {
  eGameCameraMode m_Mode = eGameCameraMode::None;
  std::any m_CustomData;
};
using GGameCameraModeHandle = std::shared_ptr<GGameCameraModeInfo>;

// An info of the look-at mode is (angle X, angle Y, distance).
struct GGameCameraLookAtData {
  engine::Vector3 m_Min;
  engine::Vector3 m_Max;
  engine::Vector3 m_LookatOffset;
};
struct GGameCameraPathData {
  engine::Ref<engine::CameraPath> m_Path;
  engine::Vector3 m_LookatOffset;
};
struct GGameCameraLinkData {
  engine::Ref<GObject> m_Target;
};
struct GGameCameraSkillGuideData {
  engine::Vector3 m_Start;
  engine::Vector3 m_End;
  float m_Duration = 0;
};
struct GGameCameraAnimData {
  engine::Ref<GObject> m_Target;
  engine::Ref<engine::GameObject> m_CameraNode;
};
