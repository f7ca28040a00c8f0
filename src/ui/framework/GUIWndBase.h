#pragma once
// The base of every window part: a component on an object inside a window's
// templates (a list frame, a tab page, a popup body, a slot). Windows derive
// from it too (GUIWindowBase).
//
// Life cycle, driven by the engine and by the owning window:
//   created   onCreate (when the component wakes: its resource linkers are filed)
//   started   onStart, onInitialize, then m_bInit (a window runs its own start)
//   shown     onShow(Param): the child parts in load order, then the tutorial
//   closed    onClose: the same order
//   destroyed onDestory: m_bDestoryed, then the child parts; a part taken again
//             from the template pool is created anew by ManualInit
// The window manager never calls onVisible, onInvisible or onChangeLanguage:
// windows call them on themselves or on their parts.
//
// Touches reach a part as interface notifications (NotifyMsgDispense): each
// callback returns true when it handled the touch, which stops it travelling
// up to the parts above.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GLog.h"
#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/GUIEvents.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TypeName.h"
#include "ui/framework/eNOTIFY_MSG.h"

class GResourceLinker;
class GUITabItem;

class GUIWndBase : public engine::Behaviour {
 public:
  // The resource linkers of the part's own hierarchy by their enumeration name.
  std::map<std::string, engine::Ref<GResourceLinker>> m_mapResourceLinker;
  // The window that loaded the part, or the window that owns a sub-window.
  engine::Ref<GUIWndBase> m_Owner;
  // The child parts in load order; a window lists every part of its templates.
  std::vector<engine::Ref<GUIWndBase>> m_listChild;
  // Set once the part has finished its start.
  bool m_bInit = false;
  bool m_bDestoryed = false;

  // -- life cycle
  virtual void onCreate();
  virtual void onInitialize() {}
  virtual void onStart() {}
  virtual void onShow(const ObjectArray& Param);
  virtual void onClose();
  virtual void onDestory();
  virtual void onVisible();
  virtual void onInvisible();
  virtual void UpdateData();
  virtual void onUpdate();
  virtual void onLateUpdate();
  virtual void onChangeLanguage() {}

  // -- touches: true when handled
  virtual bool onClick(engine::GameObject* /*go*/) { return false; }
  virtual bool onDoubleClick(engine::GameObject* /*go*/) { return false; }
  virtual bool onPress(engine::GameObject* /*go*/, bool /*bPress*/) { return false; }
  virtual bool onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) { return false; }
  virtual bool onToolTip(engine::GameObject* /*go*/, bool /*bON*/) { return false; }
  virtual bool onKey(engine::GameObject* /*go*/, engine::KeyCode /*Key*/) { return false; }
  virtual bool onChange(engine::GameObject* /*go*/) { return false; }
  virtual bool onDrop(engine::GameObject* /*go*/, engine::GameObject* /*DropObj*/) { return false; }
  virtual bool onChangeSelectedTabItem(GUITabItem* /*Item*/, bool /*bSelect*/) { return false; }
  virtual bool onDrag(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) { return false; }
  virtual bool onDragStart(engine::GameObject* /*go*/) { return false; }
  virtual bool onDragOver(engine::GameObject* /*go*/, engine::GameObject* /*obj*/) { return false; }
  virtual bool onDragOut(engine::GameObject* /*go*/, engine::GameObject* /*obj*/) { return false; }
  virtual bool onDragEnd(engine::GameObject* /*go*/) { return false; }

  // -- showing
  // When started: activates the part's object and runs onShow without parameters.
  virtual void Show();
  // Deactivates the part's object (`bDelete` is not used).
  virtual void Close(bool bDelete);
  // Closes the owning window through the window manager.
  virtual void CloseWindow(bool bDelete);

  // -- state
  // Every child part is initialised, and the part has started or is not active
  // and enabled (an inactive part counts once its children do).
  bool IsInit() const;
  void SetInit(bool value) { m_bInit = value; }
  // Every child part reports IsInit (true without children).
  bool IsChildInit() const;
  // Active and enabled and initialised.
  bool IsVisible() const { return isActiveAndEnabled() && m_bInit; }
  GUIWndBase* owner() const { return m_Owner.Get(); }
  void SetOwner(GUIWndBase* wnd) { m_Owner.Reset(wnd); }
  // Creation and initialisation again, for a part destroyed before (m_bDestoryed);
  // then the same on each child part. A part never destroyed is left alone.
  void ManualInit();

  // The class name of the part's most derived class.
  std::string ClassName() const;

  // Hands a notification about `go` to the callback of its kind:
  //   Select, Press, ToolTip   first parameter as a flag
  //   Key                      first parameter as an integer key code
  //   Drop, DragOver, DragOut  first parameter as a scene object (may be none)
  //   Drag                     first parameter as a 2D vector
  //   ChangeSelectedTabItem    the tab of `go` and the first parameter as a flag
  //   the others               no parameter
  // and returns its result. Max and unknown kinds, and a parameter that is
  // missing or of the wrong kind (logged), give false.
  bool NotifyMsgDispense(engine::GameObject* go, eNOTIFY_MSG msg, const ObjectArray& Param);

  // -- look-ups
  // Depth first from `root` (the part's own object when null), the root itself
  // first, inactive objects included: the object named `name` (or whose name
  // contains it). A miss is warned about.
  engine::GameObject* FindGameObjectInChildrenByName(std::string_view name, bool bContains = false,
                                                     engine::GameObject* root = nullptr);
  // The same search, silently null on a miss; then the object's component T (a
  // missing component is warned about).
  template <class T>
  T* FindComponentInChildrenByName(std::string_view name, bool bContains = false, engine::GameObject* root = nullptr);
  // The first child part whose object's name contains `name`.
  GUIWndBase* GetChildWndByName(std::string_view name) const;
  // The first child part whose class is exactly T (not a subclass).
  template <class T>
  T* GetChildWnd() const;
  // The resource linker filed under the name of the enumeration T.
  template <class T>
  GResourceLinker* GetResouceLinker() const;
  GResourceLinker* GetResouceLinker(const std::string& enumName) const;

  // Engine callbacks of a part (a window replaces Start).
  void Awake() override { onCreate(); }
  void Start() override;

 protected:
  static engine::GameObject* FindObject(engine::GameObject* from, std::string_view name, bool bContains);
  static void WarnComponentNotFound(const std::string& part, std::string_view name, const std::string& type);
};

template <class T>
T* GUIWndBase::FindComponentInChildrenByName(std::string_view name, bool bContains, engine::GameObject* root) {
  engine::GameObject* go = FindObject(root ? root : gameObject(), name, bContains);
  if (!go) return nullptr;
  T* comp = go->GetComponent<T>();
  if (!comp) WarnComponentNotFound(ClassName(), name, engine::ShortTypeName<T>());
  return comp;
}

template <class T>
T* GUIWndBase::GetChildWnd() const {
  for (const auto& ref : m_listChild)
    if (GUIWndBase* c = ref.Get(); c && typeid(*c) == typeid(T)) return static_cast<T*>(c);
  return nullptr;
}

template <class T>
GResourceLinker* GUIWndBase::GetResouceLinker() const {
  return GetResouceLinker(engine::ShortTypeName<T>());
}
