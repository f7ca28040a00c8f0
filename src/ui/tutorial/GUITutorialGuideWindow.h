#pragma once
// The window through which a tutorial step points at the interface: a line of
// guide text, the whole interface greyed but this window and one target
// widget, a focus frame animated onto the target, then a highlight effect on
// it and a modal backdrop under everything. In click mode only the target and
// the skip button take touches, and pressing the target closes the window.
// Every close gives back the overrides this window set and reports
// "NextSequence" (with an empty array) to CallBackFunc once, and runs the
// close callback its show was given, once.
//
// Opened (Open) with its record: the text (empty for none), the target (a
// widget name or a "##" selector, empty for none) and the click mode; a show
// without it closes the window. A target that cannot be found skips the
// running tutorial; in click mode a target without a touch box only closes
// the window.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "core/ObjectArray.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "tutorial/GTutorialWindows.h"
#include "ui/framework/GUIWindowBase.h"

class GUIFocusing;
class GUIFx;
class GUIKavraFont;

class GUITutorialGuideWindow : public GUIWindow {
 public:
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string&, const ObjectArray&)>;
  static constexpr const char* kTemplate = "Tutorial_UIWnd";
  static constexpr const char* kFxClick = "EF_UI_Tutorial_Guide_02";
  static constexpr const char* kFxFocus = "EF_UI_Tutorial_Guide_01";

  // The modal backdrop laid under the interface while a focus is shown.
  class GUIBlackBackgoundWindow : public GUIWindow {
   public:
    void onCreate() override;
  };

  // Shows the guide; `onClosed` runs once at the window's next close. Null
  // without a window manager.
  static GUITutorialGuideWindow* Open(const TutorialGuideArgs& guide, std::function<void()> onClosed);
  // The typed show: what onShow does with the record's three values.
  void Begin(const TutorialGuideArgs& guide, std::function<void()> onClosed);

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
  bool onClick(engine::GameObject* go) override;
  void OnDisable() override;

  // The focus frame onto the rectangle (left, bottom, right, top; interface
  // camera coordinates), calling `callback` when it has closed in.
  void FocusingWidget(const engine::Vector4& rect, std::function<void()> callback);
  void FocusDone();

  // The target of a name: a "##" selector, else a scene object by name or path.
  static engine::GameObject* FindTarget(const std::string& name);

  OnCallBackFunc CallBackFunc;

  engine::GameObject* TargetObj() const { return m_TargetObj.Get(); }
  const engine::Vector3& Center() const { return m_vCenter; }
  const engine::Vector4& FocusRect() const { return m_vFocusRect; }
  bool IsTypeClick() const { return m_bTypeClick; }
  bool HasHighlight() const { return m_HighlightFX != nullptr; }
  GUIFocusing* Focusing() const { return m_Focusing.Get(); }
  engine::GameObject* SkipButton() const { return m_btnSkip.Get(); }

 private:
  void RemoveHighlight();
  void OnTargetPressed(engine::GameObject* pressed);
  void ApplyOverrides(engine::GameObject* target);
  void RestoreOverrides();
  engine::GameObject* UIRoot() const;
  // From the interface camera's coordinates (vertical -1..1) to the world.
  engine::Vector3 ToWorld(const engine::Vector3& camera) const;

  engine::Ref<GUIFocusing> m_Focusing;
  engine::Ref<GUIKavraFont> m_GuideString;
  engine::Ref<engine::GameObject> m_BG;
  engine::Ref<engine::GameObject> m_btnSkip;
  engine::Vector3 m_vCenter;
  engine::Vector4 m_vFocusRect;
  engine::Ref<engine::GameObject> m_TargetObj;
  std::shared_ptr<GUIFx> m_HighlightFX;
  bool m_bTypeClick = false;
  bool m_bShown = false;
  std::function<void()> m_OnClosed;
  engine::Delegate<void(engine::GameObject*)> m_PressHandler;
};
