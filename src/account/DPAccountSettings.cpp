/*
 * Fills the settings singleton from a JSON resource. OnCreateInstance gives the loader a callback
 * that leads to Apply, which parses the text, collects the values in temporaries and copies them
 * to the fields once all have passed. A bad text therefore cannot leave the settings half changed.
 */
#include "account/DPAccountSettings.h"

#include <boost/json.hpp>

#include "core/GLog.h"
#include "core/SettingsResource.h"

bool DPAccountSettings::Apply(std::string_view json, std::string& error) {
  boost::json::value root;
  const boost::json::object* o = SettingsResource::ParseObject(json, root, error);
  if (!o) return false;
  // A missing or null key counts as success and leaves the output absent. Any other non-string
  // value fails: a "serviceID" of 5 gives the error "serviceID is not a text".
  auto text = [&](const char* key, std::optional<std::string>& out) {
    const boost::json::value* v = o->if_contains(key);
    if (!v || v->is_null()) return true;
    if (!v->is_string()) {
      error = std::string(key) + " is not a text";
      return false;
    }
    out = std::string(v->get_string());
    return true;
  };
  // Every key is read before any field changes.
  std::optional<std::string> service;
  if (!text("serviceID", service)) return false;
  std::pair<const char*, std::string*> fields[] = {{"pluginClassName", &pluginClassName},
                                                   {"pushSenderID", &pushSenderID},
                                                   {"adTrackingClassName", &adTrackingClassName},
                                                   {"offerWallClassName", &offerWallClassName},
                                                   {"offerWallKey", &offerWallKey},
                                                   {"crashReporterClassName", &crashReporterClassName}};
  std::optional<std::string> values[std::size(fields)];
  for (size_t i = 0; i < std::size(fields); ++i)
    if (!text(fields[i].first, values[i])) return false;
  // The checks are over by now. serviceID stays absent when not given, while the other fields
  // become empty, even if an earlier Apply had set them.
  serviceID = service;
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i].second = values[i].value_or(std::string());
  return true;
}

void DPAccountSettings::OnCreateInstance() {
  if (!SettingsResource::Load("DPAccountSettings", kResourcePath,
                              [this](std::string_view json, std::string& error) { return Apply(json, error); }))
    GLog::LogWarning("DPAccountSettings: no resource {0}; the account plugin is not configured", kResourcePath);
}
