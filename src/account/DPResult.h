#pragma once
// An answer of the account plugin: its request tag, its error code and the whole
// parsed JSON node. Callers read further keys from the node (as a rule "result",
// an object, and "errorText") with the readers below, which follow the plugin's
// loose typing: a number may come as a number or as its text, and a missing or
// unreadable key reads as 0 or the empty text.
//
// Answers carry account serials and codes: log them with ToLogText (tag and code
// only), never with their JSON text.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "account/DPRequestTypeTag.h"

// Reads of the plugin's JSON nodes.
namespace DPJson {
using Path = std::initializer_list<std::string_view>;
// The node under the path of object keys, or null.
const boost::json::value* Find(const boost::json::value* node, Path path);
// A number (integral or not, truncated) or a text holding a decimal integer, as
// a 32-bit integer; 0 for anything else or a value out of range.
int32_t AsInt(const boost::json::value* node);
// A text as it is; another scalar as its JSON text; the empty text for a missing
// node, null, an array or an object.
std::string AsText(const boost::json::value* node);
// The node written as JSON text (a text keeps its double quotes); the empty text
// for a missing node.
std::string ToText(const boost::json::value* node);
}  // namespace DPJson

// An account serial, account code or analytics id as it may appear in a log:
// every character but the last 4 replaced by "*" ("********5678"); an id of 4
// characters or fewer is all stars.
std::string DPMaskId(std::string_view id);

struct DPResult {
  DPRequestTypeTag requestTag = DPRequestTypeTag::DPRequestTypeLoginWithDL;
  int32_t errorCode = 0;
  std::shared_ptr<const boost::json::value> resultJson;

  // requestTag from "requestTag", errorCode from "errorCode" (0 when missing).
  static DPResult FromJson(std::shared_ptr<const boost::json::value> node);

  int32_t ReadInt(DPJson::Path path) const { return DPJson::AsInt(Find(path)); }
  std::string ReadText(DPJson::Path path) const { return DPJson::AsText(Find(path)); }
  // The node under the path as JSON text; the whole answer for an empty path.
  std::string ToJsonText(DPJson::Path path = {}) const { return DPJson::ToText(Find(path)); }
  const boost::json::value* Find(DPJson::Path path) const { return DPJson::Find(resultJson.get(), path); }

  // "requestTag <name> errorCode <n>": what may go to a log.
  std::string ToLogText() const;
};

// The answer of a closed platform screen.
struct DPCloseResult : DPResult {
  std::string screenName;
};
