#pragma once
// Turning a model shown in a window by dragging: every pixel of horizontal
// movement turns it by kDegreesPerPixel about its own vertical axis. Once a drag
// has ended and more than kReturnDelay seconds have passed (summed frame by
// frame), the model turns back to face the front by the shorter way at
// kReturnSpeed degrees per second: from a yaw above 180 to 359.99, otherwise to 0.

#include "engine/Object.h"

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GUIModelTurner {
 public:
  static constexpr float kDegreesPerPixel = -0.2f;
  static constexpr float kReturnDelay = 2.0f;
  static constexpr float kReturnSpeed = 180.0f;

  struct Return {
    float yaw = 0;
    float duration = 0;
  };
  // The way back to the front from a yaw of 0 to 360 degrees.
  static Return ReturnOf(float yaw);

  // Stops a running return of the model; `clearTimer` also forgets a drag
  // that ended before.
  void DragStart(engine::Transform* model, bool clearTimer);
  void Drag(engine::Transform* model, float deltaX);
  void DragEnd();
  // Advances the return timer; starts the return when it is due.
  void Update(engine::Transform* model, float deltaTime);
  // Starts the turn back to the front at once.
  static void DelayRotate(engine::Transform* model);

  // The drag callbacks of a window part: handled (true) only for a drag on the
  // object named `surface`; they turn `model` (which may be none).
  bool DragStartOn(engine::GameObject* go, std::string_view surface, engine::GameObject* model, bool clearTimer);
  bool DragOn(engine::GameObject* go, std::string_view surface, engine::GameObject* model, float deltaX);
  bool DragEndOn(engine::GameObject* go, std::string_view surface);

  bool IsDragEnd() const { return m_IsDragEnd; }

 private:
  bool m_IsDragEnd = false;
  float m_Elapsed = 0;
};
