#pragma once
// What a result frame's shell hands its frame for the coming show: the record
// (of the frame's class; none when the shell is begun without one) and the
// step time. A frame shown without its shell's Begin shows as with neither.

#include <optional>

template <class R>
struct GResultFrameShow {
  std::optional<R> record;
  float stepTime = 0.0f;

  const R* Record() const { return record ? &*record : nullptr; }
};
