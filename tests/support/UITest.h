#pragma once
// Fixture for the window framework: the window manager and the template pool
// made from the client's own manager templates (data/Resources/Manager) and the
// interface templates of data/Resources/UI and tests/fixtures/ui, loaded as
// built-in resources; the game camera made from its manager template, as at
// the game's start. The interface
// camera maps the 1280 x 720 screen one to one onto world units around the
// origin, as in the manager's template.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/GSeams.h"
#include "support/EngineTest.h"
#include "support/GameCamera.h"
#include "ui/framework/GUIMgr.h"

namespace testsupport {

// Copies the client's manager and interface templates (data/Resources/Manager,
// data/Resources/UI) and those of tests/fixtures/ui into the built-in resources.
void InstallInterfaceTemplates();

// The window manager as UITest makes it, for fixtures of other kinds: the
// start-up's, interface's and presentation's component types, the client's
// templates as built-in resources, the game camera and the window manager;
// null when one of them cannot be made.
GUIMgr* MakeWindowManager();

class UITest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a built-in resource (path relative to the resource root, with extension).
  void Put(const std::string& rel, const std::string& text);
  // The screen point of a world point under the interface camera.
  static engine::Vector2 ScreenOf(engine::Vector2 world) { return {world.x + 640, world.y + 360}; }
  void Tap(engine::Vector2 world);
  // Of a grid of `columns` x `rows` taps spread over the whole screen, how many
  // the interface's ray cast gives to an object in the tree of `root`.
  static int TapsReaching(const engine::GameObject* root, int columns, int rows);

  GUIMgr* mgr = nullptr;
  GameCameraView camera;
};

}  // namespace testsupport
