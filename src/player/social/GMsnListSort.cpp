/*
 * Sorts friend lists by a chain of comparisons. FriendSort turns the chosen order into a list of
 * comparison and reverse flag pairs, and SortAction walks it until one comparison tells the two
 * friends apart.
 */
#include "player/social/GMsnListSort.h"

#include <algorithm>

namespace {

// Larger values go first: 30 against 10 gives -1, or 1 when reversed. Equal values return 0 before
// the flag matters, so the next key can decide.
template <class V>
int Descending(V a, V b, bool reverse) {
  if (a == b) return 0;
  const int r = a > b ? -1 : 1;
  return reverse ? -r : r;
}

}  // namespace

int GMsnListSort::CompareFriendName(const GFriendInfo& a, const GFriendInfo& b, bool) {
  const int c = a.Name.compare(b.Name);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int GMsnListSort::CompareFriendLevel(const GFriendInfo& a, const GFriendInfo& b, bool reverse) {
  return Descending(a.Level, b.Level, reverse);
}

int GMsnListSort::CompareFriendLogoutTime(const GFriendInfo& a, const GFriendInfo& b, bool reverse) {
  return Descending(a.LogoutTime, b.LogoutTime, reverse);
}

int GMsnListSort::SortAction(const GFriendInfo& a, const GFriendInfo& b,
                             const std::vector<std::pair<Comparison, bool>>& comparisons) {
  for (const auto& [compare, reverse] : comparisons)
    if (int r = compare(a, b, reverse); r != 0) return r;
  return 0;
}

void GMsnListSort::FriendSort(Type_UIGameString choice, std::vector<Friend>& list) {
  std::vector<std::pair<Comparison, bool>> keys;
  switch (choice) {
    case Type_UIGameString::Sort_BTN_SortLastConnectTime:  // logout ascending, level descending, name
      keys = {{&CompareFriendLogoutTime, true}, {&CompareFriendLevel, false}, {&CompareFriendName, false}};
      break;
    case Type_UIGameString::Sort_BTN_SortLevelLow:
      keys = {{&CompareFriendLevel, true}, {&CompareFriendLogoutTime, true}, {&CompareFriendName, false}};
      break;
    // Two friends at level 50 with logout times 100 and 200 tie on the first key; the reversed
    // second key then puts 100 first.
    case Type_UIGameString::Sort_BTN_SortLevelHigh:
      keys = {{&CompareFriendLevel, false}, {&CompareFriendLogoutTime, true}, {&CompareFriendName, false}};
      break;
    case Type_UIGameString::Sort_Type_Base: keys = {{&CompareFriendName, false}}; break;
    default: return;
  }
  // Null entries must go before the sort, since its comparison dereferences both pointers.
  std::vector<Friend> sorted;
  for (const Friend& f : list)
    if (f) sorted.push_back(f);
  // Testing for below 0 makes full ties compare false both ways, so the stable sort keeps their
  // earlier order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Friend& a, const Friend& b) { return SortAction(*a, *b, keys) < 0; });
  list = std::move(sorted);
}
