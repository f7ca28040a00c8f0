#pragma once
// The duel tab of the social main window: the own friends, the server's
// suggestions or a name search as a list of duel candidates, sorted by the
// fold-out selector. After a request the server took, the part waits up to
// 6 s for the answer with every touch blocked (WaitGroup shown); an
// acceptance ends the wait, a refusal or no answer shows the refusal. Closing
// the part while it waits ends the wait and frees the touches.
//
// GUIWindowSocialDuel is its shell ("Social_Duel", middle layer): the duel
// handlers reach the part through it while it is visible; the back key closes
// it and goes on to the windows below.

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

#include "core/GTimer.h"
#include "engine/Object.h"
#include "net/protocol/records/GuildMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GSocialDuelSort;
class GUIScrollView;
namespace engine {
class InputField;
}

class GUISocialDuel : public GUIWndBase {
 public:
  enum class GSocialPvpType : int32_t { Friend = 0, Suggest = 1, Search = 2 };
  static constexpr float M_DELAY_REFRESH_LIST = 0.5f;

  engine::Ref<GSocialDuelSort> Sorter;
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<engine::InputField> m_Input;
  engine::Ref<engine::GameObject> WaitGroup;
  engine::Ref<engine::GameObject> FriendTabMark;
  engine::Ref<engine::GameObject> SuggestSelectAmrk;
  BOOST_DESCRIBE_CLASS(GUISocialDuel, (),
                       (Sorter, m_ScrollView, m_Input, WaitGroup, FriendTabMark, SuggestSelectAmrk), (), ())

  GSocialPvpType m_ContentType = GSocialPvpType::Friend;
  std::vector<NDPvpSuggestUser> m_Data;
  GTimer m_RefreshTimer;
  GTimer m_WaitTimer;
  int32_t m_WaitTime = 6;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void onUpdate() override;

  void OnFriendList();
  void OnSuggestList();
  void OnSearch();
  void OnRefresh();
  void SetData(const std::vector<NDPvpSuggestUser>& data);
  void RefreshUI();
  void SortList();
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);

  void WaitForEnemy();
  void StopWaitTimer();
  void DeclineEnemy();
  bool IsWaiting() const { return m_Waiting; }

  // The duel request's first step, shared with the request frame: past the
  // day's duel score (row 1 of the duel table) an OK-Cancel warning asks
  // before `request` runs; without the row nothing happens.
  static void AskDuel(std::function<void()> request);

 private:
  // Ends a wait without a word (the part closes).
  void EndWait();
  bool m_Waiting = false;
};

class GUIWindowSocialDuel : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;

  void SetData(const std::vector<NDPvpSuggestUser>& data);
  void WaitForEnemy();
  void StopWaitTimer();
  void DeclineEnemy();
  GUISocialDuel* Part();

 private:
  engine::Ref<GUISocialDuel> m_SocialDuel;
};
