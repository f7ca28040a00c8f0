#pragma once
// The ordering of cues by insert time: 1 when the first is later, -1 when
// earlier, 0 when equal. Cues of equal time keep no defined order.

#include "core/GSingletoneByClass.h"

class GSignal_BaseData;

class SortSignal_InTime : public GSingletoneByClass<SortSignal_InTime> {
 public:
  int Compare(const GSignal_BaseData& x, const GSignal_BaseData& y) const;
  // The strict ordering the sorts use.
  static bool Less(const GSignal_BaseData& x, const GSignal_BaseData& y);
};
