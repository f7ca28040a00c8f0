#pragma once
// The auto-play window: top-most, modal without a black panel, the windows
// below staying visible. Its touch blocker decides whether taps on the field
// reach it; a tap on it during a run (past the run's first second) asks
// whether to stop. The back key asks during a run and closes it otherwise.
// GAutoPlayMgr drives its control from the run's states.

#include "combat/auto/GAutoPlayType.h"
#include "ui/framework/GUIWindowBase.h"

class GUIAutoPlay;

class GUIWindowAutoPlay : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Com_AutoPlay";

  void onCreate() override;
  void onInitialize() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;

  // The typed show of the set-up: the control in its popup form for the
  // mode's field.
  void Begin(GAutoPlayMode mode);
  GUIAutoPlay* GetController();
  void SetActiveCollider(bool active);

 private:
  engine::Ref<GUIAutoPlay> m_Controller;
};
