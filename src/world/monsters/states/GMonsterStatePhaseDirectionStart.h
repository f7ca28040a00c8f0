#pragma once
// PhaseDirectionStart, with the stage's completion as data: the boss
// introduction clip, whose camera signals start the camera animation and, at
// its end, call the completion; the fog reaches far meanwhile. The completion
// is called at most once per entry: by the end signal, by the state's end, or
// on the state's first step when the model lacks the clip (a completion that
// asks for the next state could not be obeyed inside the change that began
// this one).

#include <functional>
#include <memory>

struct GGameCameraModeInfo;
namespace engine {
class GameObject;
}

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStatePhaseDirectionStart : public GMonsterStateBase {
 public:
  static constexpr float m_FogAllowDistance = 1000;
  static constexpr float m_DefaultFogAloowDistance = 20;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override;
  bool CanAnimationPause() const override { return false; }
  // The camera signals of the introduction clip: the camera animation on the
  // monster from the signal's camera node, and its end.
  void AnimationCameraStart(engine::GameObject* cameraNode);
  void AnimationCameraEnd(float fadeTime);

 private:
  void Complete();

  std::function<void()> m_OnComplete;
  bool m_CompleteOnStep = false;
  std::shared_ptr<GGameCameraModeInfo> m_AnimationCameraInfo;
};
