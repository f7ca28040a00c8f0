/*
 * Unpacks the record a hand state is given in a std::any. The type must match exactly, and the
 * pointer returned points into that std::any.
 */
#include "cards/hand/GCardState.h"

#include "core/GLog.h"
#include "net/protocol/records/CardMessages.h"

template <class R>
const R* RecordOf(const std::any& data, const char* state) {
  if (const R* r = std::any_cast<R>(&data)) return r;
  GLog::LogWarning("{0} ignores a record it does not take ({1})", state,
                   data.has_value() ? data.type().name() : "none");
  return nullptr;
}

// The template's body is in this file, so a record type used elsewhere needs its own line here to
// link.
template const NDCardUse* RecordOf<NDCardUse>(const std::any&, const char*);
template const NDCardAddToHands* RecordOf<NDCardAddToHands>(const std::any&, const char*);
template const NDCardFullHand* RecordOf<NDCardFullHand>(const std::any&, const char*);
template const NDCardChaseShow* RecordOf<NDCardChaseShow>(const std::any&, const char*);
