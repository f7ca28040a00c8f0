#pragma once
// The game camera in tests: the client's manager templates as built-in
// resources and the camera manager made from its template, as at the game's
// start.

#include <cstdint>
#include <optional>

class GGameCameraManager;
namespace engine {
class GameObject;
}

namespace testsupport {

// Copies the client's manager templates (data/Resources/Manager) into the
// running engine's built-in resources.
void InstallManagerTemplates();

// The game camera manager made from its template (read from the built-in
// resources whatever the bundle setting); null when it cannot be made.
GGameCameraManager* MakeGameCamera();

// The game camera and the on/off requests made to it.
class GameCameraView {
 public:
  struct Request {
    bool enable;
    int32_t order;
  };
  // Whether the game camera is on.
  bool IsOn() const;
  // The request `setter` holds on the camera, if any.
  std::optional<Request> RequestOf(engine::GameObject* setter) const;
};

}  // namespace testsupport
