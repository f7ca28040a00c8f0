/*
 * Both orderings defer to GSignal_BaseData::CompareTo; Less is true just for a negative result, so
 * equal cues are not less.
 */
#include "presentation/signals/SortSignal_InTime.h"

#include "presentation/signals/GSignal_BaseData.h"

int SortSignal_InTime::Compare(const GSignal_BaseData& x, const GSignal_BaseData& y) const { return x.CompareTo(y); }

bool SortSignal_InTime::Less(const GSignal_BaseData& x, const GSignal_BaseData& y) { return x.CompareTo(y) < 0; }
