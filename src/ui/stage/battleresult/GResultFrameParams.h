#pragma once
// Reading a result frame's show parameters: the record (by value, of the
// frame's class) and the step time (a float; a number of another kind is taken
// too). A missing or mistyped parameter reads as null or the fallback.

#include <any>

#include "core/ObjectArray.h"

namespace ResultFrameParams {

template <class R>
const R* Record(const ObjectArray& p, size_t index = 0) {
  return index < p.size() ? std::any_cast<R>(&p[index]) : nullptr;
}

inline float StepTime(const ObjectArray& p, size_t index, float fallback = 0.0f) {
  if (index >= p.size()) return fallback;
  if (const float* f = std::any_cast<float>(&p[index])) return *f;
  if (const double* d = std::any_cast<double>(&p[index])) return static_cast<float>(*d);
  if (const int* i = std::any_cast<int>(&p[index])) return static_cast<float>(*i);
  return fallback;
}

}  // namespace ResultFrameParams
