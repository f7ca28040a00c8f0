/*
 * Loads the named scene from its own bundle, then gives it one frame before the task ends.
 */
#include "startup/modes/GTask_QuestCinemaLoadingField.h"

#include "startup/modes/GTask_AssetBundleLoadingField.h"

engine::Routine GTask_QuestCinemaLoadingField::_DoTask() {
  co_await GTask_AssetBundleLoadingField::LoadScene(GTask_AssetBundleLoadingField::SceneBundleName(m_SceneName),
                                                    m_SceneName, true);
  co_await engine::NextFrame{};
}
