/*
 * In LateUpdate the current mode supplies a camera position and a target, a smooth move may
 * replace them with a blend from the former view, and the events then add their offsets. Blended
 * mode changes follow one order: read the view with GetCurrentPos, switch the mode, then start the
 * move from the view that was read. The background check and the light direction come after the
 * camera is placed because they read its transform. Gray scale and radial blur are handed to
 * GCameraFxCtrl when there is one.
 */
#include "presentation/camera/GGameCameraManager.h"

#include <algorithm>

#include "core/GGameSetting.h"
#include "core/GLog.h"
#include "engine/Camera.h"
#include "engine/render/Shader.h"
#include "masterdata/tables/DBC_Field.h"
#include "presentation/camera/GCameraFxCtrl.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraEvent_Shake.h"
#include "presentation/camera/GGameCameraEvent_Weak.h"
#include "presentation/camera/GGameCameraModeStateBase.h"
#include "presentation/camera/GGameCameraModeStateLookAt.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "startup/GMainModeMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "core/GComponentEnableChangerTemplet.h"
#include "world/objects/GObject.h"

namespace {
constexpr float kShakeInLookAt = 0.65f;
}  // namespace

// -- life

void GGameCameraManager::OnCreateInstance() {
  // The zero vector asks Create for its default info.
  Create(engine::Vector3::zero());
  SetEnableCamera(true, gameObject(), kOwnCameraOrder);
}

void GGameCameraManager::OnDestroyInstance() {
  // Withdraws the enabling made in OnCreateInstance, under the same setter.
  RestoreCameraStete(gameObject());
  // A smooth move is started with the current mode, so it is forgotten before the modes are
  // cleared.
  m_MoveSmooth.Forget();
  m_StateCtrl.Clear();
  GSingletoneByComponent::OnDestroyInstance();
}

void GGameCameraManager::Create(engine::Vector3 info) {
  if (info == engine::Vector3::zero()) info = {45, 180, 10};
  // The controllers must be set up before the look-at mode starts below, since that already reads
  // positions from m_StateCtrl.
  m_StateCtrl.Init(this);
  m_BlackModeCtrl.Init();
  m_BgBlendCtrl.Init(m_Camera.Get());
  m_TestLookAtCameraInfo = info;
  // Doubling applies to the angles as well as the distance: the default (45, 180, 10) gives a
  // maximum of (90, 360, 20).
  StartLookAtCamera(info, info * 2.0f, engine::Vector3::zero(), false);
}

// -- on and off

void GGameCameraManager::SetEnableCamera(bool isEnable, engine::GameObject* Setter, int Order) {
  engine::Camera* camera = m_Camera.Get();
  // A missing camera is logged with the same words as a missing setter, so the warning alone does
  // not tell which of the two was absent.
  if (!camera || engine::IsNullOrDestroying(Setter)) {
    GLog::LogUIWarnning("GGameCameraManager::SetEnableCamera Function is requires Setter Parameter.");
    return;
  }
  // The camera is not switched directly: the wish goes to the changer with its setter and order,
  // and RestoreCameraStete takes the same setter to undo it.
  GComponentEnableChanger::Apply<GCameraEnableChanger>(Setter, camera->gameObject(), isEnable, false, Order);
}

void GGameCameraManager::RestoreCameraStete(engine::GameObject* Setter) {
  if (engine::IsNullOrDestroying(Setter)) {
    GLog::LogUIWarnning("GGameCameraManager::RestoreCameraState Function is requires Setter Parameter.");
    return;
  }
  engine::Camera* camera = m_Camera.Get();
  if (!camera) return;
  GComponentEnableChanger::Restore<GCameraEnableChanger>(Setter, camera->gameObject());
}

bool GGameCameraManager::IsEanbleCamera() const {
  engine::Camera* camera = m_Camera.Get();
  return camera && camera->enabled();
}

// -- target and positions

void GGameCameraManager::ChangeTarget(GObject* targetObj, float durationTime) {
  if (engine::IsNullOrDestroying(targetObj)) return;
  engine::Vector3 cameraPos, targetPos;
  // The old view must be read before m_Target changes, or the move could start from the new
  // target.
  GetCurrentPos(cameraPos, targetPos);
  m_TargetObj.Reset(targetObj);
  engine::GameObject* socket = targetObj->GetSocketObj(Type_Socket::MainCameraTarget);
  if (!socket) {
    GLog::LogWarning("ChangeTarget find socket fail. {0}", Type_Socket::MainCameraTarget);
    // Without the socket the camera follows the object's own position, so m_Target is still set.
    socket = targetObj->gameObject();
  }
  m_Target.Reset(socket);
  StartSmoothMove(cameraPos, targetPos, durationTime);
}

engine::Vector3 GGameCameraManager::GetTargetPos() const {
  engine::GameObject* target = m_Target.Get();
  return target ? target->transform()->position() : engine::Vector3::zero();
}

engine::Vector3 GGameCameraManager::GetCameraPos() const {
  engine::Camera* camera = m_Camera.Get();
  return camera ? camera->transform()->position() : engine::Vector3::zero();
}

engine::Vector3 GGameCameraManager::GetPlacedCameraPos() const {
  // This position leaves out shakes and zoom pulses, which GetCameraPos includes. Before the first
  // placed frame it falls back to the camera's own position.
  return m_HasPlacedPos ? m_PlacedCameraPos : GetCameraPos();
}

engine::Vector3 GGameCameraManager::GetZoomTargetPos() const {
  GObject* target = m_TargetObj.Get();
  return target ? target->GetSocketWorldPos(Type_Socket::Chest) : GetTargetPos();
}

void GGameCameraManager::GetCurrentPos(engine::Vector3& cameraPos, engine::Vector3& targetPos) {
  // During a move the picture shows the blended view, not the mode's. Starting the next move from
  // the mode's position would make the camera jump.
  if (m_MoveSmooth.IsStart()) {
    cameraPos = m_MoveSmooth.GetCameraPos();
    targetPos = m_MoveSmooth.GetTargetPos();
  } else {
    cameraPos = m_StateCtrl.GetPos();
    targetPos = m_StateCtrl.GetTargetPos();
  }
}

void GGameCameraManager::StartSmoothMove(const engine::Vector3& startCameraPos, const engine::Vector3& startTargetPos,
                                         float durationTime) {
  // The destination is whatever mode is current now, so callers switch modes before calling this.
  m_MoveSmooth.Start(startCameraPos, startTargetPos, m_StateCtrl.GetCurrentMode(), durationTime);
}

engine::Quaternion GGameCameraManager::GetCameraRotation() const {
  engine::Camera* camera = m_Camera.Get();
  return camera ? camera->transform()->rotation() : engine::Quaternion::identity();
}

float GGameCameraManager::GetCameraRotationEulerY() const { return m_Camera ? GetLookatInfo().y : 0.0f; }

void GGameCameraManager::SetFov(float fov) {
  if (engine::Camera* camera = m_Camera.Get()) camera->fieldOfView = fov;
}

float GGameCameraManager::GetFov() const {
  engine::Camera* camera = m_Camera.Get();
  return camera ? camera->fieldOfView : 0.0f;
}

engine::Vector3 GGameCameraManager::GetWorldPosByViewport(const engine::Vector3& targetWorldPos,
                                                          const engine::Vector2& viewportPos) const {
  engine::Camera* camera = m_Camera.Get();
  if (!camera) return engine::Vector3::zero();
  // The z of a viewport point is its depth from the camera. Reusing it puts the answer on the
  // plane through the target that is parallel to the screen.
  const float depth = camera->WorldToViewportPoint(targetWorldPos).z;
  return camera->ViewportToWorldPoint({viewportPos.x, viewportPos.y, depth});
}

float GGameCameraManager::GetDistanceByViewport(const engine::Vector3& targetWorldPos,
                                                const engine::Vector2& viewportPos) const {
  // Both points lie at the same depth, so this is the sideways distance in world units between the
  // target and the chosen screen spot.
  return engine::Vector3::Distance(targetWorldPos, GetWorldPosByViewport(targetWorldPos, viewportPos));
}

// -- modes

GGameCameraModeHandle GGameCameraManager::StartLookAtCamera(const engine::Vector3& min, const engine::Vector3& max,
                                                            const engine::Vector3& lookatOffset, bool isUseSmoothMove) {
  engine::Vector3 cameraPos, targetPos;
  GetCurrentPos(cameraPos, targetPos);
  GGameCameraModeHandle handle = m_StateCtrl.StartLookAtCamera(min, max, lookatOffset);
  if (isUseSmoothMove) StartSmoothMove(cameraPos, targetPos, kLookAtSmoothTime);
  return handle;
}

void GGameCameraManager::SetFieldCameraInfo(const engine::Vector3& min, const engine::Vector3& max, float fov,
                                            const engine::Vector3& offset) {
  // One handle is kept for the field's mode. Overwriting it without ending the old mode would
  // leave that mode with no handle here to end it by.
  if (m_FieldCameraInfo) {
    EndLookAtCamera(m_FieldCameraInfo);
    m_FieldCameraInfo = nullptr;
  }
  m_FieldCameraInfo = StartLookAtCamera(min, max, offset, false);
  SetFov(fov);
}

void GGameCameraManager::SetFieldCameraInfo(const DBC_Field* tableField) {
  if (!tableField) return;
  const DBC_Field& f = *tableField;
  // An info packs angle X, angle Y and distance into x, y and z, so the table's columns must keep
  // this order.
  SetFieldCameraInfo({f.LookAtAngleXMin, f.LookAtAngleYMin, f.LookAtDistanceMin},
                     {f.LookAtAngleXMax, f.LookAtAngleYMax, f.LookAtDistanceMax}, f.LookAtFov,
                     {f.LookAtOffSetX, f.LookAtOffSetY, f.LookAtOffSetZ});
}

void GGameCameraManager::EndWatchingCamera(const GGameCameraModeHandle& handle, float fadeTime) {
  engine::Vector3 cameraPos, targetPos;
  GetCurrentPos(cameraPos, targetPos);
  m_StateCtrl.ModeEnd(handle);
  StartSmoothMove(cameraPos, targetPos, fadeTime);
}

GGameCameraModeHandle GGameCameraManager::StartCameraPath(engine::CameraPath* path, const engine::Vector3& lookatOffset,
                                                          float blendTime) {
  engine::Vector3 cameraPos, targetPos;
  GetCurrentPos(cameraPos, targetPos);
  GGameCameraModeHandle handle = m_StateCtrl.StartCameraPath(path, lookatOffset);
  StartSmoothMove(cameraPos, targetPos, blendTime);
  return handle;
}

void GGameCameraManager::EndCameraPath(const GGameCameraModeHandle& handle, float blendTime) {
  engine::Vector3 cameraPos, targetPos;
  GetCurrentPos(cameraPos, targetPos);
  m_StateCtrl.ModeEnd(handle);
  StartSmoothMove(cameraPos, targetPos, blendTime);
}

GGameCameraModeHandle GGameCameraManager::StartSkillGuide(float durationTime) {
  // The guide receives the look-at info in use now, not the minimum, together with the upper end.
  return m_StateCtrl.StartSkillGuide(m_StateCtrl.GetLookAtInfo(), m_StateCtrl.GetLookAtInfoMax(), durationTime);
}

GGameCameraModeHandle GGameCameraManager::StartCameraAnimation(GObject* targetObj, engine::GameObject* targetCameraNode) {
  GGameCameraModeHandle handle = m_StateCtrl.StartCameraAnimation(targetObj, targetCameraNode);
  // A move still running would take precedence over the mode in LateUpdate and hide the
  // animation's first frames.
  m_MoveSmooth.Stop();
  if (GMainModeMgr::IsSafe()) GMainModeMgr::Get()->OnStartCameraAnimation();
  return handle;
}

void GGameCameraManager::EndCameraAnimation(const GGameCameraModeHandle& handle) {
  m_StateCtrl.ModeEnd(handle);
  if (GMainModeMgr::IsSafe()) GMainModeMgr::Get()->OnEndCameraAnimation();
}

void GGameCameraManager::ClearCameraModeList() {
  // Events are dropped here too, whereas Reset leaves them running.
  m_Events.clear();
  m_MoveSmooth.Forget();
  m_StateCtrl.ClearCameraModeList();
}

void GGameCameraManager::Reset() {
  m_MoveSmooth.Forget();
  m_StateCtrl.Reset();
  m_BlackModeCtrl.Reset();
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->Reset();
}

// -- camera events, darkening and picture effects

void GGameCameraManager::EventActionShake(float duration, engine::Vector3 strength, int vibrato, float randomness) {
  // In look-at mode the shake grows with the distance, so that it looks alike near and far. With a
  // minimum of 10, a current distance of 15 and a strength of 1, the result is 1.5 * 0.65 = 0.975.
  if (m_StateCtrl.IsEqualState(eGameCameraMode::LookAt)) {
    const float minLength = GCameraUtil::AngleToOffset(m_StateCtrl.GetLookAtInfoMin()).magnitude();
    const float length = GCameraUtil::AngleToOffset(m_StateCtrl.GetLookAtInfo()).magnitude();
    // A minimum distance of zero skips the scaling, which would otherwise divide by zero; the
    // constant factor still applies.
    if (minLength > 0) strength = strength * (length / minLength);
    strength = strength * kShakeInLookAt;
  }
  m_Events.push_back(std::make_shared<GGameCameraEvent_Shake>(duration, strength, vibrato, randomness));
}

void GGameCameraManager::StartEventActionWeak(float zoomPercent, float fadeTime) {
  m_Events.push_back(std::make_shared<GGameCameraEvent_Weak>(zoomPercent, fadeTime));
}

void GGameCameraManager::EndEventActionWeak(float fadeTime) {
  // Ends all the zoom pulses in the list, but does not remove them: they ease back first, and
  // LateUpdate drops them once finished.
  for (auto& e : m_Events)
    if (auto* weak = dynamic_cast<GGameCameraEvent_Weak*>(e.get())) weak->End(fadeTime);
}

void GGameCameraManager::RemoveShakeEvent() {
  // Shakes vanish at once without easing out; the next frame places the camera without their
  // offset.
  m_Events.remove_if([](const auto& e) { return dynamic_cast<GGameCameraEvent_Shake*>(e.get()) != nullptr; });
}

void GGameCameraManager::StartBlackMode(const engine::Color& /*fromColor*/, const engine::Color& toColor,
                                        float blendTime) {
  // Darkening depends on the blur setting. The first colour is not used, because the fade starts
  // from the colour already reached.
  if (GGameSetting::IsUseBlur()) m_BlackModeCtrl.Start(blendTime, toColor);
}

void GGameCameraManager::EndBlackMode() {
  if (GGameSetting::IsUseBlur()) m_BlackModeCtrl.End();
}

void GGameCameraManager::StartGrayScale(float fadeTime) {
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->StartGrayScale(fadeTime);
}

void GGameCameraManager::EndGrayScale(float fadeTime) {
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->EndGrayScale(fadeTime);
}

void GGameCameraManager::StartRadialBlur(float strength, float fadeTime) {
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->StartRadialBlur(strength, fadeTime);
}

void GGameCameraManager::EndRadialBlur(float fadeTime) {
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->EndRadialBlur(fadeTime);
}

void GGameCameraManager::SetDOFFx(bool useBloom) {
  if (GCameraFxCtrl* fx = m_CameraFxCtrl.Get()) fx->SetDOFFx(useBloom);
}

// -- the frame

void GGameCameraManager::LateUpdate() {
  if (!m_IsUpdate) return;
  // The test info is pushed in before the mode's update, so a changed value shows in the same
  // frame.
  if (m_IsTestCameraInfo && m_StateCtrl.IsEqualState(eGameCameraMode::LookAt))
    if (auto* lookAt = m_StateCtrl.GetLookAt()) lookAt->ChangeInfo(m_TestLookAtCameraInfo, false);
  m_StateCtrl.Update();

  engine::Vector3 cameraPos, targetPos;
  // While an event is active the smooth move is neither stepped nor read, and the mode's own
  // position serves as the base for the offsets.
  if (m_MoveSmooth.IsStart() && m_Events.empty()) {
    m_MoveSmooth.Update();
    cameraPos = m_MoveSmooth.GetCameraPos();
    targetPos = m_MoveSmooth.GetTargetPos();
  } else {
    cameraPos = m_StateCtrl.GetPos();
    targetPos = m_StateCtrl.GetTargetPos();
  }

  engine::Camera* camera = m_Camera.Get();
  if (camera) {
    engine::Transform* t = camera->transform();
    t->SetPosition(cameraPos);
    // Stored before the event offsets are added, so that GetPlacedCameraPos answers without them.
    m_PlacedCameraPos = cameraPos;
    m_HasPlacedPos = true;
    // The rotation is set from the position without offsets. A shake therefore shifts the camera
    // without turning it toward the target again.
    t->LookAt(targetPos, engine::Vector3::up());
    if (!m_Events.empty()) {
      engine::Vector3 sum = cameraPos;
      // A copy: an event's step may reach the manager.
      auto events = m_Events;
      for (auto& e : events) {
        // Stepping comes before reading, so a new event already counts in its first frame. Offsets
        // add up: (1, 0, 0) and (0, 0.5, 0) move the camera by (1, 0.5, 0).
        e->Update();
        sum = sum + e->GetCameraOffsetPos();
      }
      t->SetPosition(sum);
      // A finished event goes after its last offset has been used. One added during the loop is
      // not in the copy and gets its first step in the next frame.
      m_Events.remove_if([](const auto& e) { return e->IsFinish(); });
    }
  }
  // Run after placement, so the ray starts from this frame's camera, event offsets included.
  m_BgBlendCtrl.Update();
  m_BlackModeCtrl.Update();
  UpdateLightDirection();
}

void GGameCameraManager::UpdateLightDirection() {
  engine::Camera* camera = m_Camera.Get();
  // The direction is global to the shaders; a disabled camera leaves the published value as it
  // stands.
  if (!camera || !camera->enabled()) return;
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  // A scene setting of another type yields null here and also leaves the last direction in force.
  auto* environment = scenes ? dynamic_cast<GEnvironmentSetting*>(scenes->GetCurrentSettting()) : nullptr;
  if (!environment) return;
  GCameraUtil::PublishLightDirection(camera->transform()->rotation(), environment->GCharacterLightDirection);
}
