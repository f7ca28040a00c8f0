/*
 * Moves windows between a hidden and a visible root and keeps the shown ones in per-layer lists,
 * from which depth, covering, dimming, back key and frame calls are worked out. A window is made
 * under the hidden root; a show routine waits until it is initialised, moves it to the visible
 * root, lists it and sorts its layer before the window's own show code runs. Closing takes the
 * reverse path, and the parent, not a flag, tells whether a window is closed. Callbacks may open,
 * close or destroy windows, so loops run over copies of weak references.
 */
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIMgrSteps.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUINotifyMsgDispatcher.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/framework/GUIPoolMgr.h"
#include "presentation/camera/GGameCameraManager.h"

namespace {

constexpr size_t kLayerCount = static_cast<size_t>(GUIWindowBase::eZLayer::eMax);
// The manager's own game-camera request.
constexpr int32_t kCameraOrder = 100;
// A layer holds this many windows before its depths reach the next layer's.
constexpr int kWindowsPerLayer = 1 << (GUIMgr::OFFSET_OF_LAYER_DEPTH - GUIMgr::OFFSET_OF_WINDOW_DEPTH);

void SetLayerRecursively(engine::GameObject* go, int layer) {
  go->WalkTree(true, [layer](engine::GameObject* g) {
    g->SetLayer(layer);
    return true;
  });
}

using GUIMgrSteps::Step;

// The list is made on first use, so steps can be added during static initialisation, whatever the
// order of the source files.
std::vector<Step>& CreateSteps() {
  static std::vector<Step> steps;
  return steps;
}

std::vector<Step>& LanguageSteps() {
  static std::vector<Step> steps;
  return steps;
}

// Null steps and repeats are dropped; the rest run in the order they were added.
void AddStep(std::vector<Step>& steps, Step step) {
  if (step && std::find(steps.begin(), steps.end(), step) == steps.end()) steps.push_back(step);
}

// Only local position and scale are reset; the rotation is not touched. A null root leaves the
// object without a parent.
void PlaceUnder(engine::GameObject* go, engine::GameObject* root) {
  engine::Transform* t = go->transform();
  t->SetParent(root ? root->transform() : nullptr, false);
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalScale(engine::Vector3::one());
}

}  // namespace

// -- singleton

void GUIMgr::OnCreateInstance() {
  GSingletoneByComponent<GUIMgr>::OnCreateInstance();
  m_MsgDispatcher.Reset(GetComponent<GUINotifyMsgDispatcher>());
  if (!m_MsgDispatcher) m_MsgDispatcher.Reset(gameObject()->AddComponent<GUINotifyMsgDispatcher>());
  if (engine::GameObject* root = m_RootVisible.Get())
    m_TouchEventHandler.Reset(root->AddComponent<GUITouchEventHandler>());
  for (auto& layer : m_listLayerWindows) layer.clear();
  m_sndBackBtn.Reset(GetComponent<engine::AudioSource>());
  if (GLocalizeMgr* loc = GLocalizeMgr::Get()) loc->m_OnChangeLanguageWindows += engine::Action::Bind(this, &GUIMgr::OnChangeLanguage);
  // The steps come last, so they find the dispatcher, the touch handler and the language
  // subscription in place.
  for (Step step : CreateSteps()) step(*this);
}

void GUIMgr::OnDestroyInstance() {
  // The other singletons may already be gone at this point, hence the IsSafe checks. The camera
  // request is keyed by this game object and is given back under the same key.
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->RestoreCameraStete(gameObject());
  DestoryAllUI();
  if (GLocalizeMgr::IsSafe()) GLocalizeMgr::Get()->m_OnChangeLanguageWindows -= engine::Action::Bind(this, &GUIMgr::OnChangeLanguage);
  GSingletoneByComponent<GUIMgr>::OnDestroyInstance();
}

// -- registry

GUIWindow* GUIMgr::GetUI(std::type_index type) const {
  auto it = m_mapWindows.find(type);
  if (it == m_mapWindows.end()) return nullptr;
  GUIWindow* wnd = it->second.Get();
  // A window being destroyed counts as absent, so a load in that time makes a new one.
  return wnd && !wnd->IsDestroying() ? wnd : nullptr;
}

GUIWindowBase* GUIMgr::CreateWindow(
    std::type_index type, const std::string& className,
    const std::function<GUIWindowBase*(engine::Transform*, const std::string&)>& make, bool registered) {
  engine::GameObject* hidden = m_RootInVisible.Get();
  // Adding the component runs the window's creation (its parts are loaded).
  GUIWindowBase* wnd = make(hidden ? hidden->transform() : nullptr, className);
  if (!wnd) return nullptr;  // its own Awake destroyed it
  engine::GameObject* go = wnd->gameObject();
  go->SetActive(true);
  PlaceUnder(go, hidden);
  if (hidden) SetLayerRecursively(go, hidden->layer());
  // A window that does not wait for its start is initialised already; the
  // others are put out of sight by their start routine.
  if (wnd->IsInit()) go->SetActive(false);
  // A live entry is kept; a dead or destroying one is overwritten.
  if (registered && !GetUI(type)) m_mapWindows[type].Reset(static_cast<GUIWindow*>(wnd));
  return wnd;
}

// Searches by stored pointer, because the caller knows the window but not the type it was
// registered under.
void GUIMgr::Unregister(const GUIWindowBase* wnd) {
  for (auto it = m_mapWindows.begin(); it != m_mapWindows.end(); ++it)
    if (it->second.Raw() == wnd) {
      m_mapWindows.erase(it);
      return;
    }
}

bool GUIMgr::IsShowPending(const GUIWindowBase* wnd) const {
  auto it = m_mapDoShowRoutine.find(wnd);
  // A finished routine still in the map does not count as pending.
  return it != m_mapDoShowRoutine.end() && !it->second.IsDone();
}

void GUIMgr::StopPendingShow(const GUIWindowBase* wnd) {
  auto it = m_mapDoShowRoutine.find(wnd);
  if (it == m_mapDoShowRoutine.end()) return;
  StopCoroutine(it->second);
  m_mapDoShowRoutine.erase(it);
}

// Closed means lying directly under the hidden root. A freshly loaded window is therefore closed
// too, while one merely deactivated by a covering window is not.
bool GUIMgr::IsClosed(const GUIWindowBase* wnd) const {
  if (!wnd) return false;
  engine::Transform* parent = wnd->transform()->parent();
  engine::GameObject* hidden = m_RootInVisible.Get();
  return parent && hidden && parent == hidden->transform();
}

std::vector<GUIWindowBase*> GUIMgr::LayerWindows(eZLayer layer) const {
  std::vector<GUIWindowBase*> out;
  for (const auto& ref : m_listLayerWindows[static_cast<size_t>(layer)])
    if (GUIWindowBase* w = ref.Get()) out.push_back(w);
  return out;
}

// -- showing

void GUIMgr::ShowUI(GUIWindowBase* wnd, ShowFunc Func, ObjectArray Param) {
  StartShow(wnd, std::move(Func), std::move(Param), OpenFunc{});
}

void GUIMgr::OpenUI(GUIWindowBase* wnd, OpenFunc open) { StartShow(wnd, ShowFunc{}, ObjectArray{}, std::move(open)); }

void GUIMgr::StartShow(GUIWindowBase* wnd, ShowFunc Func, ObjectArray Param, OpenFunc Open) {
  if (engine::IsNullOrDestroying(wnd) || IsShowPending(wnd)) return;
  m_mapDoShowRoutine.erase(wnd);
  engine::Coroutine routine =
      StartCoroutine(_DoShow(engine::Ref<GUIWindowBase>(wnd), std::move(Func), std::move(Param), std::move(Open)));
  // A ready window is shown inside StartCoroutine, and the routine has then already erased its map
  // entry; storing it now would leave a finished one behind.
  if (routine && !routine.IsDone()) m_mapDoShowRoutine[wnd] = routine;
}

engine::Routine GUIMgr::_DoShow(engine::Ref<GUIWindowBase> ref, ShowFunc Func, ObjectArray Param, OpenFunc Open) {
  GUIWindowBase* wnd = ref.Get();
  if (!wnd) co_return;
  engine::GameObject* visible = m_RootVisible.Get();
  // Activated while still under the hidden root, so that a window waiting for its start can run it
  // and become initialised.
  wnd->gameObject()->SetActive(true);
  if (visible) SetLayerRecursively(wnd->gameObject(), visible->layer());
  while (true) {
    // The window may be destroyed during a wait, so the reference is resolved again each frame.
    wnd = ref.Get();
    if (!wnd) co_return;
    if (wnd->IsInit()) break;
    co_await engine::NextFrame{};
  }
  // The window's start routine may have put it out of sight during the wait, so it is activated a
  // second time.
  wnd->gameObject()->SetActive(true);
  PlaceUnder(wnd->gameObject(), visible);

  // Show time and sequence must be set before SortLayer, which reads both. Showing a listed window
  // again renews them and brings it in front of others of equal order, without a second entry.
  wnd->SetShowTime(engine::Time::time());
  m_showSeq[wnd] = ++m_showSequence;
  auto& list = m_listLayerWindows[static_cast<size_t>(wnd->zLayer())];
  if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.Raw() == wnd; })) list.emplace_back(wnd);
  SortLayer(wnd->zLayer());
  VisibilityPass(nullptr);
  if (wnd->HaveBlackPanel()) BlackPanelPass(nullptr);

  // A typed show replaces onShow altogether. A callback runs after an onShow with no parameters
  // and receives them itself; otherwise onShow gets them.
  if (Open) {
    Open(wnd);
  } else if (Func) {
    wnd->onShow({});
    Func(wnd, Param);
  } else {
    wnd->onShow(Param);
  }
  m_mapDoShowRoutine.erase(wnd);
}

void GUIMgr::SortLayer(eZLayer layer) {
  auto& list = m_listLayerWindows[static_cast<size_t>(layer)];
  // Dead references go first, because the comparison below dereferences every entry.
  std::erase_if(list, [](const auto& r) { return !r.Get(); });
  // Back to front: two windows of order 0 shown at 10 s and 12 s keep that sequence, and one of
  // order 5 shown at 1 s still ends in front of both.
  std::stable_sort(list.begin(), list.end(), [this](const auto& ra, const auto& rb) {
    const GUIWindowBase* a = ra.Get();
    const GUIWindowBase* b = rb.Get();
    if (a->Order() != b->Order()) return a->Order() < b->Order();
    if (a->ShowTime() != b->ShowTime()) return a->ShowTime() < b->ShowTime();
    auto sa = m_showSeq.find(a), sb = m_showSeq.find(b);
    return (sa == m_showSeq.end() ? 0 : sa->second) < (sb == m_showSeq.end() ? 0 : sb->second);
  });
  for (size_t i = 0; i < list.size(); ++i) {
    GUIWindowBase* w = list[i].Get();
    const int index = static_cast<int>(i);
#ifndef NDEBUG
    if (index >= kWindowsPerLayer)
      GLog::LogWarning("GUIMgr: window {0} of layer {1} lies beyond its layer's depths", w->ClassName(),
                       static_cast<int>(layer));
#endif
    // Layer 2, index 3 gives 8192 | 192 = 8384. The last index that fits a layer is 63, which adds
    // 4032, just below the next layer's 4096.
    const int depth = (static_cast<int>(layer) << OFFSET_OF_LAYER_DEPTH) | (index << OFFSET_OF_WINDOW_DEPTH);
    if (w->depth() != depth) w->SetDepth(depth);
  }
}

// Layers are always walked front to back; frontFirst only sets the direction inside a layer. Each
// list is copied when its layer is reached, so f may change the lists, and windows destroyed
// meanwhile are skipped. A false from f ends the whole walk, not just the layer.
template <class F>
void GUIMgr::ForEachShown(bool frontFirst, F&& f) {
  for (size_t l = kLayerCount; l-- > 0;) {
    const auto snapshot = m_listLayerWindows[l];
    if (frontFirst) {
      for (size_t i = snapshot.size(); i-- > 0;)
        if (GUIWindowBase* w = snapshot[i].Get(); w && !f(w)) return;
    } else {
      for (const auto& ref : snapshot)
        if (GUIWindowBase* w = ref.Get(); w && !f(w)) return;
    }
  }
}

// Front to back, windows stay active up to and including the first covering one. With A plain, B
// covering, C plain and D 3D, only C is deactivated. Windows hidden by an earlier cover are
// activated again here once it is gone. `except` is a window being closed that is still listed.
void GUIMgr::VisibilityPass(const GUIWindowBase* except) {
  bool coverMet = false;
  ForEachShown(true, [&](GUIWindowBase* w) {
    if (w == except || IsClosed(w)) return true;
    w->gameObject()->SetActive(!coverMet || w->is3DUI());
    if (!coverMet && w->CoverLower()) coverMet = true;
    return true;
  });
  CameraRequest(coverMet);
}

void GUIMgr::CameraRequest(bool coverMet) {
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->SetEnableCamera(!coverMet, gameObject(), kCameraOrder);
}

// The first window with a black panel shows it and those behind hide theirs, so the dimming does
// not add up.
void GUIMgr::BlackPanelPass(const GUIWindowBase* except) {
  bool shown = false;
  ForEachShown(true, [&](GUIWindowBase* w) {
    if (w == except || IsClosed(w) || !w->HaveBlackPanel()) return true;
    w->SetVisibleBlackPanel(!shown);
    shown = true;
    return true;
  });
}

// -- closing

void GUIMgr::RemoveFromLayers(const GUIWindowBase* wnd) {
  // Compares stored pointers, so a window whose destruction has begun is still found.
  for (auto& list : m_listLayerWindows) std::erase_if(list, [&](const auto& r) { return r.Raw() == wnd; });
  m_showSeq.erase(wnd);
}

bool GUIMgr::CloseUI(GUIWndBase* part, bool bDestory) {
  auto* wnd = dynamic_cast<GUIWindowBase*>(part);
  if (!wnd) return false;
  // A show still waiting is stopped first, or it would bring the window back after the close.
  StopPendingShow(wnd);
  wnd->StopAllCoroutines();
  if (bDestory && dynamic_cast<GUIWindow*>(wnd)) Unregister(wnd);
  if (!IsClosed(wnd)) {
    // onClose runs before the move, so the window still counts as open inside it. A window already
    // under the hidden root gets no onClose.
    if (wnd->IsInit()) wnd->onClose();
    PlaceUnder(wnd->gameObject(), m_RootInVisible.Get());
  }
  wnd->gameObject()->SetActive(false);
  // Asked before the destroy, which gives the black panel back to the pool.
  const bool dimmed = wnd->HaveBlackPanel();
  if (bDestory) wnd->onDestory();
  // The window stays listed until the end of the close, so both passes are told to ignore it. They
  // run only if it covered or dimmed something.
  if (wnd->CoverLower()) VisibilityPass(wnd);
  if (dimmed) BlackPanelPass(wnd);
  RemoveFromLayers(wnd);
  return true;
}

void GUIMgr::CloseAllUI(eZLayer startLayer) {
  if (static_cast<int>(startLayer) < 0) return;
  // eMax is clamped to the last layer, so it closes every layer; a negative layer closes nothing.
  for (int l = std::min(static_cast<int>(startLayer), static_cast<int>(kLayerCount) - 1); l >= 0; --l) {
    auto& list = m_listLayerWindows[static_cast<size_t>(l)];
    const auto snapshot = list;
    for (size_t i = snapshot.size(); i-- > 0;) {
      GUIWindowBase* w = snapshot[i].Get();
      if (!w) continue;
      if (!IsClosed(w)) {
        // Unlike CloseUI, the move comes before onClose: a CloseUI called from there finds the
        // window closed and does not run onClose again.
        PlaceUnder(w->gameObject(), m_RootInVisible.Get());
        if (w->IsInit()) w->onClose();
      }
      w->gameObject()->SetActive(false);
      StopPendingShow(w);
      m_showSeq.erase(w);
    }
    list.clear();
  }
}

void GUIMgr::DestoryAllUI() {
  // Searches the object tree, not the registry, which also reaches common windows and those never
  // shown.
  const auto windows = gameObject()->GetComponentsInChildren<GUIWindowBase>(true);
  std::vector<engine::Ref<GUIWindowBase>> refs(windows.begin(), windows.end());
  for (const auto& ref : refs)
    if (GUIWindowBase* w = ref.Get(); w && !IsClosed(w) && w->IsInit()) w->onClose();
  // Destroying starts only after every onClose has run, so a closing window can still use the
  // others. The references guard against windows that destroy one another.
  for (const auto& ref : refs)
    if (GUIWindowBase* w = ref.Get()) w->onDestory();
  m_mapWindows.clear();
  for (auto& list : m_listLayerWindows) list.clear();
  for (auto& [wnd, routine] : m_mapDoShowRoutine) StopCoroutine(routine);
  m_mapDoShowRoutine.clear();
  m_showSeq.clear();
}

void GUIMgr::DestoryInvisibleWindow() {
  engine::GameObject* hidden = m_RootInVisible.Get();
  if (!hidden) return;
  const auto windows = hidden->GetComponentsInChildren<GUIWindowBase>(true);
  std::vector<engine::Ref<GUIWindowBase>> refs(windows.begin(), windows.end());
  for (const auto& ref : refs) {
    GUIWindowBase* w = ref.Get();
    // An active window under the hidden root may still be waiting for its start, so it is spared,
    // as are static ones.
    if (!w || w->gameObject()->activeSelf() || w->isStatic()) continue;
    Unregister(w);
    StopPendingShow(w);
    w->onDestory();
  }
}

// -- input and frames

void GUIMgr::OnGUI(engine::Event& e) {
  // While an input field has the focus, Escape is left to it.
  if (engine::InterfaceCamera::inputHasFocus()) return;
  if (e.type != engine::EventType::KeyDown || e.keyCode != engine::KeyCode::Escape) return;
  if (engine::AudioSource* snd = m_sndBackBtn.Get()) snd->Play();
  Back();
  // The key counts as used, and the sound plays, even when no window took it.
  e.Use();
}

void GUIMgr::Back() {
  ForEachShown(true, [](GUIWindowBase* w) {
    // A window deactivated by a covering one is not asked, so the back key cannot reach behind a
    // cover.
    if (w->isActiveAndEnabled() && w->m_bInit && w->onBack()) return false;
    return true;
  });
}

void GUIMgr::Update() {
  // Activity is not checked: windows deactivated by a cover still get their updates. Inside a
  // layer the calls go back to front.
  ForEachShown(false, [](GUIWindowBase* w) {
    if (!w->IsDestroying()) w->onUpdate();
    return true;
  });
}

void GUIMgr::LateUpdate() {
  ForEachShown(false, [](GUIWindowBase* w) {
    if (!w->IsDestroying()) w->onLateUpdate();
    return true;
  });
}

void GUIMgr::OnChangeLanguage() {
  // Windows are destroyed, not just closed, so the next load builds them anew. The steps then
  // start with an empty registry.
  DestoryAllUI();
  for (Step step : LanguageSteps()) step(*this);
}

// -- feature steps

void GUIMgrSteps::AddCreateStep(Step step) { AddStep(CreateSteps(), step); }

// A language step added while the manager lives runs at the next change, whereas a create step
// added then has missed this manager's creation.
void GUIMgrSteps::AddLanguageStep(Step step) { AddStep(LanguageSteps(), step); }
