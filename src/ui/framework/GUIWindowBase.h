#pragma once
// A window: a window part that the window manager (GUIMgr) stacks and shows.
//
// At creation it builds its scene structure: a full-screen panel, the content
// root (whose widget alpha shows or hides the whole content), the parts of its
// content templates taken from the interface template pool, a full-screen
// collider when modal or covering, the black panel of a modal window and the
// network-wait indicator shown until the first show. A concrete window sets its
// layer, order, flags and template paths ("UI/" + template name) in its
// onCreate override before it calls this one, and closes itself with
// CloseWindow(false).
//
// Kinds: GUIWindow is loaded at most once per class and registered by the
// manager; GUICommonWindow is made anew for every load (any number may exist);
// GUIBlockTouchEventWindow is the full-screen touch blocker.
//
// Windows link into owner and sub-window chains: closing a window closes its
// sub-windows through the manager; destroying it only detaches them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/widgets/Panel.h"
#include "ui/framework/GUIWndBase.h"

// Its panels lie at its depth: those it has when the depth changes are
// shifted (SortDepth), and one enabled under it later, a card made in a shown
// hand say, takes the same base (engine::PanelDepthBase).
class GUIWindowBase : public GUIWndBase, public engine::PanelDepthBase {
 public:
  enum class eZLayer : int32_t { eBottom = 0, eMiddle = 1, eTop = 2, eTutorialLayer = 3, eTopMost = 4, eMax = 5 };
  using ActionFunc = std::function<void(GUIWindowBase* wnd, const ObjectArray& Param)>;

  // Called once at the next onShow, then cleared.
  std::function<void()> m_FadeCallback;
  std::vector<engine::Ref<GUIWindowBase>> m_listSubWindow;
  // Template paths of the content, in order (set before the base onCreate runs).
  std::vector<std::string> m_listPrefabPath;
  std::vector<engine::Ref<engine::GameObject>> m_listPrefabObject;
  std::vector<engine::Ref<engine::Panel>> m_listPanel;
  int16_t m_shOrder = 0;  // higher is in front within the layer
  float m_fShowTime = 0;
  int m_nDepth = 0;
  int m_nBeforeDepth = 0;
  bool m_bModal = false;               // a full-screen collider catches every touch behind
  bool m_bUseBlackPanel = true;        // a modal window gets a black panel
  bool m_bAutoSelection = true;        // becomes the selected object when shown
  bool m_bCoverLowerWindows = false;   // windows behind it are deactivated
  bool m_bUseGameCamera = false;       // a covering window that keeps the game camera on
  bool m_bDontWaitInitialize = false;  // counts as initialised as soon as it is loaded
  bool m_bIs3DUI = false;              // stays active behind a covering window
  bool m_bIsStatic = false;            // survives DestoryInvisibleWindow
  eZLayer m_eZLayer = eZLayer::eBottom;
  engine::Ref<engine::GameObject> m_ModalWindowBox;
  engine::Ref<engine::GameObject> m_ContentRoot;
  engine::Ref<engine::GameObject> m_WaitLoading;
  std::string WindowName;

  // -- life cycle
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void Show() override;
  void Close(bool bDelete) override;
  void CloseWindow(bool bDelete) override;
  // True for an active, enabled, initialised window; concrete windows close
  // themselves or keep the key; false passes it to the window behind.
  virtual bool onBack();
  virtual void AddSubWindow(GUIWindowBase* wnd);
  virtual void RemoveSubWindow(GUIWindowBase* wnd);

  // -- properties
  eZLayer zLayer() const { return m_eZLayer; }
  void SetZLayer(eZLayer layer) { m_eZLayer = layer; }
  int16_t Order() const { return m_shOrder; }
  void SetOrder(int16_t order) { m_shOrder = order; }
  float ShowTime() const { return m_fShowTime; }
  void SetShowTime(float t) { m_fShowTime = t; }
  int depth() const { return m_nDepth; }
  // Stores a new depth and shifts the panels to it.
  void SetDepth(int depth);
  bool CoverLower() const { return m_bCoverLowerWindows; }
  bool is3DUI() const { return m_bIs3DUI; }
  bool isStatic() const { return m_bIsStatic; }
  bool HaveBlackPanel() const { return m_ModalWindowBox.Get() != nullptr; }
  bool VisibleBlackPanel() const;
  void SetVisibleBlackPanel(bool visible);
  engine::GameObject* ContentRoot() const { return m_ContentRoot.Get(); }
  float WindowAlpha() const;
  void SetWindowAlpha(float alpha);
  const std::vector<engine::Ref<GUIWindowBase>>& SubWindowList() const { return m_listSubWindow; }

  void AddFadeCallBack(std::function<void()> act) { m_FadeCallback = std::move(act); }
  void RemoveFadeCallBack() { m_FadeCallback = nullptr; }
  // Waits until the window reports IsInit, then calls `Func(this, Param)` once.
  void DoAction(ActionFunc Func, ObjectArray Param);
  // Collects every panel of the window (inactive ones included) and shifts
  // their depths by the change of the window's depth since the last shift.
  void SortDepth();
  // The depth its panels were last shifted to.
  int PanelDepthBaseValue() const override { return m_nBeforeDepth; }
  // True when the owner chains of the two windows share a window.
  bool IsLinkedWindow(const GUIWindowBase* CompareWnd) const;

  // The start routine replaces a part's start; the activation hooks run on
  // every activation and deactivation of the window's object.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The content size of the interface (the window manager's), for full-screen
  // panels and colliders.
  static int ContentWidth();
  static int ContentHeight();

 protected:
  // Takes the content templates from the pool and files their parts as children.
  virtual void onLoad();

 private:
  engine::Routine StartRoutine();
  engine::Routine ActionRoutine(ActionFunc Func, ObjectArray Param);
};

class GUIWindow : public GUIWindowBase {};

class GUICommonWindow : public GUIWindowBase {};

// The full-screen touch blocker: top-most, modal, nothing visible.
class GUIBlockTouchEventWindow : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
};
