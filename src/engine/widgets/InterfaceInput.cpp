#include "engine/widgets/InterfaceInput.h"

#include <algorithm>
#include <climits>

#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/InterfaceSystem.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"

namespace engine {

const char* ToString(InterfaceEvent e) { return EnumText(e, "?"); }

namespace {

// The order of colliders: panel depth, then widget depth (higher first). A
// collider that no panel draws lies behind every one that a panel draws, so a
// full-screen catcher without a panel never wins over a window at the back.
struct DepthKey {
  int panel = INT_MIN;
  int widget = INT_MIN;
  bool operator>(const DepthKey& o) const { return panel != o.panel ? panel > o.panel : widget > o.widget; }
  bool operator==(const DepthKey& o) const { return panel == o.panel && widget == o.widget; }
};

DepthKey KeyOf(const GameObject* go, const Panel** panelOut) {
  DepthKey k;
  const Widget* w = go->GetComponent<Widget>();
  if (!w) {
    // The lowest of the enabled widgets below.
    go->WalkTree(false, [&](GameObject* g) {
      if (g == go) return true;
      for (Widget* c : g->GetComponents<Widget>())
        if (c->enabled() && (!w || c->depth() < w->depth())) w = c;
      return true;
    });
  }
  const Panel* p = w ? w->panel() : go->GetComponentInParent<Panel>();
  k.panel = p ? p->depth() : INT_MIN;
  k.widget = w ? w->depth() : 0;
  *panelOut = p;
  return k;
}

bool IsLive(const GameObject* go) { return go && !go->IsDestroying() && go->activeInHierarchy(); }

}  // namespace

bool InterfaceInput::Raycast(Vector2 screen, InterfaceHit& hit) const {
  InterfaceSystem& sys = InterfaceSystem::Current();
  std::vector<InterfaceCamera*> cams;
  for (InterfaceCamera* ic : sys.cameras)
    if (ic->isActiveAndEnabled())
      if (Camera* c = ic->camera(); c && c->isActiveAndEnabled()) cams.push_back(ic);
  std::stable_sort(cams.begin(), cams.end(),
                   [](InterfaceCamera* a, InterfaceCamera* b) { return a->camera()->depth > b->camera()->depth; });
  for (InterfaceCamera* ic : cams) {
    Camera* cam = ic->camera();
    if (!cam->pixelRect().Contains(screen)) continue;
    Vector3 nearPoint = cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane});
    Vector3 farPoint = cam->ScreenToWorldPoint({screen.x, screen.y, cam->farClipPlane});
    Vector3 origin = nearPoint, direction = farPoint - nearPoint;
    if (cam->orthographic) {
      // The view's planes are parallel: start from behind the camera so that
      // widgets at any depth in front of the plane of the camera are hit.
      origin = nearPoint - direction;
    }
    const int mask = ic->receiverMask();
    bool found = false;
    DepthKey best;
    WidgetCollider::RayCache cache;
    for (WidgetCollider* col : sys.colliders) {
      GameObject* go = col->gameObject();
      if (!IsLive(go) || !col->enabled() || ((mask >> go->layer()) & 1) == 0) continue;
      Vector3 point;
      float distance = 0;
      if (!col->Intersect(origin, direction, point, distance, &cache)) continue;
      const Panel* panel = nullptr;
      DepthKey key = KeyOf(go, &panel);
      if (panel && !panel->IsVisible(point)) continue;
      if (found && !(key > best) && !(key == best && distance < hit.distance)) continue;
      found = true;
      best = key;
      hit = InterfaceHit{go, col, ic, point, distance};
    }
    if (found) return true;
  }
  hit = InterfaceHit{};
  return false;
}

void InterfaceInput::SetSelectedObject(GameObject* go) {
  GameObject* old = m_selected.Get();
  if (old == go) return;
  m_selected.Reset(go);
  if (old && IsLive(old)) Notify(InterfaceEvent::Select, old, {.state = false});
  // A callback of the old selection may have selected something else already.
  if (go && m_selected.Get() == go) Notify(InterfaceEvent::Select, go, {.state = true});
}

bool InterfaceInput::inputHasFocus() const {
  GameObject* go = m_selected.Get();
  if (!IsLive(go)) return false;
  const InputField* field = go->GetComponent<InputField>();
  return field && field->isActiveAndEnabled() && field->isSelected();
}

void InterfaceInput::Notify(InterfaceEvent kind, GameObject* go, const InterfaceEventValue& v) {
  Ref<GameObject> target(go);
  auto alive = [&] { return target.Get() && !target->IsDestroying(); };
  if (kind == InterfaceEvent::Key && !go) {
    ++m_dispatched;
    listeners.onKey(nullptr, v.key);
    return;
  }
  if (!go || !alive()) return;
  ++m_dispatched;
  InterfaceListeners& l = listeners;
  switch (kind) {
    case InterfaceEvent::Click: l.onClick(go); break;
    case InterfaceEvent::DoubleClick: l.onDoubleClick(go); break;
    case InterfaceEvent::Hover: l.onHover(go, v.state); break;
    case InterfaceEvent::Press: l.onPress(go, v.state); break;
    case InterfaceEvent::Select: l.onSelect(go, v.state); break;
    case InterfaceEvent::Scroll: l.onScroll(go, v.scroll); break;
    case InterfaceEvent::DragStart: l.onDragStart(go); break;
    case InterfaceEvent::Drag: l.onDrag(go, v.delta); break;
    case InterfaceEvent::DragOver: l.onDragOver(go, v.other); break;
    case InterfaceEvent::DragOut: l.onDragOut(go, v.other); break;
    case InterfaceEvent::DragEnd: l.onDragEnd(go); break;
    case InterfaceEvent::Drop: l.onDrop(go, v.other); break;
    case InterfaceEvent::Key: l.onKey(go, v.key); break;
    case InterfaceEvent::Tooltip: l.onTooltip(go, v.state); break;
  }
  if (!alive() || !go->activeInHierarchy()) return;
  // The handlers as weak handles: any of them may destroy the others or the object.
  std::vector<Ref<Behaviour>> handlers;
  for (const auto& c : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<InterfaceEventHandler*>(b)) handlers.emplace_back(b);
  for (Ref<Behaviour>& r : handlers) {
    if (!alive()) return;
    Behaviour* b = r.Get();
    if (!b || b->IsDestroying() || !b->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<InterfaceEventHandler*>(b);
    switch (kind) {
      case InterfaceEvent::Click: h->OnClick(); break;
      case InterfaceEvent::DoubleClick: h->OnDoubleClick(); break;
      case InterfaceEvent::Hover: h->OnHover(v.state); break;
      case InterfaceEvent::Press: h->OnPress(v.state); break;
      case InterfaceEvent::Select: h->OnSelect(v.state); break;
      case InterfaceEvent::Scroll: h->OnScroll(v.scroll); break;
      case InterfaceEvent::DragStart: h->OnDragStart(); break;
      case InterfaceEvent::Drag: h->OnDrag(v.delta); break;
      case InterfaceEvent::DragOver: h->OnDragOver(v.other); break;
      case InterfaceEvent::DragOut: h->OnDragOut(v.other); break;
      case InterfaceEvent::DragEnd: h->OnDragEnd(); break;
      case InterfaceEvent::Drop: h->OnDrop(v.other); break;
      case InterfaceEvent::Key: h->OnKey(v.key); break;
      case InterfaceEvent::Tooltip: h->OnTooltip(v.state); break;
    }
  }
}

const InterfaceCamera* InterfaceInput::Settings() const {
  for (InterfaceCamera* ic : InterfaceSystem::Current().cameras)
    if (ic->isActiveAndEnabled()) return ic;
  return nullptr;
}

InterfaceTouch& InterfaceInput::TouchFor(int fingerId) {
  for (InterfaceTouch& t : m_touches)
    if (t.fingerId == fingerId) return t;
  m_touches.push_back(InterfaceTouch{});
  m_touches.back().fingerId = fingerId;
  return m_touches.back();
}

GameObject* InterfaceInput::HitObject(Vector2 screen, InterfaceTouch* t) {
  InterfaceHit hit;
  m_lastTouchPosition = screen;
  if (!Raycast(screen, hit)) return nullptr;
  m_lastWorldPosition = hit.point;
  if (t) t->camera.Reset(hit.camera);
  return hit.object;
}

void InterfaceInput::Press(InterfaceTouch& t) {
  GameObject* hit = HitObject(t.position, &t);
  t.current.Reset(hit);
  t.pressed.Reset(hit);
  t.last.Reset(hit);
  t.dragged.Reset();
  t.dragStarted = false;
  t.tooltipShown = false;
  t.totalDelta = Vector2::zero();
  t.pressTime = Time::realtimeSinceStartupAsDouble();
  t.hovering = hit != nullptr;
  if (hit) Notify(InterfaceEvent::Hover, hit, {.state = true});
  if (GameObject* p = t.pressed.Get()) Notify(InterfaceEvent::Press, p, {.state = true});
  SetSelectedObject(t.pressed.Get());
}

void InterfaceInput::Hold(InterfaceTouch& t) {
  const InterfaceCamera* s = Settings();
  GameObject* p = t.pressed.Get();
  if (!p || t.dragStarted || t.tooltipShown || !s) return;
  if (Time::realtimeSinceStartupAsDouble() - t.pressTime + 1e-6 < s->tooltipDelay) return;
  t.tooltipShown = true;
  Notify(InterfaceEvent::Tooltip, p, {.state = true});
}

void InterfaceInput::Move(InterfaceTouch& t) {
  if (!t.pressed.Get() && !t.dragStarted) {
    // Nothing under the finger when it went down: nothing to drag.
    return;
  }
  GameObject* hit = HitObject(t.position, &t);
  t.current.Reset(hit);
  const InterfaceCamera* s = Settings();
  const float threshold = s ? s->dragThreshold : 10.0f;
  GameObject* pressed = t.pressed.Get();
  // Hover of the pressed object follows the finger.
  bool over = pressed && hit == pressed;
  if (over != t.hovering && pressed) {
    t.hovering = over;
    Notify(InterfaceEvent::Hover, pressed, {.state = over});
  }
  if (!t.dragStarted && t.totalDelta.magnitude() >= threshold && pressed) {
    t.dragStarted = true;
    t.dragged.Reset(pressed);
    if (t.tooltipShown) {
      t.tooltipShown = false;
      Notify(InterfaceEvent::Tooltip, pressed, {.state = false});
    }
    Notify(InterfaceEvent::DragStart, pressed);
    t.last.Reset(t.current.Get());
    if (GameObject* c = t.current.Get()) Notify(InterfaceEvent::DragOver, c, {.other = t.dragged.Get()});
  } else if (t.dragStarted && t.current.Get() != t.last.Get()) {
    if (GameObject* l = t.last.Get()) Notify(InterfaceEvent::DragOut, l, {.other = t.dragged.Get()});
    t.last.Reset(t.current.Get());
    if (GameObject* c = t.current.Get()) Notify(InterfaceEvent::DragOver, c, {.other = t.dragged.Get()});
  }
  if (t.dragStarted)
    if (GameObject* d = t.dragged.Get()) Notify(InterfaceEvent::Drag, d, {.delta = t.delta});
}

void InterfaceInput::Release(InterfaceTouch& t, bool canceled) {
  GameObject* hit = (t.pressed.Get() || t.dragStarted) ? HitObject(t.position, &t) : nullptr;
  t.current.Reset(hit);
  GameObject* pressed = t.pressed.Get();
  if (t.tooltipShown && pressed) Notify(InterfaceEvent::Tooltip, pressed, {.state = false});
  t.tooltipShown = false;
  if (t.dragStarted) {
    if (GameObject* l = t.last.Get()) Notify(InterfaceEvent::DragOut, l, {.other = t.dragged.Get()});
    if (GameObject* d = t.dragged.Get()) Notify(InterfaceEvent::DragEnd, d);
  }
  if ((pressed = t.pressed.Get())) Notify(InterfaceEvent::Press, pressed, {.state = false});
  if ((pressed = t.pressed.Get()) && t.hovering) Notify(InterfaceEvent::Hover, pressed, {.state = false});
  t.hovering = false;
  if (!canceled) {
    GameObject* current = t.current.Get();
    pressed = t.pressed.Get();
    if (!t.dragStarted && pressed && current == pressed) {
      const InterfaceCamera* s = Settings();
      const double now = Time::realtimeSinceStartupAsDouble();
      const bool twice = m_lastClicked.Get() == pressed && now - m_lastClickTime <= (s ? s->doubleClickTime : 0.35f);
      Notify(InterfaceEvent::Click, pressed);
      if (twice && t.pressed.Get()) {
        Notify(InterfaceEvent::DoubleClick, pressed);
        m_lastClicked.Reset();
      } else {
        m_lastClicked.Reset(pressed);
        m_lastClickTime = now;
      }
    } else if (t.dragStarted && current && current != t.dragged.Get()) {
      Notify(InterfaceEvent::Drop, current, {.other = t.dragged.Get()});
    }
  }
  t.pressed.Reset();
  t.dragged.Reset();
  t.last.Reset();
  t.dragStarted = false;
}

void InterfaceInput::ProcessFrame() {
  const bool anyCamera = Settings() != nullptr;
  std::vector<Touch> touches = Input::touches();
  // Fingers that went away without an end (touches replaced or cleared).
  for (InterfaceTouch& t : m_touches) {
    bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& x) { return x.fingerId == t.fingerId; });
    if (!present && (t.pressed.Get() || t.dragStarted)) {
      m_current = &t;
      Release(t, true);
    }
  }
  m_current = nullptr;
  std::erase_if(m_touches, [&](const InterfaceTouch& t) {
    return std::none_of(touches.begin(), touches.end(), [&](const Touch& x) { return x.fingerId == t.fingerId; });
  });
  if (!anyCamera) return;
  for (const Touch& touch : touches) {
    InterfaceTouch& t = TouchFor(touch.fingerId);
    const bool down = t.pressed.Get() || t.dragStarted;
    t.delta = touch.position - t.position;
    if (touch.phase == TouchPhase::Began && !down) t.delta = Vector2::zero();
    t.position = touch.position;
    m_current = &t;
    switch (touch.phase) {
      case TouchPhase::Began:
        if (!down) {
          t.delta = Vector2::zero();
          Press(t);
        } else if (t.delta.sqrMagnitude() > 0) {
          t.totalDelta += t.delta;
          Move(t);
        }
        break;
      case TouchPhase::Moved:
        if (t.delta.sqrMagnitude() > 0) {
          t.totalDelta += t.delta;
          Move(t);
        }
        Hold(t);
        break;
      case TouchPhase::Stationary: Hold(t); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (down) Release(t, touch.phase == TouchPhase::Canceled);
        break;
    }
    m_current = nullptr;
  }
  // Records of touches that ended stay until their finger leaves the list.
  if (Input::scrollDelta() != 0) {
    InterfaceHit hit;
    if (Raycast(Input::scrollPosition(), hit)) Notify(InterfaceEvent::Scroll, hit.object, {.scroll = Input::scrollDelta()});
  }
  for (KeyCode key : std::vector<KeyCode>(Input::keysDown())) Notify(InterfaceEvent::Key, m_selected.Get(), {.key = key});
}

}  // namespace engine
