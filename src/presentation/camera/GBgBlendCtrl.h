#pragma once
// Fades out the background pieces (GBgShader) that stand between the game
// camera and the avatar, and back in once they no longer do: every 0.1 s a ray
// along the camera's line of sight, from far behind the camera to the avatar's
// depth, collects the pieces on the layer "BgBlend_Collision".

#include <vector>

#include "core/GTimer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

class GBgBlendCtrl {
 public:
  static constexpr const char* kLayerName = "BgBlend_Collision";
  static constexpr float kCheckTime = 0.1f;
  static constexpr float kBehindCamera = 1000.0f;

  engine::Ref<engine::Camera> m_targetCamera;
  int m_LayerMask = 0;
  std::vector<engine::Ref<engine::GameObject>> m_BlendObj;  // faded now
  std::vector<engine::Ref<engine::GameObject>> m_UseObj;
  std::vector<engine::Ref<engine::GameObject>> m_UnuseObj;
  GTimer m_Timer;

  void Init(engine::Camera* camera);
  void Update();
};
