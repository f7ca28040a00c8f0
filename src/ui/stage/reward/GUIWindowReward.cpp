/*
 * Sets up the reward list window and passes its Begin on to the GUIReward child.
 */
#include "ui/stage/reward/GUIWindowReward.h"

#include "net/protocol/ModelEnums.h"
#include "startup/GPathUtil.h"
#include "ui/stage/reward/GUIReward.h"

void GUIWindowReward::onCreate() {
  // These settings are in place before the base onCreate runs.
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowReward::Begin(RewardCategoryType category, int32_t received, int32_t fieldId) {
  // The window is shown first, then its child is looked up and filled.
  GUIWindow::onShow({});
  if (GUIReward* reward = Reward()) reward->Begin(category, received, fieldId);
}

bool GUIWindowReward::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
