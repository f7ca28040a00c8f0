/*
 * Builds a window's scene structure, fills it with parts borrowed from the template pool and
 * carries it through start, show, close and destruction. onCreate loads the content at alpha 0,
 * the start routine waits for the parts before it marks the window initialised, and onShow brings
 * the content to alpha 1. Show and Close go through GUIMgr. Owner links and m_listSubWindow are
 * changed together, and panel depths move by differences, so both pairs must stay in step.
 */
#include "ui/framework/GUIWindowBase.h"

#include <algorithm>

#include "engine/LayerMask.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIPoolMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr const char* kModalWindowBox = "Com_ModalWindowBox";
constexpr const char* kNetworkWait = "Com_NetworkWait";
// The game camera order of a covering window that keeps the game camera on; it
// wins over the window manager's 100.
constexpr int32_t kUseGameCameraOrder = 50;

// May return null, for instance without a pool, so the references filled from it are tested before
// use.
engine::GameObject* FromPool(const char* name, engine::GameObject* parent) {
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  return pool ? pool->FindInPool(GPathUtil::Get()->BuildUIPath(name), parent) : nullptr;
}

// An object already going (its pool's instances go first at the end of the
// run) is only forgotten.
void FreeToPool(engine::Ref<engine::GameObject>& ref, bool clear) {
  if (engine::GameObject* go = ref.Get(); go && !engine::IsNullOrDestroying(go))
    if (GUIPoolMgr* pool = GUIPoolMgr::Get()) pool->FreeUI(go, clear);
  // The reference is emptied in either case, so freeing twice is harmless: onDestory frees the
  // wait indicator again although onShow has usually done it.
  ref.Reset();
}

}  // namespace

int GUIWindowBase::ContentWidth() {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  // Without a manager the size is 0, and a panel or collider built from it has no extent.
  return mgr ? mgr->ContentWidth() : 0;
}

int GUIWindowBase::ContentHeight() {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  return mgr ? mgr->ContentHeight() : 0;
}

// -- creation

void GUIWindowBase::onCreate() {
  engine::GameObject* go = gameObject();
  const int uiLayer = engine::LayerMask::NameToLayer("UI");
  if (uiLayer >= 0) go->SetLayer(uiLayer);
  const int width = ContentWidth(), height = ContentHeight();
  if (!go->GetComponent<engine::Panel>()) {
    auto* panel = go->AddComponent<engine::Panel>();
    panel->SetBaseClipRegion(engine::Vector4(0, 0, static_cast<float>(width), static_cast<float>(height)));
    panel->SetDepth(-1);
  }
  if (!m_ContentRoot) {
    engine::GameObject* root = engine::GameObject::Create("ContentRoot", go->transform());
    root->transform()->SetLocalPosition(engine::Vector3::zero());
    root->transform()->SetLocalScale(engine::Vector3::one());
    if (uiLayer >= 0) root->SetLayer(uiLayer);
    root->AddComponent<engine::Widget>();
    m_ContentRoot.Reset(root);
  }
  // The content root must exist by now: onLoad hangs the templates under it, and SetWindowAlpha
  // writes to its widget.
  onLoad();
  SetWindowAlpha(0);
  if ((m_bModal || m_bCoverLowerWindows) && !go->GetComponent<engine::WidgetCollider>()) {
    auto* collider = go->AddComponent<engine::WidgetCollider>();
    collider->size = engine::Vector3(static_cast<float>(width), static_cast<float>(height), 1);
  }
  if (m_bModal && m_bUseBlackPanel && !m_ModalWindowBox) m_ModalWindowBox.Reset(FromPool(kModalWindowBox, m_ContentRoot.Get()));
  if (!m_WaitLoading) {
    // The indicator hangs on the window's object and not under the content root, so the content's
    // alpha 0 does not hide it.
    m_WaitLoading.Reset(FromPool(kNetworkWait, go));
    if (engine::GameObject* wait = m_WaitLoading.Get()) wait->SetActive(true);
  }
  GUIWndBase::onCreate();
}

void GUIWindowBase::onLoad() {
  m_listPrefabObject.clear();
  if (m_bDontWaitInitialize) m_bInit = true;
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  if (!pool) return;
  for (const std::string& path : m_listPrefabPath) {
    engine::GameObject* inst = pool->FindInPool(path, m_ContentRoot.Get());
    // A template without an instance is skipped, so the positions in the two lists can differ: if
    // the second of three paths yields nothing, the third one's object is at index 1.
    if (!inst) continue;
    m_listPrefabObject.emplace_back(inst);
    for (GUIWndBase* part : inst->GetComponentsInChildren<GUIWndBase>(true)) {
      // The owner is set before ManualInit, so that a part can already reach its window while it
      // initialises.
      part->SetOwner(this);
      part->ManualInit();
      if (m_bDontWaitInitialize) part->m_bInit = true;
      m_listChild.emplace_back(part);
    }
  }
}

// -- start

void GUIWindowBase::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GUIWindowBase::StartRoutine() {
  while (!IsChildInit()) co_await engine::NextFrame{};
  onStart();
  onInitialize();
  // Set after both hooks, so waiting DoAction calls run on a finished window. With
  // m_bDontWaitInitialize the flag has been true since onLoad, and actions may run before these
  // hooks.
  m_bInit = true;
  // Still hanging under the hidden root (loaded, not shown): out of sight. A
  // window whose show is pending stays active, so that the routines started on
  // it meanwhile (DoAction) survive until it is shown.
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  if (mgr && mgr->IsClosed(this) && !mgr->IsShowPending(this)) gameObject()->SetActive(false);
}

void GUIWindowBase::DoAction(ActionFunc Func, ObjectArray Param) {
  // On an inactive window the action is dropped, not kept for later.
  if (!gameObject()->activeInHierarchy()) return;
  StartCoroutine(ActionRoutine(std::move(Func), std::move(Param)));
}

// The parameters are taken by value so that the coroutine owns them while it waits; references
// could dangle once DoAction has returned.
engine::Routine GUIWindowBase::ActionRoutine(ActionFunc Func, ObjectArray Param) {
  while (!IsInit()) co_await engine::NextFrame{};
  if (Func) Func(this, Param);
}

// -- showing and closing

void GUIWindowBase::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (m_FadeCallback) {
    // The callback is moved out and the member cleared before the call, so the callback can
    // register a new one for the next show without losing it.
    auto callback = std::move(m_FadeCallback);
    m_FadeCallback = nullptr;
    callback();
  }
  // Dynamic fonts get the glyphs of their texts before the labels are drawn.
  for (engine::Label* label : gameObject()->GetComponentsInChildren<engine::Label>(true)) {
    if (!label->isDynamic()) continue;
    label->UpdatePrintSettings();
    label->PrepareGlyphs(label->fontSize() * 4);
  }
  // On later shows the reference is already empty and this does nothing.
  FreeToPool(m_WaitLoading, false);
  SetWindowAlpha(1);
  if (m_bAutoSelection) engine::InterfaceCamera::SetSelectedObject(gameObject());
  // The touch blocker is modal too but is left out, so that blocking touches does not trigger
  // ResetArrivaled.
  if ((m_bCoverLowerWindows || m_bModal) && !dynamic_cast<GUIBlockTouchEventWindow*>(this))
    if (GAvatar::IsCreated()) GAvatar::Get()->ResetArrivaled();
}

void GUIWindowBase::onClose() {
  if (engine::InterfaceCamera::selectedObject() == gameObject()) engine::InterfaceCamera::SetSelectedObject(nullptr);
  GUIWndBase::onClose();
  if (auto* own = dynamic_cast<GUIWindowBase*>(owner())) own->RemoveSubWindow(this);
  // The loop runs over a copy, because RemoveSubWindow erases from the list itself and would
  // invalidate its iterators. Each sub-window is detached before it is closed, so its own onClose
  // has no link to this window left to undo.
  const auto subs = m_listSubWindow;
  for (const auto& ref : subs) {
    if (GUIWindowBase* sub = ref.Get()) {
      RemoveSubWindow(sub);
      sub->CloseWindow(false);
    }
  }
  m_listSubWindow.clear();
}

void GUIWindowBase::onDestory() {
  GUIWndBase::onDestory();
  // Borrowed objects go back to the pool before the window's object is destroyed, since children
  // still under it would be destroyed with it.
  FreeToPool(m_WaitLoading, false);
  FreeToPool(m_ModalWindowBox, false);
  for (auto& ref : m_listPrefabObject) FreeToPool(ref, true);
  m_listPrefabObject.clear();
  m_listPrefabPath.clear();
  m_listChild.clear();
  if (auto* own = dynamic_cast<GUIWindowBase*>(owner())) own->RemoveSubWindow(this);
  const auto subs = m_listSubWindow;
  // Sub-windows only lose their owner here; they are not closed.
  for (const auto& ref : subs)
    if (GUIWindowBase* sub = ref.Get()) RemoveSubWindow(sub);
  m_listSubWindow.clear();
  gameObject()->transform()->SetParent(nullptr);
  engine::Object::Destroy(gameObject());
}

void GUIWindowBase::Show() {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->ShowUI(this);
}

void GUIWindowBase::Close(bool bDelete) {
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->CloseUI(this, bDelete);
}

void GUIWindowBase::CloseWindow(bool bDelete) { Close(bDelete); }

bool GUIWindowBase::onBack() { return isActiveAndEnabled() && m_bInit; }

// -- owner chains

void GUIWindowBase::AddSubWindow(GUIWindowBase* wnd) {
  if (!wnd) return;
  // A window has one owner at a time, so it leaves the old owner's list before it joins this one.
  // Adding it here twice keeps a single entry.
  if (auto* other = dynamic_cast<GUIWindowBase*>(wnd->owner()); other && other != this) other->RemoveSubWindow(wnd);
  if (std::none_of(m_listSubWindow.begin(), m_listSubWindow.end(), [&](const auto& r) { return r.Raw() == wnd; })) {
    wnd->SetOwner(this);
    m_listSubWindow.emplace_back(wnd);
  }
}

void GUIWindowBase::RemoveSubWindow(GUIWindowBase* wnd) {
  if (!wnd) return;
  const size_t before = m_listSubWindow.size();
  std::erase_if(m_listSubWindow, [&](const auto& r) { return r.Raw() == wnd; });
  // The owner is cleared only when an entry was really removed, so a call with another window's
  // sub-window does not cut that link.
  if (m_listSubWindow.size() != before) wnd->SetOwner(nullptr);
}

bool GUIWindowBase::IsLinkedWindow(const GUIWindowBase* CompareWnd) const {
  if (!CompareWnd) return false;
  // Compares each window of one chain with the other chain, both starting windows included: two
  // sub-windows of the same window are linked through it. The loops end at a null owner, so owner
  // chains must not form a ring.
  for (const GUIWndBase* mine = this; mine; mine = mine->owner())
    for (const GUIWndBase* theirs = CompareWnd; theirs; theirs = theirs->owner())
      if (mine == theirs) return true;
  return false;
}

// -- depth and look

void GUIWindowBase::SetDepth(int depth) {
  if (depth == m_nDepth) return;
  m_nDepth = depth;
  SortDepth();
}

void GUIWindowBase::SortDepth() {
  m_listPanel.clear();
  // Panels keep their distances because only the difference is added. From depth 0 to 100, panels
  // at -1 and 3 move to 99 and 103; then to 40, the shift is -60 and they lie at 39 and 43. A
  // repeated call shifts by 0 and only refreshes the list.
  const int shift = m_nDepth - m_nBeforeDepth;
  for (engine::Panel* panel : gameObject()->GetComponentsInChildren<engine::Panel>(true)) {
    m_listPanel.emplace_back(panel);
    panel->ShiftDepth(shift);
  }
  m_nBeforeDepth = m_nDepth;
}

bool GUIWindowBase::VisibleBlackPanel() const {
  engine::GameObject* box = m_ModalWindowBox.Get();
  return box && box->activeSelf();
}

void GUIWindowBase::SetVisibleBlackPanel(bool visible) {
  if (engine::GameObject* box = m_ModalWindowBox.Get()) box->SetActive(visible);
}

float GUIWindowBase::WindowAlpha() const {
  engine::GameObject* root = m_ContentRoot.Get();
  engine::Widget* widget = root ? root->GetComponent<engine::Widget>() : nullptr;
  // Without a content root or its widget the window reads as fully transparent.
  return widget ? widget->alpha() : 0.0f;
}

void GUIWindowBase::SetWindowAlpha(float alpha) {
  engine::GameObject* root = m_ContentRoot.Get();
  if (engine::Widget* widget = root ? root->GetComponent<engine::Widget>() : nullptr) widget->SetAlpha(alpha);
}

// -- activation hooks

void GUIWindowBase::OnEnable() {
  // OnDisable tests the same two flags and passes the same object, so the flags should not change
  // while the window is active, or the request made here is not withdrawn.
  if (m_bCoverLowerWindows && m_bUseGameCamera)
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->SetEnableCamera(true, gameObject(), kUseGameCameraOrder);
}

void GUIWindowBase::OnDisable() {
  if (m_bCoverLowerWindows && m_bUseGameCamera && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->RestoreCameraStete(gameObject());
}

// -- touch blocker

void GUIBlockTouchEventWindow::onCreate() {
  // These flags must precede the base onCreate, which reads them: modal adds the collider that
  // catches the touches, and without the black panel flag no box is taken from the pool.
  m_bAutoSelection = false;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_eZLayer = eZLayer::eTopMost;
  GUIWindow::onCreate();
}

void GUIBlockTouchEventWindow::onInitialize() {
  engine::GameObject* child = engine::GameObject::Create("ChildWidget", gameObject()->transform());
  child->SetLayer(gameObject()->layer());
  child->AddComponent<engine::Widget>();
}
