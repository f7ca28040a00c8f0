#pragma once
// The dialogue window: shows one line of its panel (GUIDialogBase) at a time.
// The base decides how a line is shown; subclasses decide where it comes from
// (UpdateData), which buttons show (InitShowBtns) and what the buttons do
// (On_Next, On_Close, On_Skip, On_End; in the base each closes the window).
// Accept acts as next and done as close unless a subclass says otherwise.
// A show without parameters keeps the last line on screen and changes nothing.
// Top layer, modal, covering, without a black panel, keeping the game camera.

#include <cstdint>
#include <string>

#include "ui/framework/GUIWindowBase.h"

class GUIDialogBase;

class GUIDialogBaseWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_Dialog";

  engine::Ref<GUIDialogBase> m_Dialog;
  // 0: the avatar speaks; otherwise the NPC table id; -1 for none.
  int32_t m_Speaker = -1;
  std::string m_Anim;
  std::string m_Context;
  std::string m_Voice;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
  bool onClick(engine::GameObject* go) override;

  // Script type 1: the script's {0} is the avatar's player name, and the
  // result is also the stored line; any other type gives the script unchanged.
  virtual std::string GetFinalScript(int32_t scriptType, const std::string& script);
  // Hides next, accept, call, close, done and skip.
  virtual void InitShowBtns();
  // Fills the speaker, animation, line and voice from the show parameters;
  // true when there is a line to show (the base: true, changing nothing).
  using GUIWndBase::UpdateData;
  virtual bool UpdateData(const ObjectArray& Param);
  virtual void On_Next();
  virtual void On_Close();
  virtual void On_Skip();
  virtual void On_End();

  // Shows the stored line on the panel.
  void UpdateContext();
  // The typed show of the line of the event script `script`: as onShow with
  // the script id as its one parameter, for a window whose data is a script.
  void BeginScript(int32_t script);

 protected:
  // The line of the event script whose id is Param[0] (UpdateFromScript).
  bool UpdateFromEventScript(const ObjectArray& Param);
  // The line of the event script `id`: its speaker, motion and text; false
  // with a warning when the script has no such row.
  bool UpdateFromScript(int32_t id);
};
