#include "ui/framework/GUIWndBase.h"

#include <optional>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "ui/widgets/GUITabItem.h"

namespace {

std::optional<bool> FirstBool(const ObjectArray& p) {
  if (p.empty()) return std::nullopt;
  if (auto* b = std::any_cast<bool>(&p[0])) return *b;
  return std::nullopt;
}

std::optional<engine::KeyCode> FirstKey(const ObjectArray& p) {
  if (p.empty()) return std::nullopt;
  if (auto* k = std::any_cast<engine::KeyCode>(&p[0])) return *k;
  if (auto* i = std::any_cast<int>(&p[0])) return static_cast<engine::KeyCode>(*i);
  return std::nullopt;
}

std::optional<engine::Vector2> FirstVector(const ObjectArray& p) {
  if (p.empty()) return std::nullopt;
  if (auto* v = std::any_cast<engine::Vector2>(&p[0])) return *v;
  return std::nullopt;
}

// A scene object, a reference to one, or nothing; nullopt for any other value.
std::optional<engine::GameObject*> FirstObject(const ObjectArray& p) {
  if (p.empty() || !p[0].has_value()) return static_cast<engine::GameObject*>(nullptr);
  if (auto* g = std::any_cast<engine::GameObject*>(&p[0])) return engine::IsNullOrDestroying(*g) ? nullptr : *g;
  if (auto* r = std::any_cast<engine::Ref<engine::GameObject>>(&p[0])) return r->Get();
  if (std::any_cast<std::nullptr_t>(&p[0])) return static_cast<engine::GameObject*>(nullptr);
  return std::nullopt;
}

bool BadParam(const GUIWndBase* part, eNOTIFY_MSG msg) {
  GLog::LogWarning("NotifyMsgDispense parameter mismatch. {0} {1}", part->GetName(), msg);
  return false;
}

}  // namespace

bool GUIWndBase::NotifyMsgDispense(engine::GameObject* go, eNOTIFY_MSG msg, const ObjectArray& Param) {
  switch (msg) {
    case eNOTIFY_MSG::Select:
      if (auto b = FirstBool(Param)) return onSelect(go, *b);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Press:
      if (auto b = FirstBool(Param)) return onPress(go, *b);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Click: return onClick(go);
    case eNOTIFY_MSG::DoubleClick: return onDoubleClick(go);
    case eNOTIFY_MSG::ToolTip:
      if (auto b = FirstBool(Param)) return onToolTip(go, *b);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Key:
      if (auto k = FirstKey(Param)) return onKey(go, *k);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Drop:
      if (auto o = FirstObject(Param)) return onDrop(go, *o);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Drag:
      if (auto v = FirstVector(Param)) return onDrag(go, *v);
      return BadParam(this, msg);
    case eNOTIFY_MSG::DragStart: return onDragStart(go);
    case eNOTIFY_MSG::DragOver:
      if (auto o = FirstObject(Param)) return onDragOver(go, *o);
      return BadParam(this, msg);
    case eNOTIFY_MSG::DragOut:
      if (auto o = FirstObject(Param)) return onDragOut(go, *o);
      return BadParam(this, msg);
    case eNOTIFY_MSG::DragEnd: return onDragEnd(go);
    case eNOTIFY_MSG::Change: return onChange(go);
    case eNOTIFY_MSG::ChangeSelectedTabItem:
      if (auto b = FirstBool(Param)) return onChangeSelectedTabItem(go ? go->GetComponent<GUITabItem>() : nullptr, *b);
      return BadParam(this, msg);
    case eNOTIFY_MSG::Max: break;
  }
  return false;
}
