#pragma once
// Loads one cinema scene of a quest step additively and records it.

#include <string>

#include "core/GTask_Base.h"

class GTask_QuestCinemaLoadingField : public GTask_Base {
 public:
  explicit GTask_QuestCinemaLoadingField(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_QuestCinemaLoadingField()"; }

  std::string m_SceneName;
};
