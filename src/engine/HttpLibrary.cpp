#include "engine/HttpLibrary.h"

#include <dlfcn.h>

#include <string>

namespace engine::detail {

namespace {

// The library's ABI has had this name since 2006; the header it is called
// through comes with the same package.
constexpr const char* kLibraryName = "libcurl.so.4";
// The oldest release with every option the requests set (the pre-request
// callback, the protocol list as text).
constexpr unsigned kOldestVersion = 0x075500;  // 7.85.0

struct Loaded {
  CurlApi api;
  bool ok = false;
  std::string why;
};

Loaded Load() {
  Loaded out;
  void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = ::dlerror();
    out.why = std::string("cannot load ") + kLibraryName + (error ? std::string(": ") + error : std::string());
    return out;
  }
  bool missing = false;
#define ENGINE_CURL_RESOLVE(name)                                                            \
  out.api.name = reinterpret_cast<decltype(out.api.name)>(::dlsym(library, "curl_" #name)); \
  if (!out.api.name && !missing) {                                                           \
    missing = true;                                                                          \
    out.why = std::string(kLibraryName) + " has no curl_" #name;                             \
  }
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_RESOLVE)
#undef ENGINE_CURL_RESOLVE
  // The library stays loaded for the rest of the run (nothing unloads it).
  if (missing) return out;
  const curl_version_info_data* version = out.api.version_info(CURLVERSION_NOW);
  if (!version || version->version_num < kOldestVersion) {
    out.why = std::string(kLibraryName) + " is older than 7.85.0";
    return out;
  }
  if (!(version->features & CURL_VERSION_SSL)) {
    out.why = std::string(kLibraryName) + " was built without TLS";
    return out;
  }
  if (CURLcode code = out.api.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    out.why = std::string("the HTTP library did not start: ") + out.api.easy_strerror(code);
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace

const CurlApi* LoadCurl(std::string* why) {
  // Made by the first caller; destroyed at exit after every object made
  // after it (the thread of the requests among them).
  static const Loaded loaded = Load();
  if (!loaded.ok) {
    if (why) *why = loaded.why;
    return nullptr;
  }
  return &loaded.api;
}

}  // namespace engine::detail
