#pragma once
// Settings kept as one JSON object in a text resource (a file under the
// resources folder that a build or a deployment replaces).

#include <functional>
#include <string>
#include <string_view>

#include <boost/json/fwd.hpp>

namespace SettingsResource {

// The object of a settings text, kept in `root`; none, with `error` set, when
// the text is not one JSON object.
const boost::json::object* ParseObject(std::string_view json, boost::json::value& root, std::string& error);

using ApplyFunc = std::function<bool(std::string_view json, std::string& error)>;

// Hands the text of the resource `path` to `apply`; false when there is no such
// resource. A text that `apply` refuses is reported as a warning
// "<owner>: <path> ignored: <error>".
bool Load(std::string_view owner, std::string_view path, const ApplyFunc& apply);

}  // namespace SettingsResource
