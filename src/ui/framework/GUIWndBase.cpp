#include "ui/framework/GUIWndBase.h"

#include <cxxabi.h>

#include <any>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/ExtensionsClass.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "startup/GResourceLinker.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITabItem.h"
#include "tutorial/GTutorialMgr.h"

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
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_WindowOpen(ClassName());
}

void GUIWndBase::onClose() {
  ForEachChild(this, [](GUIWndBase* c) { c->onClose(); });
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_WindowClose(ClassName());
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

bool BadParam(const GUIWndBase* part, eNOTIFY_MSG msg) {
  GLog::LogWarning("NotifyMsgDispense parameter mismatch. {0} {1}", part->GetName(), msg);
  return false;
}

// A dropped or dragged-over object that is being destroyed counts as none.
std::any LiveObject(const std::any& v) {
  if (auto* g = std::any_cast<engine::GameObject*>(&v); g && engine::IsNullOrDestroying(*g))
    return static_cast<engine::GameObject*>(nullptr);
  return v;
}

}  // namespace

bool GUIWndBase::NotifyMsgDispense(engine::GameObject* go, eNOTIFY_MSG msg, const ObjectArray& Param) {
  const std::string_view kind = EnumName(msg);
  if (msg == eNOTIFY_MSG::Max || kind.empty()) return false;
  // The callback of the kind, "on" + its name, through the registry's entry of
  // this base class: the call reaches the part's own override.
  const engine::ComponentType* base = engine::ComponentRegistry::Instance().Find("GUIWndBase");
  const engine::MethodInfo* callback = base ? base->FindMethod("on" + std::string(kind)) : nullptr;
  if (!callback) {
    GLog::LogWarning("NotifyMsgDispense: no callback registered for {0}", msg);
    return false;
  }
  std::any args[2];
  if (msg == eNOTIFY_MSG::ChangeSelectedTabItem)
    args[0] = go ? go->GetComponent<GUITabItem>() : nullptr;
  else
    args[0] = go;
  if (!Param.empty()) args[1] = LiveObject(Param[0]);
  // A callback with a value needs one: an empty parameter list does not fit.
  const size_t given = Param.empty() ? 1 : 2;
  std::any result;
  if (!callback->invoke(*this, engine::MethodArgs(args, given), &result)) return BadParam(this, msg);
  const bool* handled = std::any_cast<bool>(&result);
  return handled && *handled;
}
