#pragma once
// The list of a friend page: the friend manager's list of one kind (friends,
// requests received or sent, suggested players, a search result), sorted by
// the page's sort choice, in a recycling list, with the count against the
// kind's limit as its title. The list asks the server for its kind and
// redraws from the manager's refresh callbacks.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "player/social/GMsnMgr.h"
#include "player/social/GMsnSort.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIScrollView;

class GUIMsnScrollViewBase : public GUIWndBase {
 public:
  // The base's Close(bool) stays callable beside this overload.
  using GUIWndBase::Close;
  static constexpr int32_t M_MAX_FRIEND_COUNT = 100;
  static constexpr int32_t M_MAX_NOFRIEND_COUNT = 30;

  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIKavraFont> TitleCount;
  // The sort choice shown on the selector's main button.
  engine::Ref<GUIKavraFont> SortLabel;
  BOOST_DESCRIBE_CLASS(GUIMsnScrollViewBase, (), (m_ScrollView, TitleCount, SortLabel), (), ())

  GMsnSort Sorter;

  void Initialize();
  void SetInfo(GType_MsnStatus type);
  void OnRequestMsnList(GType_MsnStatus type);
  void RefreshUI();
  void SortList();
  void SetTitleCount(int32_t count);
  void FindPlayer(const std::string& value);
  void RecvFindPlayer();
  void Close();
  void onDestory() override;

  // The sort selector's four choices.
  void OnSortLastConnectTime();
  void OnSortLevelLow();
  void OnSortLevelHigh();
  void OnSortBase();

  GType_MsnStatus MsnType() const { return m_MsnType; }
  const std::vector<GMsnMgr::Friend>& Shown() const { return m_Msn; }

 private:
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void Fill();
  void ShowSortChoice();

  std::vector<GMsnMgr::Friend> m_Msn;
  GType_MsnStatus m_MsnType = GType_MsnStatus::Normal;
};
