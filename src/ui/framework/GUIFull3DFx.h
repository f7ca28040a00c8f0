#pragma once
// A full-screen 3D effect scene shown by a window: effect templates
// ("UI3dRes/" + name, from the global template pool) placed far above the game
// world at (0, 3000, 0), with their own camera or without. Owned by the window
// that shows it; End and EndScene give everything back.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class GUIFull3DFx {
 public:
  // The scene `objectPath` seen by the camera `camPath`; the game camera is
  // switched off for it (order 50) until End.
  void Start(const std::string& camPath, const std::string& objectPath);
  void End();
  // The scene `path` at FixedPos without a camera of its own; its root, or null.
  engine::GameObject* StartScene(const std::string& path);
  void EndScene();

  const engine::Vector3& FixedPos() const { return m_FixedPos; }
  void SetFixedPos(const engine::Vector3& pos) { m_FixedPos = pos; }

  std::vector<engine::Ref<engine::GameObject>> m_Objects;
  engine::Ref<engine::GameObject> m_Cam;
  engine::Ref<engine::GameObject> m_CamParEmpty;
  engine::Ref<engine::GameObject> m_ObjParEmpty;
  engine::Vector3 m_FixedPos{0, 3000, 0};

 private:
  engine::GameObject* Alloc(const std::string& path, engine::GameObject* holder);
  void FreeAll();
};
