#pragma once
// Moves an object with a position tween and calls back once when it arrives.
// There is one callback slot for every tween: a second move before the first
// arrives replaces the callback, and the first tween to finish calls it.

#include <functional>

#include "core/GSingletoneByClass.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
}

class GUIMovementUtil : public GSingletoneByClass<GUIMovementUtil> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_2, "", true)
 public:
  std::function<void()> m_Single;

  // Tweens the object's world position to `target` over `time` seconds.
  void MoveTween(engine::GameObject* obj, const engine::Vector3& target, float time, engine::Ease ease,
                 std::function<void()> complete);
  // The same with the local position.
  void LocalMoveTween(engine::GameObject* obj, const engine::Vector3& target, float time, engine::Ease ease,
                      std::function<void()> complete);
  // Calls and clears the callback when one is set.
  void CompleteSingle();
};
