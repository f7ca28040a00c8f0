#pragma once
// The window manager: the one owner of every window.
//
// Contract:
// - A window class is loaded at most once (LoadUI) and kept, hidden under the
//   hidden root, between uses; only GUIWindow classes are registered, a
//   GUICommonWindow is made anew for every load. The registry holds only live
//   windows: every path that destroys a registered window unregisters it.
// - ShowUI returns the window at once; it is shown when it and its parts report
//   IsInit (at once for a loaded, started window). A show already pending for a
//   window makes later ShowUI calls for it do nothing. Shown windows sit in one
//   of five layers (eZLayer) in order (m_shOrder, then show time: the newest in
//   front) with the depth (layer << 12) | (index << 6).
// - A covering window deactivates every window behind it but 3D ones and turns
//   the game-camera request (order 100) off; the front-most shown window with a
//   black panel dims the screen.
// - CloseUI hides a window (back under the hidden root, still registered);
//   with destroy it is unregistered and destroyed. CloseAllUI(layer) closes the
//   shown windows of that layer and below without recomputing anything.
// - Every frame shown windows get onUpdate and onLateUpdate, front layer first,
//   over snapshots of the layer lists (a window may close itself meanwhile);
//   the back key goes to the front-most window that takes it.
// - The manager lives for the whole run (kept across scene loads); its roots
//   and cameras come from its template "Manager/_GUIMgr".

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "core/ObjectArray.h"
#include "engine/Camera.h"
#include "engine/GUIEvents.h"
#include "engine/Routine.h"
#include "engine/TypeName.h"
#include "ui/framework/GUIToolTipWindow.h"
#include "ui/framework/GUIWindowBase.h"
#include "startup/GPrefabTool.h"

namespace engine {
class AudioSource;
class RenderTexture;
}  // namespace engine
class GUINotifyMsgDispatcher;
class GUITouchEventHandler;
enum class PrefabGroup : int;
enum class PrefabName : int;

class GUIMgr : public GSingletoneByComponent<GUIMgr>, public engine::GUIEventListener {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_Before, "Manager/_GUIMgr", true)
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::Windows;
  using eZLayer = GUIWindowBase::eZLayer;
  // A show callback: the window and the caller's parameters.
  using ShowFunc = std::function<void(GUIWindowBase* wnd, const ObjectArray& Param)>;

  static constexpr int OFFSET_OF_LAYER_DEPTH = 12;
  static constexpr int OFFSET_OF_WINDOW_DEPTH = 6;
  static constexpr float FADE_IN = 0.2f;
  static constexpr float FADE_STAY = 0.6f;
  static constexpr float FADE_OUT = 0.2f;

  // Set in the manager's template.
  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::Camera> m_Camera_ScreenEffect;
  engine::Ref<engine::GameObject> m_RootVisible;
  engine::Ref<engine::GameObject> m_RootInVisible;
  engine::Ref<engine::GameObject> m_RootFx;

  // -- loading and showing
  template <class T>
  T* LoadUI();
  template <class T>
  T* ShowUI() {
    return ShowUI<T>(ShowFunc{}, ObjectArray{});
  }
  template <class T>
  T* ShowUI(ObjectArray Param) {
    return ShowUI<T>(ShowFunc{}, std::move(Param));
  }
  template <class T>
  T* ShowUI(ShowFunc Func, ObjectArray Param) {
    T* wnd = LoadUI<T>();
    ShowUI(wnd, std::move(Func), std::move(Param));
    return wnd;
  }
  void ShowUI(GUIWindowBase* wnd) { ShowUI(wnd, ShowFunc{}, ObjectArray{}); }
  void ShowUI(GUIWindowBase* wnd, ShowFunc Func, ObjectArray Param);
  // A typed show: the window is loaded and shown as ShowUI does, and once it
  // is ready `open` runs in the place of its onShow(Param). `open` calls the
  // window's own typed show, which shows it as onShow does with a parameter
  // list (the list's entry reads the list and comes to the same code).
  using OpenFunc = std::function<void(GUIWindowBase* wnd)>;
  template <class T, class F>
  T* OpenUI(F open) {
    T* wnd = LoadUI<T>();
    OpenUI(wnd, [open = std::move(open)](GUIWindowBase* w) { open(*static_cast<T*>(w)); });
    return wnd;
  }
  void OpenUI(GUIWindowBase* wnd, OpenFunc open);

  template <class T>
  T* GetUI() const {
    return static_cast<T*>(GetUI(std::type_index(typeid(T))));
  }
  GUIWindow* GetUI(std::type_index type) const;
  template <class T>
  bool IsVisible() const {
    GUIWindow* wnd = GetUI(std::type_index(typeid(T)));
    return wnd && wnd->IsVisible();
  }
  // -- the same for callers that may run while there is no manager (before
  // start-up, after it went: the interface's bindings, which the game calls
  // at any time): each does nothing then, and Visible answers "no".
  template <class T>
  static T* ShowIfSafe(ObjectArray Param = {}) {
    GUIMgr* ui = GetIfSafe();
    return ui ? ui->ShowUI<T>(std::move(Param)) : nullptr;
  }
  template <class T, class F>
  static T* OpenIfSafe(F open) {
    GUIMgr* ui = GetIfSafe();
    return ui ? ui->OpenUI<T>(std::move(open)) : nullptr;
  }
  template <class T>
  static void CloseIfSafe() {
    if (GUIMgr* ui = GetIfSafe()) ui->CloseUI<T>(false);
  }
  template <class T>
  static void LoadIfSafe() {
    if (GUIMgr* ui = GetIfSafe()) ui->LoadUI<T>();
  }
  template <class T>
  static bool Visible() {
    GUIMgr* ui = GetIfSafe();
    return ui && ui->IsVisible<T>();
  }
  template <class T>
  static void CloseIfVisible() {
    if (Visible<T>()) CloseIfSafe<T>();
  }
  // The window shown once the screen's fade is black; the fade does not wait
  // for it to be ready.
  template <class T>
  static void FadeIn(ObjectArray Param = {}) {
    GUIMgr* ui = GetIfSafe();
    if (!ui) return;
    ui->FadeUIShow(
        [](const ObjectArray& p) -> GUIWindowBase* {
          ShowIfSafe<T>(p);
          return nullptr;
        },
        std::move(Param));
  }
  // The window of class T when it is made and visible, else null.
  template <class T>
  static T* Shown() {
    GUIMgr* ui = GetIfSafe();
    T* wnd = ui ? ui->GetUI<T>() : nullptr;
    return wnd && wnd->IsVisible() ? wnd : nullptr;
  }
  // The made window (not made here) rebuilds itself from its model.
  template <class T>
  static void Refresh() {
    GUIMgr* ui = GetIfSafe();
    if (T* wnd = ui ? ui->GetUI<T>() : nullptr) wnd->UpdateData();
  }
  // True while a show of the window is pending.
  bool IsShowPending(const GUIWindowBase* wnd) const;

  // -- windows by class name, for callers that cannot name the class (the
  // window framework's own parts, template bindings). The name is the
  // window's registered component type and shares its registration with
  // LoadUI<T>; a name that is not a window class loads and shows nothing (a
  // warning), closes nothing and is never visible.
  GUIWindowBase* LoadUIByName(std::string_view className);
  GUIWindowBase* ShowUIByName(std::string_view className, ObjectArray Param);
  // Closes the registered window, or every shown common window, of the class.
  bool CloseUIByName(std::string_view className, bool bDestory);
  bool IsVisibleByName(std::string_view className) const;
  // The registered window of the class, or null (also for a common window).
  GUIWindow* GetUIByName(std::string_view className) const;

  // -- closing
  template <class T>
  bool CloseUI(bool bDestory) {
    GUIWindow* wnd = GetUI(std::type_index(typeid(T)));
    return wnd ? CloseUI(wnd, bDestory) : false;
  }
  bool CloseUI(GUIWndBase* wnd, bool bDestory);
  bool IsClosed(const GUIWindowBase* wnd) const;
  void CloseAllUI(eZLayer startLayer);
  void DestoryAllUI();
  void DestoryInvisibleWindow();
  void Back();
  void OnChangeLanguage();

  // -- the shown windows of a layer, back to front
  std::vector<GUIWindowBase*> LayerWindows(eZLayer layer) const;

  GUINotifyMsgDispatcher* MsgDispatcher() const { return m_MsgDispatcher.Get(); }
  GUITouchEventHandler* TouchEventHandler() const { return m_TouchEventHandler.Get(); }
  engine::GameObject* RootVisible() const { return m_RootVisible.Get(); }
  engine::GameObject* RootInVisible() const { return m_RootInVisible.Get(); }
  engine::GameObject* RootFX() const { return m_RootFx.Get(); }

  // -- services: fades, touch blocking, recycling, tooltips, conversions
  void Fade(int32_t type, float intime);
  void FadeOut(float intime, int32_t type);
  void FadeInForcibly(float intime, int32_t type);
  void FadeIn(float intime);
  bool IsFade();
  template <class T>
  void FadeUI(ObjectArray Params) {
    FadeUIShow([this](const ObjectArray& p) -> GUIWindowBase* { return ShowUI<T>(p); }, std::move(Params));
  }
  // FadeUI with any show: `show` runs with Params once the screen is black (at
  // once without a ready fade window); the window it returns, or none, ends the fade.
  void FadeUIShow(std::function<GUIWindowBase*(const ObjectArray&)> show, ObjectArray Params);
  // FadeUI of a window by its class name (ShowUIByName), for callers that do
  // not include the window's header: it opens once the screen is black, at
  // once without a ready fade window; nothing without a window manager.
  static void FadeUIOf(std::string_view window, ObjectArray Params);
  template <class T>
  void FadeUICustom(int32_t type, float intime, float waittime, float outtime, ObjectArray Params) {
    FadeUICustomShow([this](const ObjectArray& p) -> GUIWindowBase* { return ShowUI<T>(p); }, type, intime,
                     waittime, outtime,
                     std::move(Params));
  }
  void BlockTouchEvent(bool bEnable);
  void BlockTouchEventBySecond(float bEnableTime);
  // An instance of the interface template "UI/" + name from the template pool,
  // under `parent`; null when there is no such template. The group and
  // `strPath` are not used.
  engine::GameObject* AllocRecycleUI(const std::string& name, engine::GameObject* parent);
  engine::GameObject* AllocRecycleUI(const std::string& strPath, const std::string& name, engine::GameObject* parent);
  engine::GameObject* AllocRecycleUI(PrefabGroup group, PrefabName name, engine::GameObject* parent);
  void FreeRecycleUI(engine::GameObject* obj);
  // The tooltip window with its template, content class T, target, pivot and
  // the content's own values.
  template <class T>
  void ShowToolTip(GUIToolTipWindow::eToolTip_Path ePath, engine::GameObject* Target, engine::Pivot pivot,
                   ObjectArray Param) {
    ShowToolTipOf(ePath, engine::ShortTypeName<T>(), Target, pivot, std::move(Param));
  }
  void ShowToolTipOf(GUIToolTipWindow::eToolTip_Path ePath, const std::string& contentClass,
                     engine::GameObject* Target, engine::Pivot pivot, ObjectArray Param);
  engine::Vector3 WorldToScreenPoint(const engine::Vector3& worldPos) const;
  engine::Vector3 ScreenToWorldPoint(const engine::Vector3& screenPos) const;
  engine::Camera* GetUICamera() const { return m_Camera.Get(); }
  engine::Camera* GetCam_ScreenEffect() const { return m_Camera_ScreenEffect.Get(); }
  void SetScreenEffectRenderTarget(const std::shared_ptr<engine::RenderTexture>& texture);
  int ContentWidth() const;
  int ContentHeight() const;
  bool IsLinkedObject(engine::GameObject* comp1, engine::GameObject* comp2) const;

  // -- engine and singleton hooks
  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI(engine::Event& e) override;

 private:
  GUIWindowBase* CreateWindow(std::type_index type, const std::string& className,
                              const std::function<GUIWindowBase*(engine::Transform*, const std::string&)>& make,
                              bool registered);
  void StartShow(GUIWindowBase* wnd, ShowFunc Func, ObjectArray Param, OpenFunc Open);
  engine::Routine _DoShow(engine::Ref<GUIWindowBase> wnd, ShowFunc Func, ObjectArray Param, OpenFunc Open);
  engine::Routine _DOBlockEvent(float seconds);
  void StopPendingShow(const GUIWindowBase* wnd);
  void SortLayer(eZLayer layer);
  void VisibilityPass(const GUIWindowBase* except);
  void CameraRequest(bool coverMet);
  void BlackPanelPass(const GUIWindowBase* except);
  void Unregister(const GUIWindowBase* wnd);
  void RemoveFromLayers(const GUIWindowBase* wnd);
  void FadeUICustomShow(std::function<GUIWindowBase*(const ObjectArray&)> show, int32_t type, float intime,
                        float waittime, float outtime, ObjectArray Params);
  template <class F>
  void ForEachShown(bool frontFirst, F&& f);

  std::array<std::vector<engine::Ref<GUIWindowBase>>, static_cast<size_t>(eZLayer::eMax)> m_listLayerWindows;
  std::unordered_map<std::type_index, engine::Ref<GUIWindow>> m_mapWindows;
  std::unordered_map<const GUIWindowBase*, engine::Coroutine> m_mapDoShowRoutine;
  engine::Ref<GUINotifyMsgDispatcher> m_MsgDispatcher;
  engine::Ref<GUITouchEventHandler> m_TouchEventHandler;
  engine::Ref<engine::AudioSource> m_sndBackBtn;
  // Orders the shows of one frame (equal show times): the later in front.
  uint64_t m_showSequence = 0;
  std::unordered_map<const GUIWindowBase*, uint64_t> m_showSeq;
  int m_languageHandler = 0;
  BOOST_DESCRIBE_CLASS(GUIMgr, (), (m_Camera, m_Camera_ScreenEffect, m_RootVisible, m_RootInVisible, m_RootFx), (), ())
};

template <class T>
T* GUIMgr::LoadUI() {
  static_assert(std::is_base_of_v<GUIWindowBase, T>, "LoadUI needs a window class");
  constexpr bool registered = std::is_base_of_v<GUIWindow, T>;
  std::type_index type(typeid(T));
  if constexpr (registered)
    if (GUIWindow* live = GetUI(type)) return static_cast<T*>(live);
  return static_cast<T*>(CreateWindow(
      type, std::string(engine::TypeName<T>()),
      [](engine::Transform* parent, const std::string& name) -> GUIWindowBase* {
        return GPrefabTool::CreateInstance<T>(parent, name);
      },
      registered));
}
