#pragma once
// The base of every game mode: a state of the mode state machine with the
// operations the mode manager and the loading tasks call on a mode.
//
// The contract with the state machine: OnBegin starts the mode's begin work and
// the mode reports it done with ReportBegin(); OnEnd starts its end work,
// reported with ReportEnd(). Until a report comes the change
// stays open and its loading page up. Neither base reports: the concrete modes
// do, as a rule from their loading task group's finish callback. OnModeStart
// runs once per visit, after the loading page has closed. The pre-load hooks
// are steps of the modes' own task groups.
//
// A mode object is made once by the state machine and lives for the whole run;
// what belongs to one visit lives in the derived classes and the managers.

#include <any>
#include <string>

#include "core/GStateBase.h"
#include "startup/eModeType.h"

class GModeBase : public GStateBase<eModeType> {
 public:
  // Releases unreferenced engine assets; neither reads the data nor reports.
  void OnBegin(const std::any& customData) override;
  // Empty: the concrete modes report their end.
  void OnEnd() override {}

  virtual void OnModeStart() {}
  virtual void PreLoadUI() {}
  virtual void PreLoadFSM() {}
  virtual void PreLoadNpc() {}
  virtual void PreLoadCard() {}
  virtual void PreLoadOpenFieldNpcGroup() {}
  virtual void PreLoadCinema() {}
  virtual void OnStartCameraAnimation() {}
  virtual void OnEndCameraAnimation() {}
  virtual void PreLoadEnv() {}
  virtual void InitCutScene() {}
  virtual void OnPreviewNotification() {}
  // A combat field or the tutorial field (the modes where cards aim and units fight).
  virtual bool IsCombatField() const { return false; }

  // The mode's class name ("GModeOpenField"): the tutorial's condition text.
  const std::string& GetModeClassName() const { return GetStateName(); }

 protected:
  // Unloads what nothing references any more.
  static void ReleaseUnusedAssets();
};
