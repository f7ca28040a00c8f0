#include "ui/stage/reward/GUIWindowReward.h"

#include <any>

#include "net/protocol/ModelEnums.h"
#include "startup/GPathUtil.h"
#include "ui/stage/reward/GUIReward.h"

namespace {

template <class T>
const T* Arg(const ObjectArray& p, size_t i) {
  return i < p.size() ? std::any_cast<T>(&p[i]) : nullptr;
}

}  // namespace

void GUIWindowReward::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowReward::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  const auto* category = Arg<RewardCategoryType>(Param, 0);
  const auto* maxIndex = Arg<int>(Param, 1);
  const auto* fieldId = Arg<int>(Param, 2);
  if (!category || !maxIndex || !fieldId) return;
  if (GUIReward* reward = Reward()) reward->Begin(*category, *maxIndex, *fieldId);
}

bool GUIWindowReward::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
