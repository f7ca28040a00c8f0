/*
 * Swaps whole lists behind shared pointers and then runs the refresh callbacks, so a callback that
 * calls the getters already sees the new content.
 */
#include "player/social/GMsnMgr.h"

#include <algorithm>

void GMsnMgr::SetFriendList(std::shared_ptr<List> list) {
  FriendList->clear();
  FriendList = list ? std::move(list) : std::make_shared<List>();
  RefreshUIAction();
}

void GMsnMgr::SetMsnList(std::shared_ptr<List> list) {
  MsnList->clear();
  MsnList = list ? std::move(list) : std::make_shared<List>();
  RefreshUIAction();
}

void GMsnMgr::SetMsnListAddElement(Friend player) {
  MsnList->clear();
  if (!player) return;
  MsnList->push_back(std::move(player));
  RefreshUIAction();
}

std::shared_ptr<GMsnMgr::List> GMsnMgr::GetMsnList(GType_MsnStatus status) const {
  switch (status) {
    case GType_MsnStatus::Normal: return FriendList;
    case GType_MsnStatus::Suggest: {
      auto out = std::make_shared<List>();
      for (const Friend& f : *MsnList) {
        if (!f) continue;
        // Compares PlayerId values and not pointers, so two separate records of one player count
        // as the same friend. With friends 5 and 7, the suggestions 7 and 9 give a list of 9
        // alone.
        const bool isFriend = std::any_of(FriendList->begin(), FriendList->end(),
                                          [&](const Friend& g) { return g && g->PlayerId == f->PlayerId; });
        if (!isFriend) out->push_back(f);
      }
      return out;
    }
    default: return MsnList;
  }
}
