/*
 * Turns an untyped result into the BattleResultRecord alternative it holds, trying the types one
 * by one through compile-time recursion.
 */
#include "combat/GCombatWindows.h"

namespace {

// Starts at 1 because index 0 is monostate, the answer when no type matches.
template <size_t I = 1>
BattleResultRecord RecordAt(const std::any& record) {
  if constexpr (I == std::variant_size_v<BattleResultRecord>) {
    return std::monostate{};
  } else {
    using R = std::variant_alternative_t<I, BattleResultRecord>;
    if (const R* r = std::any_cast<R>(&record)) return *r;
    return RecordAt<I + 1>(record);
  }
}

}  // namespace

BattleResultRecord BattleResultOf(const std::any& record) { return RecordAt(record); }
