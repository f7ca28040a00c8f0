#pragma once
// The game camera's mode machine with its stack of started modes: a start
// makes its mode current and puts its handle on top; an end removes its
// handle wherever it stands and begins the top handle's mode again with that
// handle's data (its OnEnd and OnBegin run again even when it is current).
// Ending the last handle leaves its mode current; Clear and Reset of the
// manager leave no mode current.

#include <any>
#include <vector>

#include "core/GStateCtrl.h"
#include "engine/Math.h"
#include "presentation/camera/GGameCameraModeInfo.h"
#include "presentation/camera/WatchCameraInfo.h"
#include "presentation/camera/eGameCameraMode.h"

class GGameCameraModeStateBase;
class GGameCameraModeStateLookAt;

class GGameCameraModeStateCtrl : public GStateCtrl<eGameCameraMode> {
 public:
  std::vector<GGameCameraModeHandle> m_ModeStack;  // the last is the top

  // Registers the six modes, LookAt to CameraAnim, and allows every change.
  bool Init(GStateOwner owner) override;

  // Null when the machine refuses the change.
  GGameCameraModeHandle ModeStart(eGameCameraMode modeType, std::any customData, bool isNew);
  void ModeEnd(const GGameCameraModeHandle& endModeInfo);

  GGameCameraModeHandle StartLookAtCamera(const engine::Vector3& min, const engine::Vector3& max,
                                          const engine::Vector3& lookatOffset);
  GGameCameraModeHandle StartWatchingCamera(const WatchCameraInfo& info);
  GGameCameraModeHandle StartCameraPath(engine::CameraPath* path, const engine::Vector3& lookatOffset);
  GGameCameraModeHandle StartLinkCamera(GObject* target);
  GGameCameraModeHandle StartSkillGuide(const engine::Vector3& startPos, const engine::Vector3& endPos,
                                        float durationTime);
  GGameCameraModeHandle StartCameraAnimation(GObject* targetObj, engine::GameObject* targetCameraNode);

  // Forgets the current mode (no OnEnd) and empties the stack.
  void ClearCameraModeList();

  // The current mode's positions; without one, where the camera was last
  // placed (events' offsets aside) and the manager's target position.
  engine::Vector3 GetPos();
  engine::Vector3 GetTargetPos();
  GGameCameraModeStateBase* GetCurrentMode() const;
  bool IsCameraAnimationMode() const { return IsEqualState(eGameCameraMode::CameraAnim); }

  // The registered look-at mode's infos, current or not.
  engine::Vector3 GetLookAtInfo() const;
  engine::Vector3 GetLookAtInfoMin() const;
  engine::Vector3 GetLookAtInfoMax() const;
  GGameCameraModeStateLookAt* GetLookAt() const;

  void AddRangeCheckObject(GObject* obj);
  void RemoveRangeCheckObject(GObject* obj);
  void Zoom(float zoomValue);
};
