/*
 * Walks a parsed plugin answer by object keys and converts the node it finds to a number or a
 * text. FromJson uses these readers for the tag and the error code, then keeps the whole tree, so
 * that later reads through DPResult run over the same shared node. Text for the log is built apart
 * from the JSON, from the tag and code or from a masked id.
 */
#include "account/DPResult.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <limits>

namespace DPJson {

const boost::json::value* Find(const boost::json::value* node, Path path) {
  for (std::string_view key : path) {
    if (!node || !node->is_object()) return nullptr;
    node = node->get_object().if_contains(key);
  }
  return node;
}

int32_t AsInt(const boost::json::value* node) {
  if (!node) return 0;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  if (node->is_int64()) {
    int64_t v = node->get_int64();
    return v < lo || v > hi ? 0 : static_cast<int32_t>(v);
  }
  if (node->is_uint64()) return 0;  // beyond int64, so beyond int32 as well
  if (node->is_double()) {
    double d = std::trunc(node->get_double());
    return std::isfinite(d) && d >= lo && d <= hi ? static_cast<int32_t>(d) : 0;
  }
  if (node->is_string()) {
    std::string_view s = node->get_string();
    int32_t v = 0;
    // The whole text must be used up: "12" gives 12, but "12a", "12.5" and " 12" give 0, although
    // the JSON number 12.5 is truncated to 12.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size() ? v : 0;
  }
  return 0;
}

std::string AsText(const boost::json::value* node) {
  if (!node || node->is_null() || node->is_array() || node->is_object()) return {};
  if (node->is_string()) return std::string(node->get_string());
  return boost::json::serialize(*node);
}

std::string ToText(const boost::json::value* node) { return node ? boost::json::serialize(*node) : std::string(); }

}  // namespace DPJson

DPResult DPResult::FromJson(std::shared_ptr<const boost::json::value> node) {
  DPResult r;
  r.requestTag = static_cast<DPRequestTypeTag>(DPJson::AsInt(DPJson::Find(node.get(), {"requestTag"})));
  r.errorCode = DPJson::AsInt(DPJson::Find(node.get(), {"errorCode"}));
  // Moved last, because the two reads above still need the node.
  r.resultJson = std::move(node);
  return r;
}

std::string DPResult::ToLogText() const {
  return "requestTag " + ToString(requestTag) + " errorCode " + std::to_string(errorCode);
}

std::string DPMaskId(std::string_view id) {
  constexpr size_t kShown = 4;
  if (id.size() <= kShown) return std::string(id.size(), '*');
  return std::string(id.size() - kShown, '*') + std::string(id.substr(id.size() - kShown));
}
