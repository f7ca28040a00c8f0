#pragma once
// The open world field (a field whose type is WorldField). On begin it loads
// the field map and the open-field scene, pre-loads the field's environment,
// phase and quest graphs, NPC groups and cinema scenes, tells the server the
// field is loaded and waits for the own character. Once the loading page has
// closed it shows the open-field HUD, reopens the content window the player came
// back from, resumes the active quest and any pending automatic move, and
// queues the notices that follow a login. On end it tears the field down.
// It keeps nothing between visits.

#include "startup/modes/GModeGameBase.h"

class GModeOpenField : public GModeGameBase {
 public:
  static constexpr const char* kGroupName = "GModeOpenField.OnBegin";

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override;
  void LateUpdate() override {}
  void OnModeStart() override;
  void PreLoadCinema() override;
  void OnPreviewNotification() override;

  void OnTaskComplete();
  void OpenContentUI();
  void ContinueQuest();
};
