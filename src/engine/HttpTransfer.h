#pragma once
// One WebRequest's exchange on a handle of the HTTP library, for the HTTP
// thread (WebRequest.cpp), which runs every transfer on one multi handle: the
// handle's options from the request, the answer's status line and headers
// checked as they come (one stated length, a status with a class), the body
// inflated when compressed and kept within the request's cap, the speed watched,
// and the outcome in the words and socket codes WebRequest gives its callers.
//
// Everything here runs on the HTTP thread.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/HttpLibrary.h"
#include "engine/WebRequest.h"

namespace engine::detail {

class HttpBody;
class HttpInflater;

class HttpTransfer {
 public:
  using Clock = std::chrono::steady_clock;

  // The request's handle, ready to be added to the multi handle; null when the
  // request cannot go out (a bad address, method or header: nothing is sent),
  // with the error text in `error`.
  static std::unique_ptr<HttpTransfer> Make(const CurlApi& curl, std::shared_ptr<WebRequest> request, CURLSH* share,
                                            std::string& error);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* handle() const { return m_easy; }
  WebRequest& request() const { return *m_request; }

  // Looked at every tenth of a second or so: false when the transfer must end
  // now (aborted, or too slow); Finish then gives the reason.
  bool KeepGoing(Clock::time_point now);
  // The outcome, once the library is done with the handle (`code`) or
  // KeepGoing said stop (CURLE_OK is then passed); hands it to the request.
  void Finish(CURLcode code);

 private:
  HttpTransfer(const CurlApi& curl, std::shared_ptr<WebRequest> request);
  bool Setup(CURLSH* share, std::string& error);

  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
  static int OnConnected(void* self, char*, char*, int, int);
  bool Header(std::string_view line);
  bool EndOfHeaders();
  bool Body(const char* data, size_t size);
  bool Keep(const char* data, size_t size);
  // The request's deadline, counted from Send, has passed by `now`.
  bool DeadlinePassed(Clock::time_point now) const;
  // Stops the transfer with a failure of the answer (a read failure).
  bool Broken(std::string why, SocketError socketError = SocketError::ConnectionReset);

  const CurlApi& m_curl;
  std::shared_ptr<WebRequest> m_request;
  CURL* m_easy = nullptr;
  curl_slist* m_headerList = nullptr;
  char m_errorText[CURL_ERROR_SIZE] = {};
  std::string m_server;  // "host:port", for the error of a request never connected

  // The answer being read: the status line and headers of the latest block
  // (interim answers are dropped when the next begins).
  int m_status = 0;
  std::string m_reason;
  std::vector<std::pair<std::string, std::string>> m_headers;
  bool m_final = false;          // the final answer's headers are all in
  bool m_bodyExpected = false;
  bool m_stated = false;         // a Content-Length was given
  uint64_t m_statedLength = 0;
  bool m_statedBody = false;     // ... and frames the body (no chunks)
  std::unique_ptr<HttpInflater> m_inflater;  // a compressed body
  std::unique_ptr<HttpBody> m_body;

  // Why the transfer was stopped by this side, when it was.
  bool m_tooLarge = false;
  bool m_noConnection = false;  // the deadline passed before the connection was ready
  std::string m_failure;
  SocketError m_failureSocket = SocketError::Success;

  // The speed: bytes moved either way since the connection was ready, sampled.
  bool m_connected = false;
  uint64_t m_headerBytes = 0;
  uint64_t m_bodyBytes = 0;
  uint64_t m_uploaded = 0;
  std::deque<std::pair<Clock::time_point, uint64_t>> m_samples;
};

}  // namespace engine::detail
