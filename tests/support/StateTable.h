#pragma once
// Compares a state machine's whole transition table with an expected one.
//
//   auto wrong = testsupport::TransitionMismatches(ctrl, {{S::Stand, {S::Move, S::Dead}}, ...});
//   EXPECT_TRUE(wrong.empty()) << wrong;
//
// Every registered pair (from, to) is checked: allowed exactly when `to` is in
// the expected list of `from` (a state missing from the map allows nothing).
// The answer lists the pairs that differ, "+" for a missing allowance and "-"
// for an unexpected one, by enumerator name.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/EnumNames.h"

namespace testsupport {

template <class Ctrl, class Key>
std::string TransitionMismatches(const Ctrl& ctrl, const std::vector<Key>& keys,
                                 const std::map<Key, std::vector<Key>>& expected) {
  std::string out;
  for (Key from : keys) {
    auto* state = ctrl.Find(from);
    if (!state) {
      out += "missing state " + ToString(from) + "\n";
      continue;
    }
    auto it = expected.find(from);
    for (Key to : keys) {
      const bool want = it != expected.end() && std::find(it->second.begin(), it->second.end(), to) != it->second.end();
      const bool have = state->IsAllowState(ctrl.Find(to));
      if (want != have) out += (want ? "+ " : "- ") + ToString(from) + " -> " + ToString(to) + "\n";
    }
  }
  return out;
}

}  // namespace testsupport
