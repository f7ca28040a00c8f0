#pragma once
// Reading the positional show parameters of the card windows: a value of the
// wrong kind, or a list too short, gives the default.

#include <any>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "core/ObjectArray.h"
#include "engine/Math.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/framework/GUIParam.h"

namespace cardparams {

inline int32_t IntAt(const ObjectArray& p, size_t i, int32_t fallback) {
  if (i >= p.size()) return fallback;
  int64_t v = 0;
  return GUIParam::ToInt64(p[i], v) ? static_cast<int32_t>(v) : fallback;
}

// An enumeration given as itself or as a number.
template <class E>
E EnumAt(const ObjectArray& p, size_t i, E fallback) {
  static_assert(std::is_enum_v<E>);
  if (i >= p.size()) return fallback;
  if (const auto* e = std::any_cast<E>(&p[i])) return *e;
  return static_cast<E>(IntAt(p, i, static_cast<int32_t>(fallback)));
}

// A window part passed as a part, or as a window (a window is a part too).
inline GUIWndBase* PartAt(const ObjectArray& p, size_t i) {
  if (i >= p.size()) return nullptr;
  if (const auto* w = std::any_cast<GUIWndBase*>(&p[i])) return *w;
  if (const auto* w = std::any_cast<GUIWindowBase*>(&p[i])) return *w;
  if (const auto* w = std::any_cast<GUIWindow*>(&p[i])) return *w;
  return nullptr;
}

inline std::function<void()> ActionAt(const ObjectArray& p, size_t i) {
  if (i >= p.size()) return nullptr;
  if (const auto* f = std::any_cast<std::function<void()>>(&p[i])) return *f;
  return nullptr;
}

inline engine::Vector3 VectorAt(const ObjectArray& p, size_t i, engine::Vector3 fallback) {
  if (i >= p.size()) return fallback;
  if (const auto* v = std::any_cast<engine::Vector3>(&p[i])) return *v;
  return fallback;
}

}  // namespace cardparams
