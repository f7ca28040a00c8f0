#pragma once
// The game camera: the one perspective camera through which the world is seen
// in the open field, in battles and in the tutorial.
//
// Contract:
// - A component singleton made from the template "Manager/GGameCameraManager"
//   (its camera, picture-effect control and post effects), kept across scene
//   loads. At creation it holds one look-at mode at the bottom of the mode
//   stack, never ended, and asks for the camera to be on with order 200.
// - After every other LateUpdate of the frame it places and turns the camera
//   from the current mode (or the running smooth move), adds the running
//   camera events' offsets, steps the background fading and the darkening,
//   and publishes the character light direction ("GLightDirection").
// - Modes start through it and return a handle (null when refused) with which
//   the caller ends that mode later (GGameCameraModeStateCtrl).
// - On or off: every setter holds at most one request with an order; the
//   lowest order decides, the newest among equal orders; with none left the
//   camera is as it was before the first request.
// - Positions answer the zero vector, rotations the identity, without camera
//   or target. Main thread only.

#include <boost/describe/class.hpp>

#include <list>
#include <memory>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "presentation/camera/GBgBlendCtrl.h"
#include "presentation/camera/GBlackModeCtrl.h"
#include "presentation/camera/GGameCameraModeInfo.h"
#include "presentation/camera/GGameCameraModeStateCtrl.h"
#include "presentation/camera/GGameCameraMoveSmooth.h"
#include "presentation/camera/WatchCameraInfo.h"

namespace engine {
class Camera;
class CameraPath;
}  // namespace engine
class DBC_Field;
class GCameraFxCtrl;
class GIGameCameraEvent;
class GObject;

class GGameCameraManager : public GSingletoneByComponent<GGameCameraManager> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "Manager/GGameCameraManager", true)
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::GameCamera;
  static constexpr int kOwnCameraOrder = 200;
  static constexpr float kLookAtSmoothTime = 1.0f;

  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<GCameraFxCtrl> m_CameraFxCtrl;
  bool m_IsTestCameraInfo = false;
  BOOST_DESCRIBE_CLASS(GGameCameraManager, (), (m_Camera, m_CameraFxCtrl, m_IsTestCameraInfo), (), ())

  engine::Vector3 m_TestLookAtCameraInfo{45, 0, 10};
  GBlackModeCtrl m_BlackModeCtrl;
  GBgBlendCtrl m_BgBlendCtrl;
  GGameCameraModeStateCtrl m_StateCtrl;
  GGameCameraMoveSmooth m_MoveSmooth;
  engine::Ref<engine::GameObject> m_Target;
  engine::Ref<GObject> m_TargetObj;
  std::list<std::shared_ptr<GIGameCameraEvent>> m_Events;
  bool m_IsUpdate = true;
  bool m_IsModeChangeStart = false;
  GGameCameraModeHandle m_FieldCameraInfo;
  bool m_HasPlacedPos = false;
  engine::Vector3 m_PlacedCameraPos;

  // -- life
  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void Create(engine::Vector3 info);
  void LateUpdate() override;

  // -- on and off
  void SetEnableCamera(bool isEnable, engine::GameObject* Setter, int Order);
  void RestoreCameraStete(engine::GameObject* Setter);
  bool IsEanbleCamera() const;
  engine::Camera* GetCamera() const { return m_Camera.Get(); }

  // -- target and positions
  void ChangeTarget(GObject* targetObj, float durationTime);
  void SetTarget(engine::GameObject* target) { m_Target.Reset(target); }
  engine::GameObject* GetTarget() const { return m_Target.Get(); }
  GObject* GetTargetObj() const { return m_TargetObj.Get(); }
  engine::Vector3 GetTargetPos() const;
  engine::Vector3 GetCameraPos() const;
  // Where the camera was last placed before the camera events' offsets: where
  // it stays while no mode is current (so a shake then does not carry it off).
  engine::Vector3 GetPlacedCameraPos() const;
  // The target object's chest, or the target position without a target object.
  engine::Vector3 GetZoomTargetPos() const;
  void GetCurrentPos(engine::Vector3& cameraPos, engine::Vector3& targetPos);
  void StartSmoothMove(const engine::Vector3& startCameraPos, const engine::Vector3& startTargetPos,
                       float durationTime);
  engine::Quaternion GetCameraRotation() const;
  float GetCameraRotationEulerY() const;
  engine::Vector3 GetLookatInfo() const { return m_StateCtrl.GetLookAtInfo(); }
  void SetFov(float fov);
  float GetFov() const;
  engine::Vector3 GetWorldPosByViewport(const engine::Vector3& targetWorldPos, const engine::Vector2& viewportPos) const;
  float GetDistanceByViewport(const engine::Vector3& targetWorldPos, const engine::Vector2& viewportPos) const;
  // Smooth moves and the look-at mode's moves run only while no camera event does.
  bool CanSmoothUpdate() const { return m_Events.empty(); }

  // -- modes
  GGameCameraModeHandle StartLookAtCamera(const engine::Vector3& min, const engine::Vector3& max,
                                          const engine::Vector3& lookatOffset, bool isUseSmoothMove);
  void EndLookAtCamera(const GGameCameraModeHandle& handle) { m_StateCtrl.ModeEnd(handle); }
  void SetFieldCameraInfo(const engine::Vector3& min, const engine::Vector3& max, float fov,
                          const engine::Vector3& offset);
  void SetFieldCameraInfo(const DBC_Field* tableField);
  GGameCameraModeHandle StartWatchingCamera(const WatchCameraInfo& info) { return m_StateCtrl.StartWatchingCamera(info); }
  void EndWatchingCamera(const GGameCameraModeHandle& handle, float fadeTime);
  GGameCameraModeHandle StartCameraPath(engine::CameraPath* path, const engine::Vector3& lookatOffset, float blendTime);
  void EndCameraPath(const GGameCameraModeHandle& handle, float blendTime);
  GGameCameraModeHandle StartLinkCamera(GObject* character) { return m_StateCtrl.StartLinkCamera(character); }
  void EndLinkCamera(const GGameCameraModeHandle& handle, float /*fadeTime*/) { m_StateCtrl.ModeEnd(handle); }
  GGameCameraModeHandle StartSkillGuide(float durationTime);
  void EndSkillGuide(const GGameCameraModeHandle& handle, float /*fadeTime*/) { m_StateCtrl.ModeEnd(handle); }
  GGameCameraModeHandle StartCameraAnimation(GObject* targetObj, engine::GameObject* targetCameraNode);
  void EndCameraAnimation(const GGameCameraModeHandle& handle);
  bool IsCameraAnimationMode() const { return m_StateCtrl.IsCameraAnimationMode(); }
  void Zoom(float zoomValue) { m_StateCtrl.Zoom(zoomValue); }
  void AddRangeCheckObject(GObject* obj) { m_StateCtrl.AddRangeCheckObject(obj); }
  void RemoveRangeCheckObject(GObject* obj) { m_StateCtrl.RemoveRangeCheckObject(obj); }
  void ClearCameraModeList();
  // Forgets the current mode (the stack stays), resets the darkening and the picture effects.
  void Reset();

  // -- camera events, darkening and picture effects
  void EventActionShake(float duration, engine::Vector3 strength, int vibrato, float randomness);
  void StartEventActionWeak(float zoomPercent, float fadeTime);
  void EndEventActionWeak(float fadeTime);
  void RemoveShakeEvent();
  void TestEventActionWeak() { StartEventActionWeak(0.2f, 0.25f); }
  void TestEventActionShake() { EventActionShake(0.15f, {0.15f, 0.15f, 0}, 40, 90); }
  void StartBlackMode(const engine::Color& fromColor, const engine::Color& toColor, float blendTime);
  void EndBlackMode();
  void StartGrayScale(float fadeTime);
  void EndGrayScale(float fadeTime);
  void StartRadialBlur(float strength, float fadeTime);
  void EndRadialBlur(float fadeTime);
  void SetDOFFx(bool useBloom);

  // -- the frame switch and game-mode changes
  void SetUpdate(bool isUpdate) { m_IsUpdate = isUpdate; }
  bool IsUpdate() const { return m_IsUpdate; }
  void OnChangeModeStart() {
    m_IsUpdate = true;
    m_IsModeChangeStart = true;
  }
  void OnChangeModeEnd() { m_IsModeChangeStart = false; }
  bool IsChangeMode() const { return m_IsModeChangeStart; }

 private:
  void UpdateLightDirection();
};
