#pragma once
// A fixture with an interface on screen: an orthographic interface camera
// that maps the 1280 x 720 screen one to one onto world units around the
// origin, and an interface root (not scaled) with a panel. Helpers place boxes
// (a sprite with a touch collider) and drive touches in world coordinates.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/EngineTest.h"

namespace testsupport {

class InterfaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* camGo = engine::GameObject::Create("UI Camera");
    camGo->transform()->SetPosition({0, 0, -100});
    camera = camGo->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360;
    uiCamera = camGo->AddComponent<engine::InterfaceCamera>();
    engine::ConstructionScope scope;  // the fields are set before Awake
    root = engine::GameObject::Create("UI Root");
    auto* r = root->AddComponent<engine::InterfaceRoot>();
    r->scaleTransform = false;
    rootPanel = root->AddComponent<engine::Panel>();
  }

  // A sprite of w x h at a local position, at a depth, with a collider of its size.
  engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 pos, int w, int h,
                          int depth, bool collider = true) {
    auto* go = engine::GameObject::Create(name, parent ? parent : root->transform());
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    auto* s = go->AddComponent<engine::Sprite>();
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    if (collider) go->AddComponent<engine::WidgetCollider>()->FitTo(*s);
    return go;
  }

  static engine::Vector2 ScreenOf(engine::Vector2 world) { return {world.x + 640, world.y + 360}; }
  void Down(engine::Vector2 world, int finger = 0) {
    engine::Input::InjectTouchDown(finger, ScreenOf(world));
    Step();
  }
  void MoveTo(engine::Vector2 world, int finger = 0) {
    engine::Input::InjectTouchMove(finger, ScreenOf(world));
    Step();
  }
  void Up(engine::Vector2 world, int finger = 0) {
    engine::Input::InjectTouchUp(finger, ScreenOf(world));
    Step();
  }
  void Tap(engine::Vector2 world) {
    Down(world);
    Up(world);
  }

  engine::Camera* camera = nullptr;
  engine::InterfaceCamera* uiCamera = nullptr;
  engine::GameObject* root = nullptr;
  engine::Panel* rootPanel = nullptr;
};

// Writes every per-object event of its object to a log, as "Name.Event(value)".
class EventRecorder : public engine::Behaviour, public engine::InterfaceEventHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Put(const std::string& what) {
    if (log) log->push_back(GetName() + "." + what);
  }
  static std::string Name(engine::GameObject* go) { return go ? go->GetName() : "null"; }
  void OnClick() override { Put("Click"); }
  void OnDoubleClick() override { Put("DoubleClick"); }
  void OnHover(bool v) override { Put(std::string("Hover(") + (v ? "1" : "0") + ")"); }
  void OnPress(bool v) override { Put(std::string("Press(") + (v ? "1" : "0") + ")"); }
  void OnSelect(bool v) override { Put(std::string("Select(") + (v ? "1" : "0") + ")"); }
  void OnScroll(float d) override { Put("Scroll(" + std::to_string(static_cast<int>(d)) + ")"); }
  void OnDragStart() override { Put("DragStart"); }
  void OnDrag(engine::Vector2 d) override {
    Put("Drag(" + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)) + ")");
  }
  void OnDragOver(engine::GameObject* o) override { Put("DragOver(" + Name(o) + ")"); }
  void OnDragOut(engine::GameObject* o) override { Put("DragOut(" + Name(o) + ")"); }
  void OnDragEnd() override { Put("DragEnd"); }
  void OnDrop(engine::GameObject* o) override { Put("Drop(" + Name(o) + ")"); }
  void OnKey(engine::KeyCode k) override { Put("Key(" + std::to_string(static_cast<int>(k)) + ")"); }
  void OnTooltip(bool v) override { Put(std::string("Tooltip(") + (v ? "1" : "0") + ")"); }
};

}  // namespace testsupport
