#pragma once
// What the generic tasks need of parts of the client that are bound at start-up:
// the widget toolkit's alpha and colour tweens, the tweening library's
// local-position tween, the interface effect manager (GUIFxMgr.AddFx) and the
// engine's unloading of assets nothing references. A hook that is not bound
// does nothing; the tasks keep their timing either way.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

struct GTaskHooks {
  // Tweens the alpha of the object's widgets to `alpha` over `duration` (0: at once).
  std::function<void(engine::GameObject* target, float alpha, float duration)> tweenAlpha;
  // Tweens the colour of the object's widgets to `color` over `duration` (0: at once).
  std::function<void(engine::GameObject* target, const engine::Color& color, float duration)> tweenColor;
  // Tweens the transform's local position to `goal` over `duration`, without snapping.
  std::function<void(engine::Transform* target, const engine::Vector3& goal, float duration)> tweenLocalPosition;
  // Adds the interface effect `name` beside the widget in the effect panel of window layer `layer`.
  std::function<void(engine::Component* targetWidget, const std::string& name, bool renderBack, bool attach, int layer)>
      addUIFx;
  // Asks the engine to unload every asset that nothing references (does not wait).
  std::function<void()> unloadUnusedAssets;

  static GTaskHooks& Get();
};
