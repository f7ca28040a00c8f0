#include "app/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <sstream>

#include "app/RoadReport.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/battle/GBattleControl.h"
#include "engine/Camera.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/NativeDialog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/framework/GUIWindowBase.h"
#include "world/GFieldLayers.h"
#include "world/touch/GTouchType.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

constexpr double kDefaultWait = 30.0;
// The share of a wait's limit that must also pass on the wall clock.
constexpr double kRealShare = 0.25;
// How deep included files may include others.
constexpr int kMaxIncludeDepth = 8;
// play-cards: the frames a tapped card that stays in the hand (its use
// refused) is given before the next tap.
constexpr int kCardRetryFrames = 15;
// walk: the farthest a touch goes along the way, the frames a touch is given
// to start the walk, and the screen's margin a touch keeps.
constexpr float kWalkReach = 4.0f;
constexpr int kWalkStartFrames = 10;
constexpr int kWalkStillFrames = 5;
// The move a touch on the ground asks for, and how long (real time) its answer is waited for.
constexpr const char* kMoveRequest = "MOVE_TO_LOCATION";
constexpr auto kWalkAnswerWait = std::chrono::seconds(3);
constexpr float kWalkMargin = 24.0f;
// Where a field touch looks down for the land from: above any field's ground.
constexpr float kGroundProbeTop = 100.0f;

bool ToNumber(const std::string& s, double& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A drag's hold: FRAMES, or seconds of game time written "1.5s" (more than
// none); false when the word is neither.
bool ToHold(const std::string& word, double& amount, bool& seconds) {
  seconds = !word.empty() && word.back() == 's';
  if (!seconds) return ToNumber(word, amount);
  return ToNumber(word.substr(0, word.size() - 1), amount) && amount > 0;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

// The screen point of an interface object through the interface camera that
// draws its layer; false without one.
// The first active object named `name` below `t`, depth first.
engine::GameObject* Below(engine::Transform* t, const std::string& name) {
  for (engine::Transform* child : t->children()) {
    engine::GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    if (go->GetName() == name) return go;
    if (engine::GameObject* found = Below(child, name)) return found;
  }
  return nullptr;
}

// The active object `nameOrPath` names: a name, a path from a scene root
// ("a/b"), or else names that each stand below the one before, at any depth,
// from any active object of the first name ("GUIMission_PeriodWindow/BtnReward").
engine::GameObject* FindObject(const std::string& nameOrPath) {
  if (engine::GameObject* go = engine::GameObject::Find(nameOrPath)) return go;
  std::vector<std::string> names;
  for (size_t from = 0;;) {
    const size_t slash = nameOrPath.find('/', from);
    names.push_back(nameOrPath.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  if (names.size() < 2 || names.front().empty()) return nullptr;
  engine::GameObject* found = nullptr;
  engine::GameObject::ForEachLoadedObject(false, [&](engine::GameObject* go) {
    if (go->GetName() != names.front() || !go->activeInHierarchy()) return true;
    engine::GameObject* at = go;
    for (size_t i = 1; at && i < names.size(); ++i) at = Below(at->transform(), names[i]);
    found = at;
    return found == nullptr;
  });
  return found;
}

bool ScreenOf(engine::GameObject* go, engine::Vector2& out) {
  for (engine::InterfaceCamera* ic : engine::GameObject::FindObjectsOfType<engine::InterfaceCamera>()) {
    engine::Camera* cam = ic->gameObject()->GetComponent<engine::Camera>();
    if (!cam || !(cam->cullingMask & (1 << go->layer()))) continue;
    const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
    out = {s.x, s.y};
    return true;
  }
  return false;
}

// Whether a window of `spec` shows: names separated by "|", each matching a
// window of that name or one whose name begins with it ("X(Clone)").
bool WindowShown(const RoadReport& report, const std::string& spec) {
  size_t from = 0;
  while (from <= spec.size()) {
    size_t bar = spec.find('|', from);
    const std::string name = spec.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
    if (!name.empty())
      for (const auto& [window, texts] : report.Windows())
        if (window.rfind(name, 0) == 0) return true;
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return false;
}

// Whether `value` is one of the names of `spec` ("A|B").
bool OneOf(const std::string& value, const std::string& spec) {
  size_t from = 0;
  for (;;) {
    const size_t bar = spec.find('|', from);
    if (spec.compare(from, bar == std::string::npos ? std::string::npos : bar - from, value) == 0) return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

std::string Pixel(engine::Vector2 p) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "(%.0f, %.0f)", p.x, p.y);
  return buf;
}

// The active objects below `t`, one a line, indented by depth; one that takes
// touches (an enabled collider) with the screen pixel of its centre, for a
// "tap-at" on one of several rows of a name; a picture (a sprite or a
// texture) with the name of what it shows.
void ShowTree(const RoadReport& report, engine::Transform* t, int depth) {
  for (engine::Transform* child : t->children()) {
    engine::GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + go->GetName();
    const engine::Widget* picture = go->GetComponent<engine::Sprite>();
    if (!picture) picture = go->GetComponent<engine::TextureWidget>();
    if (picture && !picture->dumpText().empty()) line += " [" + picture->dumpText() + "]";
    const engine::WidgetCollider* touch = go->GetComponent<engine::WidgetCollider>();
    engine::Vector2 at;
    if (touch && touch->enabled() && ScreenOf(go, at)) line += " at " + Pixel(at);
    report.Line(line);
    ShowTree(report, child, depth + 1);
  }
}

// The control around the first label below `t` (depth first) whose whole
// text is `text`: the label's nearest object that takes touches (active, an
// enabled collider), itself or above it, up to `t`: a card of a list by its
// name, a row by its title.
engine::GameObject* ControlShowing(engine::Transform* t, const std::string& text) {
  for (engine::Label* label : t->gameObject()->GetComponentsInChildren<engine::Label>()) {
    if (!label->gameObject()->activeInHierarchy() || label->text() != text) continue;
    for (engine::Transform* at = label->transform(); at && at != t; at = at->parent()) {
      const engine::WidgetCollider* touch = at->gameObject()->GetComponent<engine::WidgetCollider>();
      if (touch && touch->enabled()) return at->gameObject();
    }
  }
  return nullptr;
}

std::string FieldPoint(float x, float z) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "(%g, %g)", std::round(x * 10) / 10, std::round(z * 10) / 10);
  return buf;
}

// The control of a window that a touch at the screen point would reach
// instead of the field ("GUIOpenFieldWindow/.../Btn_Bless"); "" when the
// touch goes to the field (the interface's empty background takes it).
std::string ControlAt(engine::Vector2 screen) {
  engine::InterfaceHit hit;
  if (!engine::InterfaceCamera::Raycast(screen, hit) || hit.object->GetComponent<GUITouchEventHandler>()) return "";
  // A window that takes the field's touches on its own box and passes them on
  // (the movement lessons) lies over the whole field.
  if (hit.object->GetComponent<GUIWindowBase>() && hit.object->GetComponent<engine::InterfaceEventHandler>()) return "";
  for (engine::Transform* t = hit.object->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<GUIWindowBase>())
      return t->gameObject()->GetName() + "/.../" + hit.object->GetName();
  return hit.object->GetName();
}

// The height of the land at the field point (x, z): a touch there aims at the
// ground itself, whatever the avatar stands on (a little above the land, or on
// it where a stop set it). Off the land, the avatar's height (0 without one).
float GroundHeight(const RoadReport& report, float x, float z) {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(engine::Vector3(x, kGroundProbeTop, z), engine::Vector3::down(), hit,
                               2 * kGroundProbeTop, 1 << GFieldLayers::BG_Collision_Land))
    return hit.point.y;
  return report.AvatarPosition() ? report.AvatarPosition()->y : 0.0f;
}

// Whether a touch at the field point reaches the ground there: on the screen
// within its margin, under no control and with no character in front.
bool GroundFree(engine::Camera& cam, engine::Vector3 point, engine::Vector2& screen) {
  const engine::Vector3 s = cam.WorldToScreenPoint(point);
  screen = {s.x, s.y};
  const engine::Rect view = cam.pixelRect();
  if (s.z <= 0 || s.x < view.x + kWalkMargin || s.x > view.x + view.width - kWalkMargin ||
      s.y < view.y + kWalkMargin || s.y > view.y + view.height - kWalkMargin || !ControlAt(screen).empty())
    return false;
  const engine::Ray ray = cam.ScreenPointToRay(engine::Vector3(s.x, s.y, 0));
  const auto hits = engine::Physics::RaycastAll(ray, cam.farClipPlane, GTouchType::PickableLayers());
  const engine::RaycastHit* nearest = nullptr;
  for (const engine::RaycastHit& h : hits)
    if (h.collider.Get() && (!nearest || h.distance < nearest->distance)) nearest = &h;
  return nearest && nearest->collider->gameObject()->layer() == GFieldLayers::BG_Collision_Land;
}

}  // namespace

std::optional<TouchScript> TouchScript::Parse(const std::string& text, std::string& error, const std::string& folder) {
  TouchScript script;
  if (!ParseInto(text, folder, "", 0, script.m_steps, error)) return std::nullopt;
  return script;
}

bool TouchScript::ParseInto(const std::string& text, const std::string& folder, const std::string& file, int depth,
                            std::vector<Step>& steps, std::string& error) {
  std::istringstream in(text);
  int lineNo = 0;
  const std::string where = file.empty() ? "line " : file + " line ";
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string at = where + std::to_string(lineNo);
    if (words[0] == "include") {
      if (words.size() != 2) {
        error = at + ": write \"include FILE\"";
        return false;
      }
      if (depth >= kMaxIncludeDepth) {
        error = at + ": includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " (does a file include itself?)";
        return false;
      }
      const std::string path =
          words[1].front() == '/' || folder.empty() ? words[1] : engine::File::Combine(folder, words[1]);
      auto included = engine::File::ReadAllBytes(path);
      if (!included) {
        error = at + ": " + path + " cannot be read";
        return false;
      }
      if (!ParseInto(*included, engine::File::ParentDirectory(path), words[1], depth + 1, steps, error)) return false;
      continue;
    }
    Step step;
    step.line = lineNo;
    step.file = file;
    step.text = Join(words, 0, words.size());
    // Conditions come first, one or more ("when shown A: unless shown B: STEP").
    while (words.size() >= 1 && (words[0] == "when" || words[0] == "unless")) {
      // The condition ends with the first word that ends in ":" (a text may have several words).
      size_t colon = 2;
      while (colon < words.size() && (words[colon].back() != ':')) ++colon;
      static const std::vector<std::string> kKinds = {"window", "mode", "shown", "text", "level", "vp"};
      const bool known = words.size() >= 3 && std::find(kKinds.begin(), kKinds.end(), words[1]) != kKinds.end();
      const bool oneWord = words.size() >= 3 && words[1] != "text";
      const bool level = known && (words[1] == "level" || words[1] == "vp");
      double atLeast = 0;
      if (!known || colon + 1 >= words.size() || (oneWord && colon != 2) ||
          (colon == 2 && words[2].size() < 2 && !level) ||
          (level && !ToNumber(words[2].substr(0, words[2].size() - 1), atLeast))) {
        error = at +
                ": write \"when window NAME: STEP\" or \"when mode MODE: STEP\" (also \"when shown NAME:\", "
                "\"when text TEXT:\", \"when level N:\", \"when vp N:\", and \"unless\" for the opposite)";
        return false;
      }
      Step::Condition c;
      c.negate = words[0] == "unless";
      c.kind = words[1];
      c.what = Join(words, 2, colon + 1);
      c.what.pop_back();
      step.conditions.push_back(c);
      words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(colon + 1));
    }
    step.verb = words[0];
    step.args.assign(words.begin() + 1, words.end());
    static const std::vector<std::string> kVerbs = {"wait", "tap",   "tap-at", "tap-field",  "tap-text", "walk",
                                                    "type", "press", "drag",   "play-cards", "show", "aim"};
    if (std::find(kVerbs.begin(), kVerbs.end(), step.verb) == kVerbs.end()) {
      error = at + ": unknown step \"" + step.verb + "\"";
      return false;
    }
    double x = 0;
    const auto& a = step.args;
    bool ok = true;
    if (step.verb == "wait") {
      static const std::vector<std::string> kWaits = {"window", "text",    "mode",     "pregame", "alert",
                                                      "avatar", "arrive",  "seconds",  "tutorial", "answers",
                                                      "object", "closed", "still",   "stop"};
      ok = !a.empty() && std::find(kWaits.begin(), kWaits.end(), a[0]) != kWaits.end();
      if (ok && a[0] == "arrive") ok = a.size() >= 3 && ToNumber(a[1], x) && ToNumber(a[2], x);
      if (ok && a[0] == "seconds") ok = a.size() == 2 && ToNumber(a[1], x);
      if (ok && (a[0] == "window" || a[0] == "closed" || a[0] == "mode" || a[0] == "pregame" || a[0] == "text" ||
                 a[0] == "tutorial" || a[0] == "object"))
        ok = a.size() >= 2;
    } else if (step.verb == "tap" || step.verb == "show") {
      ok = a.size() == 1;
    } else if (step.verb == "tap-text") {
      ok = !a.empty();
    } else if (step.verb == "tap-at" || step.verb == "tap-field") {
      ok = a.size() == 2 && ToNumber(a[0], x) && ToNumber(a[1], x);
    } else if (step.verb == "walk") {
      ok = a.size() >= 2 && a.size() <= 4 &&
           std::all_of(a.begin(), a.end(), [&](const std::string& w) { return ToNumber(w, x); });
    } else if (step.verb == "drag") {
      bool seconds = false;
      ok = a.size() == 5 && std::all_of(a.begin(), a.begin() + 4, [&](const std::string& w) { return ToNumber(w, x); }) &&
           ToHold(a[4], x, seconds);
    } else if (step.verb == "aim") {
      ok = a.empty() || (a.size() == 1 && ToNumber(a[0], x));
    } else if (step.verb == "type") {
      ok = a.size() >= 2;
    } else if (step.verb == "press") {
      ok = a.size() == 1 && (a[0] == "ok" || a[0] == "cancel" || a[0] == "back");
    } else if (step.verb == "play-cards") {
      ok = (a.size() == 2 || (a.size() == 3 && ToNumber(a[2], x))) && a[0] == "until";
    }
    if (!ok) {
      error = at + ": \"" + step.text + "\" is not a step (see the script's help)";
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

std::optional<TouchScript> TouchScript::Load(const std::string& path, std::string& error) {
  auto text = engine::File::ReadAllBytes(path);
  if (!text) {
    error = path + " cannot be read";
    return std::nullopt;
  }
  auto script = Parse(*text, error, engine::File::ParentDirectory(path));
  if (!script) error = path + ": " + error;
  return script;
}

double TouchScript::WaitSeconds(const Step& step) const {
  double s = kDefaultWait;
  const auto& a = step.args;
  if (step.verb == "walk") {
    if (a.size() == 4) ToNumber(a[3], s);
    return s;
  }
  if (step.verb == "aim") {
    if (a.size() == 1) ToNumber(a[0], s);
    return s;
  }
  if (a.empty()) return s;
  if (a[0] == "seconds") {
    ToNumber(a[1], s);
    return s;
  }
  if (a[0] == "text" || a[0] == "tutorial") {
    if (a.size() >= 4 && a[a.size() - 2] == "in") ToNumber(a.back(), s);
    return s;
  }
  const bool bare = a[0] == "alert" || a[0] == "avatar" || a[0] == "answers" || a[0] == "still" || a[0] == "stop";
  size_t fixed = a[0] == "arrive" ? 3 : bare ? 1 : 2;
  if (a[0] == "arrive" && a.size() >= 5) fixed = 4;
  if (a.size() > fixed) ToNumber(a[fixed], s);
  return s;
}

void TouchScript::Fail(const Step& step, const std::string& why) {
  m_state = State::Failed;
  m_failure = (step.file.empty() ? "line " : step.file + " line ") + std::to_string(step.line) + " \"" + step.text +
              "\": " + why;
}

void TouchScript::Next() {
  ++m_index;
  m_started = false;
  m_stepGameStart = -1;
  if (m_index >= m_steps.size()) m_state = State::Done;
}

bool TouchScript::Start(RoadReport& report, const Step& step) {
  const auto& a = step.args;
  if (step.verb == "tap") {
    engine::GameObject* go = FindObject(a[0]);
    engine::Vector2 at;
    if (!go) {
      Fail(step, "no active interface object " + a[0] + " (windows shown: " + report.WindowList() + ")");
      return false;
    }
    if (!ScreenOf(go, at)) {
      Fail(step, "no interface camera draws " + a[0]);
      return false;
    }
    engine::InterfaceHit hit;
    const bool any = engine::InterfaceCamera::Raycast(at, hit);
    report.Line("tap: " + a[0] + " at " + Pixel(at) + " -> " +
                (any ? hit.object->GetName() : std::string("nothing takes touches there")));
    TouchDown(report, at, go);
    m_lift = true;
    m_liftAt = at;
    m_hold = kTapHoldFrames;
    return true;
  }
  if (step.verb == "tap-text") {
    // "TEXT... in NAME": below the active object NAME only (a list, not the
    // page beside it that shows the same card).
    const bool within = a.size() >= 3 && a[a.size() - 2] == "in";
    const std::string text = Join(a, 0, within ? a.size() - 2 : a.size());
    GUIMgr* windows = GUIMgr::GetIfSafe();
    engine::GameObject* scope = within ? FindObject(a.back()) : windows ? windows->RootVisible() : nullptr;
    engine::GameObject* go = scope ? ControlShowing(scope->transform(), text) : nullptr;
    engine::Vector2 at;
    if (!go) {
      Fail(step, "no control " + (within ? "below " + a.back() + " " : std::string()) + "shows \"" + text +
                     "\" (windows shown: " + report.WindowList() + ")");
      return false;
    }
    if (!ScreenOf(go, at)) {
      Fail(step, "no interface camera draws " + go->GetName());
      return false;
    }
    engine::InterfaceHit hit;
    const bool any = engine::InterfaceCamera::Raycast(at, hit);
    report.Line("tap: " + go->GetName() + " showing \"" + text + "\" at " + Pixel(at) + " -> " +
                (any ? hit.object->GetName() : std::string("nothing takes touches there")));
    TouchDown(report, at, go);
    m_lift = true;
    m_liftAt = at;
    m_hold = kTapHoldFrames;
    return true;
  }
  if (step.verb == "tap-at" || step.verb == "tap-field") {
    double x = 0, y = 0;
    ToNumber(a[0], x);
    ToNumber(a[1], y);
    engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
    if (step.verb == "tap-field") {
      engine::Camera* cam = engine::Camera::main();
      if (!cam) {
        Fail(step, "the field has no main camera");
        return false;
      }
      const float ground = GroundHeight(report, static_cast<float>(x), static_cast<float>(y));
      const engine::Vector3 s =
          cam->WorldToScreenPoint(engine::Vector3(static_cast<float>(x), ground, static_cast<float>(y)));
      at = {s.x, s.y};
      report.Line("tap: the field at (" + a[0] + ", " + a[1] + ") = screen " + Pixel(at));
      if (const std::string control = ControlAt(at); !control.empty()) {
        Fail(step, "the field point (" + a[0] + ", " + a[1] + ") is under " + control);
        return false;
      }
    } else {
      report.Line("tap: screen " + Pixel(at));
    }
    TouchDown(report, at);
    m_lift = true;
    m_liftAt = at;
    m_hold = kTapHoldFrames;
    return true;
  }
  if (step.verb == "drag") {
    double v[5] = {};
    for (int i = 0; i < 4; ++i) ToNumber(a[static_cast<size_t>(i)], v[i]);
    Drag drag;
    drag.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    drag.to = {static_cast<float>(v[0] + v[2]), static_cast<float>(v[1] + v[3])};
    bool seconds = false;
    ToHold(a[4], v[4], seconds);
    if (seconds) {
      drag.holdSeconds = v[4];
      drag.frames = 4;
    } else {
      drag.frames = 4 + static_cast<int>(v[4]);
    }
    drag.avatarFrom = report.AvatarPosition();
    report.Line("drag: screen " + Pixel(drag.from) + " to " + Pixel(drag.to));
    TouchDown(report, drag.from);
    m_drag = drag;
    return true;
  }
  if (step.verb == "type") {
    engine::GameObject* go = FindObject(a[0]);
    engine::InputField* field = go ? go->GetComponentInChildren<engine::InputField>() : nullptr;
    if (!field) {
      Fail(step, "no input field on " + a[0] + " (windows shown: " + report.WindowList() + ")");
      return false;
    }
    const std::string text = Join(a, 1, a.size());
    // As the keyboard types it: focus, the old text cleared, the new typed, Return.
    field->SetSelected(true);
    field->SetValue("");
    field->Insert(text);
    field->Submit();
    field->SetSelected(false);
    report.Line("type: \"" + text + "\" into " + a[0]);
    return true;
  }
  if (step.verb == "show") {
    engine::GameObject* go = FindObject(a[0]);
    if (!go) {
      Fail(step, "no active object " + a[0] + " (windows shown: " + report.WindowList() + ")");
      return false;
    }
    report.Line("show: " + a[0]);
    ShowTree(report, go->transform(), 1);
    return true;
  }
  if (step.verb == "press" && a[0] == "back") {
    // The device's back key: down now, up in the next frame.
    report.Line("press: back");
    BackKeyDown(report);
    return true;
  }
  if (step.verb == "press") {
    const bool ok = a[0] == "ok" ? engine::NativeDialog::PressPositive() : engine::NativeDialog::PressNegative();
    if (!ok) {
      Fail(step, "no alert is open");
      return false;
    }
    report.Line("press: " + a[0]);
    return true;
  }
  return true;
}

bool TouchScript::WaitDone(RoadReport& report, const Step& step, double gameTime) {
  const auto& a = step.args;
  if (step.verb == "play-cards") return WindowShown(report, a[1]);
  if (step.verb == "aim") return m_aimed;
  if (step.verb == "walk") return Arrived(report, a[0], a[1], a.size() >= 3 ? a[2] : "1");
  const std::string& what = a[0];
  if (what == "window") return WindowShown(report, a[1]);
  if (what == "closed") return !WindowShown(report, a[1]);
  if (what == "text") {
    size_t end = a.size() >= 4 && a[a.size() - 2] == "in" ? a.size() - 2 : a.size();
    const std::string text = Join(a, 1, end);
    for (const auto& [name, texts] : report.Windows())
      if (texts.find(text) != std::string::npos) return true;
    return false;
  }
  if (what == "mode") return OneOf(report.Mode(), a[1]);
  if (what == "tutorial") {
    const size_t end = a.size() >= 4 && a[a.size() - 2] == "in" ? a.size() - 2 : a.size();
    return report.TutorialState() == Join(a, 1, end);
  }
  if (what == "pregame") return report.PreProcess() == a[1];
  if (what == "object") {
    engine::GameObject* go = FindObject(a[1]);
    return go && go->activeInHierarchy();
  }
  if (what == "alert") return !report.Alert().empty();
  if (what == "avatar") return report.AvatarPosition().has_value();
  if (what == "still") return report.AvatarPosition().has_value() && !GAvatar::Get()->IsMove();
  if (what == "stop") return report.AvatarPosition().has_value() && !GAvatar::Get()->IsMove() && !report.WalkOwed();
  // Every request owed an answer, also one whose wait indicator a later
  // request took over; a request waits for its answer from its send on,
  // although the indicator's window shows only once the window manager has
  // placed it.
  if (what == "answers")
    return report.Unanswered().empty() && !(GPacketWaitUiMgr::IsSafe() && GPacketWaitUiMgr::Get()->IsWaiting()) &&
           !WindowShown(report, "GPacketWaitWindow");
  if (what == "arrive") return Arrived(report, a[1], a[2], a.size() >= 5 ? a[3] : "1");
  if (what == "seconds") return gameTime - m_stepGameStart >= WaitSeconds(step);
  return false;
}

bool TouchScript::Arrived(const RoadReport& report, const std::string& x, const std::string& z, const std::string& r) {
  auto p = report.AvatarPosition();
  if (!p) return false;
  double px = 0, pz = 0, radius = 1;
  ToNumber(x, px);
  ToNumber(z, pz);
  ToNumber(r, radius);
  const double dx = p->x - px, dz = p->z - pz;
  return dx * dx + dz * dz <= radius * radius;
}

bool TouchScript::WalkFrame(RoadReport& report, const Step& step) {
  const auto& a = step.args;
  const auto at = report.AvatarPosition();
  engine::Camera* cam = engine::Camera::main();
  if (!at || !cam || !GAvatar::IsCreated() || Arrived(report, a[0], a[1], a.size() >= 3 ? a[2] : "1")) return true;
  // A touch is given a few frames to start its walk; a walk under way goes on
  // (the avatar stands still once it has not moved for a few frames).
  m_walkStill = GAvatar::Get()->IsMove() ? 0 : m_walkStill + 1;
  if (++m_walkFrames < kWalkStartFrames || m_walkStill < kWalkStillFrames) return true;
  // The walk starts with the server's answer to the touch's move: a slow
  // answer (a loaded machine) is waited for, for a while, rather than
  // touched again, or the late answers would each start the avatar anew.
  if (report.Sent(kMoveRequest) > report.Received(kMoveRequest) &&
      std::chrono::steady_clock::now() - m_walkTouched < kWalkAnswerWait)
    return true;
  double tx = 0, tz = 0;
  ToNumber(a[0], tx);
  ToNumber(a[1], tz);
  const engine::Vector2 way(static_cast<float>(tx) - at->x, static_cast<float>(tz) - at->z);
  const float distance = way.magnitude();
  const float reach = std::min(distance, kWalkReach);
  // Straight ahead first, nearer before turning aside.
  for (const float degrees : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 60.0f, -60.0f})
    for (const float share : {1.0f, 0.6f, 0.35f}) {
      const float turn = degrees * engine::Mathf::Deg2Rad;
      const engine::Vector2 dir(way.x * std::cos(turn) - way.y * std::sin(turn),
                                 way.x * std::sin(turn) + way.y * std::cos(turn));
      const float length = reach * share;
      const engine::Vector3 point(at->x + dir.x / distance * length, at->y, at->z + dir.y / distance * length);
      engine::Vector2 screen;
      if (distance <= 0 || !GroundFree(*cam, point, screen)) continue;
      report.Line("walk: the field at " + FieldPoint(point.x, point.z) + " = screen " + Pixel(screen) +
                  ", towards (" + a[0] + ", " + a[1] + ")");
      TouchDown(report, screen);
      m_lift = true;
      m_liftAt = screen;
      m_walkFrames = 0;
      m_walkTouched = std::chrono::steady_clock::now();
      return true;
    }
  Fail(step, "no point of the field from " + FieldPoint(at->x, at->z) + " towards (" + a[0] + ", " + a[1] +
                 ") is on the screen, on the ground and under no control");
  return false;
}

bool TouchScript::DragFrame(RoadReport& report) {
  Drag& d = *m_drag;
  if (engine::GameObject* stick = engine::GameObject::Find("Joystick"); stick && stick->activeInHierarchy())
    d.joystickShown = true;
  if (d.frame == 0) d.downAt = engine::Time::unscaledTime();
  if (++d.frame <= 4) {
    engine::Input::InjectTouchMove(0, d.from + (d.to - d.from) * (static_cast<float>(d.frame) / 4.0f));
    return true;
  }
  if (d.holdSeconds ? engine::Time::unscaledTime() - d.downAt < *d.holdSeconds : d.frame < d.frames) return true;
  engine::Input::InjectTouchUp(0, d.to);
  const auto now = report.AvatarPosition();
  char moved[64] = "no avatar";
  if (now && d.avatarFrom) std::snprintf(moved, sizeof moved, "%.2f", (*now - *d.avatarFrom).magnitude());
  report.Line(std::string("drag: lifted; joystick ") + (d.joystickShown ? "shown" : "not shown") +
              ", the avatar moved " + moved);
  m_drag.reset();
  return false;
}

bool TouchScript::ConditionHolds(const RoadReport& report, const Step& step, std::string& unmet) {
  for (const Step::Condition& c : step.conditions) {
    const std::string& kind = c.kind;
    const std::string& what = c.what;
    bool holds = false;
    if (kind == "window") {
      holds = WindowShown(report, what);
    } else if (kind == "mode") {
      holds = OneOf(report.Mode(), what);
    } else if (kind == "shown") {
      holds = FindObject(what) != nullptr;
    } else if (kind == "text") {
      for (const auto& [name, texts] : report.Windows())
        if (texts.find(what) != std::string::npos) holds = true;
    } else if (kind == "level") {
      const GPlayerData* me = GAvatar::FindPlayerData();
      holds = me && me->Level >= std::atoi(what.c_str());
    } else if (kind == "vp") {
      holds = GUserDataMgr::IsSafe() && GUserDataMgr::Get()->VP >= std::atoi(what.c_str());
    }
    if (holds != c.negate) continue;
    if (kind == "window") unmet = (holds ? "the window " : "no window ") + what + (holds ? " shows" : "");
    else if (kind == "mode") unmet = (holds ? "in the mode " : "not in the mode ") + what;
    else if (kind == "shown") unmet = (holds ? "" : "no ") + what + (holds ? " shows" : " shown");
    else if (kind == "level") unmet = (holds ? "at level " : "below level ") + what + (holds ? " or above" : "");
    else if (kind == "vp") unmet = (holds ? "vitality " : "vitality below ") + what + (holds ? " or more" : "");
    else unmet = (holds ? "a window shows \"" : "no window shows \"") + what + "\"";
    return false;
  }
  return true;
}

using Aim = TouchScript::Aim;

// What a card being played aims at now: its battle control's guide under
// way.
static Aim AimUnderWay() {
  GBattleControl* control = GBattleControl::IsSafe() ? GBattleControl::Get() : nullptr;
  if (!control) return Aim::None;
  if (control->m_ActiveGuide == &control->m_Enemy || control->m_ActiveGuide == &control->m_EnemyMulti) return Aim::Enemy;
  if (control->m_ActiveGuide == &control->m_Ground || control->m_ActiveGuide == &control->m_GroundMulti)
    return Aim::Ground;
  return Aim::None;
}

// The living enemy nearest to the avatar (a monster, or a player of the other
// side: a duel's opponent) whose screen point a touch reaches through the
// main camera, on the screen and under no control (the card hand, a window):
// its body, above its feet, for an aim at an enemy; the ground at its feet
// for an aim at the ground. False when no enemy is so placed.
static bool NearestEnemy(Aim aim, const GUnit*& found, engine::Vector2& at) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam || !GObjectMgr::IsSafe() || !GAvatar::IsCreated()) return false;
  GAvatar* avatar = GAvatar::Get();
  const engine::Vector3 me = avatar->transform()->position();
  std::vector<GUnit*> enemies = GObjectMgr::Get()->GetObjects<GUnit>(ObjectTypeId::Monster);
  for (GUnit* player : GObjectMgr::Get()->GetObjects<GUnit>(ObjectTypeId::Player))
    if (player != avatar && avatar->IsEnemy(player)) enemies.push_back(player);
  std::erase_if(enemies, [](const GUnit* unit) {
    return !unit->GetUnitData() || unit->GetHp() <= 0 || !unit->gameObject()->activeInHierarchy();
  });
  std::stable_sort(enemies.begin(), enemies.end(), [&](const GUnit* a, const GUnit* b) {
    return (a->transform()->position() - me).sqrMagnitude() < (b->transform()->position() - me).sqrMagnitude();
  });
  const engine::Rect view = cam->pixelRect();
  for (const GUnit* unit : enemies) {
    const engine::Vector3 point =
        unit->transform()->position() + (aim == Aim::Ground ? engine::Vector3() : engine::Vector3(0, 0.6f, 0));
    const engine::Vector3 s = cam->WorldToScreenPoint(point);
    if (s.z <= 0 || s.x < view.x || s.x > view.x + view.width || s.y < view.y || s.y > view.y + view.height ||
        !ControlAt({s.x, s.y}).empty())
      continue;
    found = unit;
    at = {s.x, s.y};
    return true;
  }
  return false;
}

// Touches the target of the card being aimed (NearestEnemy); false when no
// enemy can be touched.
bool TouchScript::TouchTarget(RoadReport& report, Aim aim) {
  const GUnit* enemy = nullptr;
  engine::Vector2 at;
  if (!NearestEnemy(aim, enemy, at)) return false;
  engine::InterfaceHit hit;
  const bool any = engine::InterfaceCamera::Raycast(at, hit);
  report.Line(std::string(aim == Aim::Ground ? "tap: the ground at the target " : "tap: the target ") +
              enemy->GetDevName() + " at " + Pixel(at) + (any ? " -> " + hit.object->GetName() : std::string()));
  TouchDown(report, at);
  m_lift = true;
  m_liftAt = at;
  return true;
}

void TouchScript::PlayCardsFrame(RoadReport& report) {
  ++m_framesSinceCard;
  // A played card that aims at an enemy or at the ground: the target is the
  // nearest enemy.
  if (const Aim aim = AimUnderWay(); aim != Aim::None) {
    if (m_framesSinceTarget++ % kCardRetryFrames != 0) return;
    TouchTarget(report, aim);
    return;
  }
  m_framesSinceTarget = 0;
  GUICardMgr* mgr = GUICardMgr::IsSafe() ? GUICardMgr::Get() : nullptr;
  GUICardHands* hands = mgr ? mgr->GetCardHands() : nullptr;
  if (!hands || mgr->IsDisableCards()) return;
  const auto& cards = hands->GetHands();
  const bool stillHeld = std::any_of(cards.begin(), cards.end(), [&](const engine::Ref<GUICard>& c) {
    return c && c->RefID == m_cardTapped;
  });
  if (m_cardTapped && stillHeld && m_framesSinceCard < kCardRetryFrames) return;
  for (size_t i = 0; i < cards.size(); ++i) {
    GUICard* card = cards[i].Get();
    if (!card || card->GetConsume() != GUICard::ConsumeType::None || !card->gameObject()->activeInHierarchy())
      continue;
    engine::Vector2 at;
    if (!ScreenOf(card->gameObject(), at)) continue;
    engine::InterfaceHit hit;
    const bool any = engine::InterfaceCamera::Raycast(at, hit);
    const std::string name = card->CardMDB ? " " + card->CardMDB->CardName() : std::string();
    report.Line("tap: card " + std::to_string(i + 1) + " of " + std::to_string(cards.size()) + ", " +
                std::to_string(card->CardID) + name + ", at " + Pixel(at) + " -> " +
                (any ? hit.object->GetName() : std::string("nothing takes touches there")));
    TouchDown(report, at, card->gameObject());
    m_lift = true;
    m_liftAt = at;
    m_cardTapped = card->RefID;
    m_framesSinceCard = 0;
    return;
  }
}

void TouchScript::TouchDown(RoadReport& report, engine::Vector2 at, engine::GameObject* target) {
  if (!report.BeforeTouch(at, target)) {
    Held held;
    held.at = at;
    if (target) held.target = engine::Ref<engine::GameObject>(target);
    m_held = held;
    return;
  }
  engine::Input::InjectTouchDown(0, at);
}

void TouchScript::BackKeyDown(RoadReport& report) {
  m_backUp = true;
  if (!report.BeforeBackKey()) {
    m_held = Held{true, {}, std::nullopt};
    return;
  }
  engine::Input::SetKey(engine::KeyCode::Escape, true);
}

bool TouchScript::DownHeld(RoadReport& report) {
  if (!m_held) return false;
  const Held held = *m_held;
  m_held.reset();
  if (held.backKey) {
    (void)report.BeforeBackKey(true);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    return true;
  }
  // An object touched goes to where it stands now: the parts that started
  // in the frame may have placed it anew (a list's rows).
  engine::Vector2 at = held.at;
  engine::GameObject* target = held.target ? held.target->Get() : nullptr;
  engine::Vector2 now;
  if (target && target->activeInHierarchy() && ScreenOf(target, now) && (now - at).sqrMagnitude() > 0.25f) {
    at = now;
    report.Line("touch: held a frame for the window's new parts; " + target->GetName() + " now at " + Pixel(at));
  }
  if (m_lift) m_liftAt = at;
  (void)report.BeforeTouch(at, target, true);
  engine::Input::InjectTouchDown(0, at);
  return true;
}

void TouchScript::BeforeFrame(RoadReport& report) {
  if (DownHeld(report)) return;  // the held touch has its own frame
  if (m_drag) {
    DragFrame(report);
    return;  // the drag has the frames to itself
  }
  if (m_backUp) {
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    m_backUp = false;
    return;  // the key's release has its own frame
  }
  if (m_lift) {
    if (m_hold > 0) {
      --m_hold;
      return;  // the finger stays down
    }
    engine::Input::InjectTouchUp(0, m_liftAt);
    m_lift = false;
    return;  // the lift has its own frame
  }
  if (m_state == State::Running && m_started && m_steps[m_index].verb == "play-cards") {
    PlayCardsFrame(report);
    return;
  }
  if (m_state == State::Running && m_started && m_steps[m_index].verb == "walk") {
    WalkFrame(report, m_steps[m_index]);
    return;
  }
  if (m_state == State::Running && m_started && m_steps[m_index].verb == "aim") {
    if (!m_aimed) {
      const Aim aim = AimUnderWay();
      m_aimed = aim != Aim::None && TouchTarget(report, aim);
    }
    return;
  }
  if (m_state != State::Running || m_started) return;
  const Step& step = m_steps[m_index];
  if (!step.conditions.empty()) {
    std::string unmet;
    if (!ConditionHolds(report, step, unmet)) {
      report.Line("script: skipped \"" + step.text + "\" (" + unmet + ")");
      Next();
      return;
    }
  }
  m_started = true;
  if (step.verb == "play-cards") {
    m_cardTapped = 0;
    m_framesSinceCard = 0;
    m_framesSinceTarget = 0;
  }
  if (step.verb == "walk") {
    m_walkFrames = kWalkStartFrames;  // the first touch at once
    m_walkStill = kWalkStillFrames;
    WalkFrame(report, step);
    return;
  }
  if (step.verb == "aim") m_aimed = false;
  if (step.verb == "wait" || step.verb == "play-cards" || step.verb == "aim") return;  // timed from the next AfterFrame
  if (Start(report, step)) {
    Next();
    report.AfterStep();
  }
}

void TouchScript::AfterFrame(RoadReport& report, double gameTime) {
  if (m_state != State::Running || !m_started) return;
  const Step& step = m_steps[m_index];
  if (step.verb != "wait" && step.verb != "play-cards" && step.verb != "walk" && step.verb != "aim") return;
  if (m_stepGameStart < 0) {
    m_stepGameStart = gameTime;
    m_stepRealStart = std::chrono::steady_clock::now();
  }
  if (WaitDone(report, step, gameTime)) {
    Next();
    report.AfterStep();
    return;
  }
  const double limit = WaitSeconds(step);
  const double realElapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_stepRealStart).count();
  const std::string what = step.args.empty() ? std::string() : step.args[0];
  if (what != "seconds" && gameTime - m_stepGameStart >= limit && realElapsed >= limit * kRealShare) {
    std::string where = "pre-game " + (report.PreProcess().empty() ? "none" : report.PreProcess()) + ", mode " +
                        report.Mode() + ", windows " + report.WindowList();
    if (!report.Alert().empty()) where += ", alert \"" + report.Alert() + "\"";
    if (what == "answers" && !report.Unanswered().empty()) {
      where += ", unanswered";
      for (OperationCode request : report.Unanswered()) where += " " + ToString(request);
    }
    if (what == "stop" && report.WalkOwed()) where += "; the server's stop of the walk has not come";
    if (step.verb == "aim")
      where += AimUnderWay() == Aim::None ? "; no card aims" : "; a card aims, but no living enemy is on the screen clear of the controls";
    if (what == "window" && report.Windows().empty())
      where += "; no window of the interface shows at all: this build has no windows for this step yet";
    Fail(step, "not reached within " + std::to_string(static_cast<int>(limit)) + " s (" + where + ")");
  }
}
