#pragma once
// The HTTP client library (libcurl), loaded into the process by the first web
// request rather than by the program loader: the library and the thirty-odd
// libraries it needs take about 4 MB resident once loaded and its global set-up
// 2 MB more, which a run that never makes a request does not pay. The program
// does not link it; it calls it through this table, filled once.
//
// Only the thread that runs the requests (WebRequest's) calls through the
// table; loading it is safe from any thread (it leaves the environment alone:
// the program's main sets what the load reads, engine::SkipUnusedTlsStartUp).

#include <curl/curl.h>

#include <string>

namespace engine::detail {

#define ENGINE_CURL_FUNCTIONS(X) \
  X(global_init)                 \
  X(version_info)                \
  X(easy_init)                   \
  X(easy_cleanup)                \
  X(easy_setopt)                 \
  X(easy_getinfo)                \
  X(easy_strerror)               \
  X(multi_init)                  \
  X(multi_cleanup)               \
  X(multi_setopt)                \
  X(multi_add_handle)            \
  X(multi_remove_handle)         \
  X(multi_perform)               \
  X(multi_poll)                  \
  X(multi_wakeup)                \
  X(multi_info_read)             \
  X(share_init)                  \
  X(share_setopt)                \
  X(share_cleanup)               \
  X(slist_append)                \
  X(slist_free_all)

struct CurlApi {
#define ENGINE_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

// The library, loaded and globally set up on the first call; null when it
// cannot be (no such library, one too old), with the reason in `why`.
const CurlApi* LoadCurl(std::string* why = nullptr);

}  // namespace engine::detail
