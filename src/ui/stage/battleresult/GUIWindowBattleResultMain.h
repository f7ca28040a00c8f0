#pragma once
// The battle result's main window: the common background of the result
// frames, with the result's spine (GUIBattleResultMainFrame) as its part.
// Opened by Begin on the fight's field and its record. The back key ends the
// result once the exit button is shown and is always taken.

#include "combat/GCombatWindows.h"
#include "masterdata/types/Type_Field.h"
#include "ui/framework/GUIWindowBase.h"

class GUIBattleResultMainFrame;

class GUIWindowBattleResultMain : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_Result_BG";
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;
  // The typed show: the result of a fight of `field`, with its record.
  void Begin(Type_Field field, const BattleResultRecord& record);
  GUIBattleResultMainFrame* GetCtrl();

 private:
  engine::Ref<GUIBattleResultMainFrame> m_Controller;
};
