#include "core/SettingsResource.h"

#include <boost/json.hpp>

#include "core/GLog.h"
#include "engine/Resources.h"

namespace SettingsResource {

const boost::json::object* ParseObject(std::string_view json, boost::json::value& root, std::string& error) {
  boost::system::error_code ec;
  root = boost::json::parse(json, ec);
  if (ec || !root.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  return &root.get_object();
}

bool Load(std::string_view owner, std::string_view path, const ApplyFunc& apply) {
  auto asset = engine::Resources::LoadTextAsset(path);
  if (!asset) return false;
  std::string error;
  if (!apply(asset->text(), error)) GLog::LogWarning("{0}: {1} ignored: {2}", owner, path, error);
  return true;
}

}  // namespace SettingsResource
