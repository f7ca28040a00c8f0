#pragma once
// The quest reward popup's part: the current quest with its story, portrait,
// fixed reward and the three rewards of the avatar's job, one of which the
// player picks (the first is picked when the popup shows). Accepting claims the
// pick from the server; the answer completes the quest and shows the chapter
// title of a quest that closes a chapter, otherwise the quest-end banner. A
// refused claim leaves the popup as it is.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <vector>

#include "ui/quest/GUIQuest_PopupBase.h"

class GUIQuest_RewardPopUp : public GUIQuest_PopupBase {
 public:
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_Context;
  std::vector<engine::Ref<engine::GameObject>> m_SelectFxs;
  // One per job, entry job - 1.
  std::vector<engine::Ref<engine::GameObject>> m_JobBtns;
  int32_t m_SelectedRewardId = -1;
  int32_t m_QuestID = -1;
  BOOST_DESCRIBE_CLASS(GUIQuest_RewardPopUp, (GUIQuest_PopupBase), (m_Title, m_Context, m_SelectFxs, m_JobBtns), (),
                       ())

  void onInitialize() override;
  void onShow(const ObjectArray& param) override;
  void onClose() override;
  void UpdateData() override;

  void On_ClickFirst() { Select(0); }
  void On_ClickSecond() { Select(1); }
  void On_ClickThird() { Select(2); }
  void On_Accept();
  void On_Cancel();

  // The tutorial's focus for the job's button; null (logged) for a job the
  // list has no button for.
  engine::GameObject* GetFocusObject(int32_t job) const;

  void RewardSuccess(const std::any& reply);
  void RewardFailed(int32_t code);

 private:
  void Select(int32_t choice);
};
