#pragma once
// GMsnMgr: the friend list and one second list that the friend windows show
// in turn (requests waiting for the player, requests the player sent,
// suggested players, or a search result). Each server answer replaces a list
// whole; replacing empties the previous list object, so a window still
// holding it sees an empty list until its refresh takes the new one. The
// lists of friends, incoming and sent requests are handed out as the model's
// own (windows sort them in place); the other getters give copies.
//
// Medal runs: a window that sends or takes medals for several friends sets a
// step routine that each medal reply runs with its return code.
// Callbacks run only when set. Lifetime: a plain singleton. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GMsnRefresh.h"

enum class GType_MsnStatus : int32_t { Accept = 0, Suggest = 1, Request = 2, Normal = 3 };

class GMsnMgr : public GSingletoneByClass<GMsnMgr> {
 public:
  using Friend = std::shared_ptr<GFriendInfo>;
  using List = std::vector<Friend>;

  void SetFriendList(std::shared_ptr<List> list);
  void SetMsnList(std::shared_ptr<List> list);
  // Empties the second list; with a player, lists it alone and refreshes.
  void SetMsnListAddElement(Friend player);
  List GetFriendList() const { return *FriendList; }
  List GetMsnList() const { return *MsnList; }
  // Normal: the friend list itself; Accept, Request: the second list itself;
  // Suggest: a new list of the suggested players who are not friends yet.
  std::shared_ptr<List> GetMsnList(GType_MsnStatus status) const;

  void SetRefreshUIAction(engine::Action callback) { m_RefreshAction.SetRefreshAction(std::move(callback)); }
  void AddRefreshUIAction(engine::Action callback) { m_RefreshAction.AddRefreshAction(std::move(callback)); }
  void RemoveRefreshUIAction(const engine::Action& callback) { m_RefreshAction.RemoveRefreshAction(callback); }
  void ClearRefreshUIAction() { m_RefreshAction.ClearRefreshAction(); }
  void RefreshUIAction() const { m_RefreshAction.RefreshUI(); }
  void SetRefreshRecursionAction(std::function<void(ErrorCode)> callback) { m_Recursion = std::move(callback); }
  void ClearRefreshRecursionAction() { m_Recursion = nullptr; }
  void RefreshRecursionAction(ErrorCode code) const {
    if (m_Recursion) m_Recursion(code);
  }

 private:
  friend class GSingletoneByClass<GMsnMgr>;
  GMsnMgr() = default;

  std::shared_ptr<List> FriendList = std::make_shared<List>();
  std::shared_ptr<List> MsnList = std::make_shared<List>();
  GMsnRefresh m_RefreshAction;
  std::function<void(ErrorCode)> m_Recursion;
};
