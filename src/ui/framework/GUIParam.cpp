/*
 * Reads a std::any by trying one exact type after another, because any_cast converts nothing.
 * ToBool falls back on ToInt64, and ToText tries both readers. The readers write `out` only on
 * success, so a caller's default survives a false.
 */
#include "ui/framework/GUIParam.h"

#include <cmath>

#include "core/GFormat.h"

namespace GUIParam {

bool ToInt64(const std::any& v, int64_t& out) {
  if (auto* i = std::any_cast<int>(&v)) return out = *i, true;
  if (auto* u = std::any_cast<unsigned>(&v)) return out = *u, true;
  if (auto* l = std::any_cast<long>(&v)) return out = *l, true;
  if (auto* ll = std::any_cast<long long>(&v)) return out = *ll, true;
  if (auto* ul = std::any_cast<unsigned long>(&v)) return out = static_cast<int64_t>(*ul), true;
  if (auto* s = std::any_cast<short>(&v)) return out = *s, true;
  if (auto* b = std::any_cast<bool>(&v)) return out = *b ? 1 : 0, true;
  // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. NaN and infinity have
  // no integer value and are refused.
  if (auto* f = std::any_cast<float>(&v); f && std::isfinite(*f)) return out = static_cast<int64_t>(*f), true;
  if (auto* d = std::any_cast<double>(&v); d && std::isfinite(*d)) return out = static_cast<int64_t>(*d), true;
  return false;
}

bool ToBool(const std::any& v, bool& out) {
  if (auto* b = std::any_cast<bool>(&v)) return out = *b, true;
  int64_t n = 0;
  if (!ToInt64(v, n)) return false;
  // A fractional number is cut first, so 0.5 reads as false.
  out = n != 0;
  return true;
}

bool ToString(const std::any& v, std::string& out) {
  if (auto* s = std::any_cast<std::string>(&v)) return out = *s, true;
  // A null C string is refused, as copying it into a std::string would be undefined.
  if (auto* c = std::any_cast<const char*>(&v); c && *c) return out = *c, true;
  return false;
}

std::string ToText(const std::any& v) {
  std::string s;
  if (ToString(v, s)) return s;
  // Flags and floating values must come before ToInt64, which would turn true into "1" and 2.5
  // into "2".
  if (auto* b = std::any_cast<bool>(&v)) return *b ? "True" : "False";
  if (auto* f = std::any_cast<float>(&v)) return GFormat::Format("{0}", *f);
  if (auto* d = std::any_cast<double>(&v)) return GFormat::Format("{0}", *d);
  int64_t n = 0;
  if (ToInt64(v, n)) return std::to_string(n);
  return {};
}

}  // namespace GUIParam
