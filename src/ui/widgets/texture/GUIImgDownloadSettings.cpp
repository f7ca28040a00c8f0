/*
 * Decides which image URLs may be fetched and reads the download limits from a JSON settings
 * resource. Loading passes the text to Apply, which checks the values before storing them.
 */
#include "ui/widgets/texture/GUIImgDownloadSettings.h"

#include <boost/json.hpp>

#include "core/SettingsResource.h"
#include "engine/AsciiText.h"
#include "engine/WebRequest.h"

bool GUIImgDownloadSettings::IsAllowed(const std::string& url, std::string* why) const {
  engine::UrlParts parts;
  if (!engine::UrlParts::Parse(url, parts, why)) return false;
  // An https URL passes for any host; otherwise the host must be listed.
  if (parts.scheme == "https") return true;
  const std::string host = engine::ascii::ToLower(parts.host);
  // Hosts must match in full, ignoring case: a listed domain does not cover its subdomains.
  for (const std::string& allowed : allowedHttpHosts)
    if (engine::ascii::ToLower(allowed) == host) return true;
  if (why) *why = "plain http to " + parts.host + ", which the settings do not list";
  return false;
}

bool GUIImgDownloadSettings::Apply(std::string_view json, std::string& error) {
  boost::json::value root;
  const boost::json::object* o = SettingsResource::ParseObject(json, root, error);
  if (!o) return false;
  // Work on copies, so a bad value further down leaves the current settings untouched and a
  // missing key keeps its present value.
  std::vector<std::string> hosts = allowedHttpHosts;
  uint64_t bytes = maxBytes;
  float timeout = timeoutSeconds;
  if (const boost::json::value* v = o->if_contains("allowedHttpHosts")) {
    if (!v->is_array()) return error = "allowedHttpHosts is not a list", false;
    // A given list replaces the old one instead of adding to it; an empty list leaves no host for
    // plain http.
    hosts.clear();
    for (const boost::json::value& h : v->get_array()) {
      if (!h.is_string()) return error = "allowedHttpHosts holds a value that is not a text", false;
      hosts.emplace_back(h.get_string());
    }
  }
  if (const boost::json::value* v = o->if_contains("maxBytes")) {
    // 5000 is accepted, but 5000.0 is refused because JSON parses it as a double.
    if (!v->is_int64() || v->get_int64() <= 0) return error = "maxBytes is not a positive integer", false;
    bytes = static_cast<uint64_t>(v->get_int64());
  }
  if (const boost::json::value* v = o->if_contains("timeoutSeconds")) {
    // Whole and fractional seconds both pass, such as 5 or 2.5.
    if (!v->is_number() || v->to_number<double>() <= 0) return error = "timeoutSeconds is not a positive number", false;
    timeout = static_cast<float>(v->to_number<double>());
  }
  allowedHttpHosts = std::move(hosts);
  maxBytes = bytes;
  timeoutSeconds = timeout;
  return true;
}

void GUIImgDownloadSettings::OnCreateInstance() {
  SettingsResource::Load("GUIImgDownloadSettings", kResourcePath,
                         [this](std::string_view json, std::string& error) { return Apply(json, error); });
}
