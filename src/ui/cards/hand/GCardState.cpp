/*
 * Holds the checked access to a server record, with a log text when the record is of another kind.
 */
#include "ui/cards/hand/GCardState.h"

#include <iterator>

#include "core/GLog.h"
#include "net/protocol/records/CardMessages.h"

namespace {
// The record's name, in the order of CardStateRecord's kinds.
constexpr const char* kRecordNames[] = {"none", "NDCardUse", "NDCardAddToHands", "NDCardFullHand", "NDCardChaseShow",
                                        "NDCardIgnoreMp"};
// Catches a kind added without a name, but not a wrong order: index 3 must stay NDCardFullHand in
// both lists.
static_assert(std::size(kRecordNames) == std::variant_size_v<CardStateRecord>);
}  // namespace

template <class R>
const R* RecordOf(const CardStateRecord& data, const char* state) {
  if (const R* r = std::get_if<R>(&data)) return r;
  GLog::LogWarning("{0} ignores a record it does not take ({1})", state, kRecordNames[data.index()]);
  return nullptr;
}

// The template's body is visible only here, so each record type other sources ask for needs its
// own line, or linking fails.
template const NDCardUse* RecordOf<NDCardUse>(const CardStateRecord&, const char*);
template const NDCardAddToHands* RecordOf<NDCardAddToHands>(const CardStateRecord&, const char*);
template const NDCardFullHand* RecordOf<NDCardFullHand>(const CardStateRecord&, const char*);
template const NDCardChaseShow* RecordOf<NDCardChaseShow>(const CardStateRecord&, const char*);
