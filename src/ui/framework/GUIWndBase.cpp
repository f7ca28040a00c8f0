#include "ui/framework/GUIWndBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "core/ExtensionsClass.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "startup/GResourceLinker.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUITabItem.h"

// -- life cycle

void GUIWndBase::onCreate() {
  for (GResourceLinker* linker : gameObject()->GetComponentsInChildren<GResourceLinker>(true))
    m_mapResourceLinker.try_emplace(linker->EnumName(), linker);
}

void GUIWndBase::Start() {
  onStart();
  onInitialize();
  m_bInit = true;
}

namespace {
// Calls `f` on each child part that still exists, by index: a call may add or
// remove parts, so the count is read again after each call.
template <class F>
void ForEachChild(GUIWndBase* self, F&& f) {
  for (size_t i = 0; i < self->m_listChild.size(); ++i)
    if (GUIWndBase* c = self->m_listChild[i].Get()) f(c);
}
}  // namespace

void GUIWndBase::onShow(const ObjectArray& Param) {
  ForEachChild(this, [&](GUIWndBase* c) { c->onShow(Param); });
  GSeams::Tutorial().Event_WindowOpen(this);
}

void GUIWndBase::onClose() {
  ForEachChild(this, [](GUIWndBase* c) { c->onClose(); });
  GSeams::Tutorial().Event_WindowClose(this);
}

void GUIWndBase::onDestory() {
  m_bDestoryed = true;
  ForEachChild(this, [](GUIWndBase* c) { c->onDestory(); });
}

void GUIWndBase::onVisible() {
  ForEachChild(this, [](GUIWndBase* c) { c->onVisible(); });
}

void GUIWndBase::onInvisible() {
  ForEachChild(this, [](GUIWndBase* c) { c->onInvisible(); });
}

void GUIWndBase::UpdateData() {
  ForEachChild(this, [](GUIWndBase* c) { c->UpdateData(); });
}

void GUIWndBase::onUpdate() {
  if (!isActiveAndEnabled() || !m_bInit) return;
  ForEachChild(this, [](GUIWndBase* c) { c->onUpdate(); });
}

void GUIWndBase::onLateUpdate() {
  if (!isActiveAndEnabled() || !m_bInit) return;
  ForEachChild(this, [](GUIWndBase* c) { c->onLateUpdate(); });
}

void GUIWndBase::Show() {
  if (!m_bInit) return;
  gameObject()->SetActive(true);
  onShow({});
}

void GUIWndBase::Close(bool /*bDelete*/) { gameObject()->SetActive(false); }

void GUIWndBase::CloseWindow(bool bDelete) {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->CloseUI(owner(), bDelete);
}

// -- state

bool GUIWndBase::IsChildInit() const {
  for (const auto& ref : m_listChild)
    if (GUIWndBase* c = ref.Get(); c && !c->IsInit()) return false;
  return true;
}

bool GUIWndBase::IsInit() const { return IsChildInit() && (m_bInit || !isActiveAndEnabled()); }

void GUIWndBase::ManualInit() {
  if (!m_bDestoryed) return;
  onCreate();
  onInitialize();
  m_bDestoryed = false;
  ForEachChild(this, [](GUIWndBase* c) { c->ManualInit(); });
}

std::string GUIWndBase::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

// -- look-ups

engine::GameObject* GUIWndBase::FindObject(engine::GameObject* from, std::string_view name, bool bContains) {
  return ExtensionsClass::FindSceneObjectInChildrenByName(from, name, bContains);
}

engine::GameObject* GUIWndBase::FindGameObjectInChildrenByName(std::string_view name, bool bContains,
                                                               engine::GameObject* root) {
  engine::GameObject* go = FindObject(root ? root : gameObject(), name, bContains);
  if (!go) GLog::LogWarning("[UIFrmError] GameObject Not Found - [{0}.{1}]", ClassName(), name);
  return go;
}

void GUIWndBase::WarnComponentNotFound(const std::string& part, std::string_view name, const std::string& type) {
  GLog::LogWarning("[UIFrmError] Component Not Found - [{0}.{1}.{2}]", part, name, type);
}

GUIWndBase* GUIWndBase::GetChildWndByName(std::string_view name) const {
  for (const auto& ref : m_listChild)
    if (GUIWndBase* c = ref.Get(); c && c->gameObject()->GetName().find(name) != std::string::npos) return c;
  return nullptr;
}

GResourceLinker* GUIWndBase::GetResouceLinker(const std::string& enumName) const {
  auto it = m_mapResourceLinker.find(enumName);
  if (it != m_mapResourceLinker.end())
    if (GResourceLinker* linker = it->second.Get()) return linker;
  GLog::LogUIWarnning("{0}가 존재하지 않습니다.", enumName);
  return nullptr;
}

// -- notifications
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
