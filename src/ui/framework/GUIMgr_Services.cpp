// The window manager's services around showing windows: fades, touch blocking,
// recycled templates, tooltips, conversions and the content size.

#include "core/GLog.h"
#include "engine/widgets/InterfaceRoot.h"
#include "startup/GPathUtil.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabGroup.h"
#include "ui/framework/PrefabName.h"
#include "ui/framework/GUIPoolMgr.h"
#include "ui/framework/GUIToolTipWindow.h"

// -- fades

namespace {
// The number is cast without a range check, so callers must pass a value the fade window's enum
// knows.
GUIFadeWindow::eType FadeType(int32_t type) { return static_cast<GUIFadeWindow::eType>(type); }
}  // namespace

void GUIMgr::Fade(int32_t type, float intime) {
  OpenUI<GUIFadeWindow>([type, intime](GUIFadeWindow& w) { w.Begin(FadeType(type), intime); });
}

// Works only on a fade window that already exists and reports itself safe; otherwise it warns and
// leaves the screen as it is. FadeInForcibly begins the same kind of fade without that condition
// and passes true, not false, as the last argument.
void GUIMgr::FadeOut(float intime, int32_t type) {
  GUIFadeWindow* fade = GetUI<GUIFadeWindow>();
  if (!fade || !fade->IsSafe()) {
    GLog::LogWarning("Now not loading faded");
    return;
  }
  OpenUI<GUIFadeWindow>([type, intime](GUIFadeWindow& w) { w.Begin(FadeType(type), intime, false); });
}

void GUIMgr::FadeInForcibly(float intime, int32_t type) {
  OpenUI<GUIFadeWindow>([type, intime](GUIFadeWindow& w) { w.Begin(FadeType(type), intime, true); });
}

// The directions are opposite: the scene comes in as the covering window goes out, hence the call
// to the window's FadeOut. A window that exists but is hidden has nothing to uncover and is left
// alone without a warning.
void GUIMgr::FadeIn(float intime) {
  GUIFadeWindow* fade = GetUI<GUIFadeWindow>();
  if (!fade) {
    GLog::LogWarning("Need to Call FadeOut before");
    return;
  }
  if (fade->IsVisible()) fade->FadeOut(intime);
}

bool GUIMgr::IsFade() { return IsVisible<GUIFadeWindow>(); }

// Hides the opening of a window behind a fade. When there is no fade window, or it can't take a
// new fade now, `show` runs at once, so the window still appears, only without the effect.
// Otherwise `show` and its parameters are handed to the fade window, which then decides when to
// run them.
void GUIMgr::FadeUIShow(std::function<GUIWindowBase*(const ObjectArray&)> show, ObjectArray Params) {
  GUIFadeWindow* fade = GetUI<GUIFadeWindow>();
  if (!fade || !fade->IsCanFadeIn() || !fade->IsSafe()) {
    show(Params);
    return;
  }
  OpenUI<GUIFadeWindow>(
      [](GUIFadeWindow& w) { w.Begin(GUIFadeWindow::eType::UIShowBlack, FADE_IN, FADE_STAY, FADE_OUT); });
  fade->AddShowEvent(std::move(show));
  fade->AddParams(Params);
}

// The name is copied into a string because the view may no longer be valid when the fade window
// runs the callback. The manager is looked up again at that moment too, since the one found here
// may be gone by then. The callback returns null even when the window was shown.
void GUIMgr::FadeUIOf(std::string_view window, ObjectArray Params) {
  GUIMgr* ui = GetIfSafe();
  if (!ui) return;
  ui->FadeUIShow(
      [name = std::string(window)](const ObjectArray& p) -> GUIWindowBase* {
        if (GUIMgr* now = GetIfSafe()) now->ShowUIByName(name, p);
        return nullptr;
      },
      std::move(Params));
}

// Unlike FadeUIShow, this opens the fade window when there is none yet, so it goes on with the
// pointer OpenUI returns and not with the one looked up first.
void GUIMgr::FadeUICustomShow(std::function<GUIWindowBase*(const ObjectArray&)> show, int32_t type, float intime,
                              float waittime, float outtime, ObjectArray Params) {
  GUIFadeWindow* fade = GetUI<GUIFadeWindow>();
  if (fade && !fade->IsCanFadeIn() && !fade->IsSafe()) {
    show(Params);
    return;
  }
  fade = OpenUI<GUIFadeWindow>([type, intime, waittime, outtime](GUIFadeWindow& w) {
    w.Begin(FadeType(type), intime, waittime, outtime);
  });
  if (!fade) return;
  fade->AddShowEvent(std::move(show));
  fade->AddParams(Params);
}

// -- touch blocking

void GUIMgr::BlockTouchEvent(bool bEnable) {
  if (bEnable)
    ShowUI<GUIBlockTouchEventWindow>();
  else
    CloseUI<GUIBlockTouchEventWindow>(false);
}

void GUIMgr::BlockTouchEventBySecond(float bEnableTime) { StartCoroutine(_DOBlockEvent(bEnableTime)); }

// The wait hands control back to the engine between the two calls, so frames go on while touches
// are blocked: with 1.5 the blocking window is closed at the first resume after about one and a
// half seconds.
engine::Routine GUIMgr::_DOBlockEvent(float seconds) {
  BlockTouchEvent(true);
  co_await engine::WaitForSeconds{seconds};
  BlockTouchEvent(false);
}

// -- recycled templates

engine::GameObject* GUIMgr::AllocRecycleUI(const std::string& name, engine::GameObject* parent) {
  // The pool is keyed by the full path built here, not by the bare name. Null comes back when
  // there is no pool or when the pool can't supply an instance, so callers must check.
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  return pool ? pool->FindInPool(GPathUtil::Get()->BuildUIPath(name), parent) : nullptr;
}

// The path is ignored: both this overload and the one taking a group find the template by name
// alone.
engine::GameObject* GUIMgr::AllocRecycleUI(const std::string& /*strPath*/, const std::string& name,
                                           engine::GameObject* parent) {
  return AllocRecycleUI(name, parent);
}

engine::GameObject* GUIMgr::AllocRecycleUI(PrefabGroup /*group*/, PrefabName name, engine::GameObject* parent) {
  return AllocRecycleUI(ToString(name), parent);
}

// Passing false parks the instance for reuse instead of destroying it. Without a pool nothing is
// done, and the object stays where it is.
void GUIMgr::FreeRecycleUI(engine::GameObject* obj) {
  if (GUIPoolMgr* pool = GUIPoolMgr::Get()) pool->FreeUI(obj, false);
}

// -- tooltips

void GUIMgr::ShowToolTipOf(GUIToolTipWindow::eToolTip_Path ePath, const std::string& contentClass,
                           engine::GameObject* Target, engine::Pivot pivot, ObjectArray Param) {
  // The target is captured as a Ref, not a raw pointer, so if it has been destroyed when the
  // callback runs, Begin gets null and not a dangling address.
  OpenUI<GUIToolTipWindow>([ePath, contentClass, target = engine::Ref<engine::GameObject>(Target), pivot,
                            content = std::move(Param)](GUIToolTipWindow& w) {
    w.Begin(ePath, contentClass, target.Get(), pivot, content);
  });
}

// -- conversions, cameras and size

engine::Vector3 GUIMgr::WorldToScreenPoint(const engine::Vector3& worldPos) const {
  // Without a camera the result is the zero vector, which a caller can't tell from a real point at
  // zero; only the log shows the difference. ScreenToWorldPoint behaves the same way.
  engine::Camera* cam = m_Camera.Get();
  if (!cam) {
    GLog::LogWarning("m_Camera is Null");
    return engine::Vector3::zero();
  }
  return cam->WorldToScreenPoint(worldPos);
}

engine::Vector3 GUIMgr::ScreenToWorldPoint(const engine::Vector3& screenPos) const {
  engine::Camera* cam = m_Camera.Get();
  if (!cam) {
    GLog::LogWarning("m_Camera is Null");
    return engine::Vector3::zero();
  }
  return cam->ScreenToWorldPoint(screenPos);
}

// Does nothing, and logs nothing, when the effect camera is gone.
void GUIMgr::SetScreenEffectRenderTarget(const std::shared_ptr<engine::RenderTexture>& texture) {
  if (engine::Camera* cam = m_Camera_ScreenEffect.Get()) cam->targetTexture = texture;
}

// Zero means that the visible root is gone or has no InterfaceRoot, so test the result before
// dividing by it. The width is the configured manualWidth, whereas ContentHeight asks the root for
// its active height.
int GUIMgr::ContentWidth() const {
  engine::GameObject* root = m_RootVisible.Get();
  auto* ui = root ? root->GetComponent<engine::InterfaceRoot>() : nullptr;
  return ui ? ui->manualWidth : 0;
}

int GUIMgr::ContentHeight() const {
  engine::GameObject* root = m_RootVisible.Get();
  auto* ui = root ? root->GetComponent<engine::InterfaceRoot>() : nullptr;
  return ui ? ui->activeHeight() : 0;
}

// Two nulls are not linked, because the first test needs a real object. The same object is linked
// to itself even outside any window. Otherwise the enclosing window of each is looked up through
// its parents, and the question is put to the window of `comp1`, so the order of the arguments
// decides which window answers.
bool GUIMgr::IsLinkedObject(engine::GameObject* comp1, engine::GameObject* comp2) const {
  if (comp1 && comp1 == comp2) return true;
  if (!comp1 || !comp2) return false;
  auto* a = comp1->GetComponentInParent<GUIWindowBase>();
  auto* b = comp2->GetComponentInParent<GUIWindowBase>();
  if (!a || !b) return false;
  return a->IsLinkedWindow(b);
}
