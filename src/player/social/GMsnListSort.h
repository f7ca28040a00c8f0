#pragma once
// The orders of the friend windows' lists (GMsnSort's choices): by last logout,
// by level low or high, by name. Sorting drops null entries, is stable and
// keeps the list object; a choice outside the four leaves the list untouched.
// Names compare as byte strings (UTF-8 order, which is code-point order).

#include <memory>
#include <vector>

#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/records/SocialMessages.h"

class GMsnListSort {
 public:
  using Friend = std::shared_ptr<GFriendInfo>;
  using Comparison = int (*)(const GFriendInfo&, const GFriendInfo&, bool reverse);

  static void FriendSort(Type_UIGameString choice, std::vector<Friend>& list);
  // -1, 0 or 1 by name; the reverse flag has no effect.
  static int CompareFriendName(const GFriendInfo& a, const GFriendInfo& b, bool reverse);
  // 0 when equal; a larger value of `a` gives -1 (1 reversed), a smaller 1 (-1 reversed).
  static int CompareFriendLevel(const GFriendInfo& a, const GFriendInfo& b, bool reverse);
  static int CompareFriendLogoutTime(const GFriendInfo& a, const GFriendInfo& b, bool reverse);
  // The first non-zero result of the comparisons in turn; 0 when all agree.
  static int SortAction(const GFriendInfo& a, const GFriendInfo& b,
                        const std::vector<std::pair<Comparison, bool>>& comparisons);
};
