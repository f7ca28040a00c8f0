/*
 * Sends every mode start through ModeStart, which asks the state machine for the change and stacks
 * a handle that ModeEnd later takes. The start data kept in each handle is what lets a mode lower
 * in the stack begin again once those above it have ended. Positions and Zoom go to the current
 * mode, whereas look-at infos and range-check objects go to the registered look-at mode, whichever
 * mode is current. Init registers the modes, so it has to run before any start.
 */
#include "presentation/camera/GGameCameraModeStateCtrl.h"

#include <algorithm>

#include "core/GLog.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeStateCameraAnim.h"
#include "presentation/camera/GGameCameraModeStateLinkCamera.h"
#include "presentation/camera/GGameCameraModeStateLookAt.h"
#include "presentation/camera/GGameCameraModeStatePathCamera.h"
#include "presentation/camera/GGameCameraModeStateSkillGuide.h"
#include "presentation/camera/GGameCameraModeStateWatching.h"
#include "world/objects/GObject.h"

bool GGameCameraModeStateCtrl::Init(GStateOwner owner) {
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GGameCameraModeStateLookAt>(eGameCameraMode::LookAt);
  AddState<GGameCameraModeStateWatching>(eGameCameraMode::Watching);
  AddState<GGameCameraModeStatePathCamera>(eGameCameraMode::PathCamera);
  AddState<GGameCameraModeStateLinkCamera>(eGameCameraMode::LinkCamera);
  AddState<GGameCameraModeStateSkillGuide>(eGameCameraMode::SkillGuide);
  AddState<GGameCameraModeStateCameraAnim>(eGameCameraMode::CameraAnim);
  // ModeEnd relies on this: whatever mode is on top of the stack must be reachable from whatever
  // mode is current.
  AddAllow_AllToAll();
  return true;
}

// The data is copied into the handle before it is moved into Change, because ModeEnd needs the
// handle's copy to begin the mode again. The handle joins the stack only after Change accepts, so
// a refused start leaves the stack as it was. ModeEnd passes isNew as false, since its handle is
// already stacked and a second entry would have no caller to end it.
GGameCameraModeHandle GGameCameraModeStateCtrl::ModeStart(eGameCameraMode modeType, std::any customData, bool isNew) {
  auto handle = std::make_shared<GGameCameraModeInfo>();
  handle->m_Mode = modeType;
  handle->m_CustomData = customData;
  if (!Change(modeType, std::move(customData))) return nullptr;
  if (isNew) m_ModeStack.push_back(handle);
  return handle;
}

// With LookAt, Watching and PathCamera started in that order, ending Watching begins PathCamera
// again from its own data, and ending PathCamera then brings LookAt back. Beginning from stored
// data starts a mode afresh, so LookAt loses any zoom it had reached.
void GGameCameraModeStateCtrl::ModeEnd(const GGameCameraModeHandle& endModeRef) {
  // Held here: the caller may pass the stack's own entry, which the erase frees.
  const GGameCameraModeHandle endModeInfo = endModeRef;
  if (!endModeInfo) {
    GLog::LogWarning("ModeEnd fail. endModeInfo is null");
    return;
  }
  // Handles match by pointer, so two starts of one mode with equal data stay separate entries. A
  // handle no longer in the stack erases nothing, and the top mode is still begun again below.
  if (auto it = std::find(m_ModeStack.begin(), m_ModeStack.end(), endModeInfo); it != m_ModeStack.end())
    m_ModeStack.erase(it);
  // No change is asked for on this path, so the ended mode's OnEnd does not run.
  if (m_ModeStack.empty()) {
    GLog::LogWarning("ModeEnd fail. m_ModeStack empty. {0}", endModeInfo->m_Mode);
    return;
  }
  const GGameCameraModeHandle& top = m_ModeStack.back();
  if (!top) {
    GLog::LogWarning("ModeEnd fail. mode info is null. {0}", endModeInfo->m_Mode);
    return;
  }
  ModeStart(top->m_Mode, top->m_CustomData, false);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartLookAtCamera(const engine::Vector3& min,
                                                                  const engine::Vector3& max,
                                                                  const engine::Vector3& lookatOffset) {
  // The type packed here must be exactly the one the mode's OnBegin names in any_cast; any other
  // type yields a null pointer there and the data is passed over.
  return ModeStart(eGameCameraMode::LookAt, GGameCameraLookAtData{min, max, lookatOffset}, true);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartWatchingCamera(const WatchCameraInfo& info) {
  return ModeStart(eGameCameraMode::Watching, info, true);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartCameraPath(engine::CameraPath* path,
                                                                const engine::Vector3& lookatOffset) {
  return ModeStart(eGameCameraMode::PathCamera, GGameCameraPathData{engine::Ref<engine::CameraPath>(path), lookatOffset},
                   true);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartLinkCamera(GObject* target) {
  // The handle can stay stacked long after this call, so the object is kept as a Ref, which the
  // mode tests for null when it begins.
  return ModeStart(eGameCameraMode::LinkCamera, GGameCameraLinkData{engine::Ref<GObject>(target)}, true);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartSkillGuide(const engine::Vector3& startPos,
                                                                const engine::Vector3& endPos, float durationTime) {
  return ModeStart(eGameCameraMode::SkillGuide, GGameCameraSkillGuideData{startPos, endPos, durationTime}, true);
}

GGameCameraModeHandle GGameCameraModeStateCtrl::StartCameraAnimation(GObject* targetObj,
                                                                     engine::GameObject* targetCameraNode) {
  return ModeStart(eGameCameraMode::CameraAnim,
                   GGameCameraAnimData{engine::Ref<GObject>(targetObj), engine::Ref<engine::GameObject>(targetCameraNode)},
                   true);
}

// Handles that callers still hold no longer match an entry after this.
void GGameCameraModeStateCtrl::ClearCameraModeList() {
  Reset();
  m_ModeStack.clear();
}

GGameCameraModeStateBase* GGameCameraModeStateCtrl::GetCurrentMode() const {
  return GStateCtrl::GetCurrentState<GGameCameraModeStateBase>();
}

engine::Vector3 GGameCameraModeStateCtrl::GetPos() {
  if (GGameCameraModeStateBase* mode = GetCurrentMode()) return mode->GetCameraPos();
  GGameCameraManager* mgr = GetOwner<GGameCameraManager>();
  // Reading back the shaken position would add the offsets up: a steady 0.1 would carry the camera
  // to 0.1, 0.2, 0.3 over three frames.
  return mgr ? mgr->GetPlacedCameraPos() : engine::Vector3::zero();
}

engine::Vector3 GGameCameraModeStateCtrl::GetTargetPos() {
  if (GGameCameraModeStateBase* mode = GetCurrentMode()) return mode->GetTargetPos();
  GGameCameraManager* mgr = GetOwner<GGameCameraManager>();
  return mgr ? mgr->GetTargetPos() : engine::Vector3::zero();
}

// Looked up by key rather than as the current mode, so its infos and range-check list can be used
// while another mode runs.
GGameCameraModeStateLookAt* GGameCameraModeStateCtrl::GetLookAt() const {
  return Find<GGameCameraModeStateLookAt>(eGameCameraMode::LookAt);
}

engine::Vector3 GGameCameraModeStateCtrl::GetLookAtInfo() const {
  GGameCameraModeStateLookAt* lookAt = GetLookAt();
  return lookAt ? lookAt->m_CurrentInfo : engine::Vector3::zero();
}

engine::Vector3 GGameCameraModeStateCtrl::GetLookAtInfoMin() const {
  GGameCameraModeStateLookAt* lookAt = GetLookAt();
  return lookAt ? lookAt->m_InfoMin : engine::Vector3::zero();
}

engine::Vector3 GGameCameraModeStateCtrl::GetLookAtInfoMax() const {
  GGameCameraModeStateLookAt* lookAt = GetLookAt();
  return lookAt ? lookAt->m_InfoMax : engine::Vector3::zero();
}

void GGameCameraModeStateCtrl::AddRangeCheckObject(GObject* obj) {
  if (GGameCameraModeStateLookAt* lookAt = GetLookAt()) lookAt->m_SeemsCtrl.AddRangeCheckObject(obj);
}

void GGameCameraModeStateCtrl::RemoveRangeCheckObject(GObject* obj) {
  if (GGameCameraModeStateLookAt* lookAt = GetLookAt()) lookAt->m_SeemsCtrl.RemoveRangeCheckObject(obj);
}

void GGameCameraModeStateCtrl::Zoom(float zoomValue) {
  if (GGameCameraModeStateBase* mode = GetCurrentMode()) mode->Zoom(zoomValue);
}
