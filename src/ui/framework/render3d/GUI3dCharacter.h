#pragma once
// A character model in a window. It remembers the last looping motion asked
// for and goes back to it by itself after a one-shot motion that was played
// without an end callback of the caller (and not skipped).

#include <optional>
#include <string>

#include "ui/framework/render3d/GUI3dObject.h"
#include "world/animation/GAnimPlayInfo.h"

class GUI3dCharacter : public GUI3dObject {
 public:
  static constexpr float kMotionFadeTime = 0.3f;

  bool Create(const std::shared_ptr<GObjectData>& objectData) override;
  bool IsUI3dCharacter() const override { return true; }

  // Plays a clip by its full name; the answer of the object's animation.
  bool ChangeMotion(const std::string& animationName, bool isLoop,
                    GAnimPlayInfo::OnAnimationEnd onFuncAnimationEnd = {});
  void OnAnimationEnd(bool isSkip);
  const std::optional<GAnimPlayInfo>& LastLoopAnimInfo() const { return m_LastLoopAnimInfo; }

 protected:
  // Tells the model's shader where the model stands, for interface lighting.
  void UpdateUICharacterPos();

  std::optional<GAnimPlayInfo> m_LastLoopAnimInfo;
};
