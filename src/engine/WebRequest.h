#pragma once
// HTTP requests on the HTTP thread, completed on the main thread.
//
//   auto req = engine::WebRequest::Get("http://127.0.0.1:8080/file");
//   co_await engine::WaitFor{req};
//   if (req->error().empty()) use(req->response().body);
//
// Every request of the process runs on one HTTP thread, all at once, through
// the HTTP library (engine/HttpLibrary.h); connections and TLS sessions are
// kept and used again, at most four at a time to one server (further requests
// to it wait their turn), so a slow server holds only its own requests. The
// completion (the response, the error text and the optional callback) is handed
// to the main thread through the engine's queue and becomes visible in the next
// frame step, so `IsDone()`, `error()` and `response()` only change on the main
// thread. Progress and the byte count are updated live.
//
// Bounds: a connection (with its TLS handshake) within `connectTimeoutSeconds`;
// once connected, a transfer slower than 1 KiB a second for longer than
// `readTimeoutSeconds` fails as TimedOut; the whole request, interim answers
// included, within `deadlineSeconds` (0: none). The connect and read time-outs
// count from the request's turn; the deadline from Send, so a request still
// waiting for its turn (or its connection) when the deadline passes fails as
// TimedOut, "... no connection to HOST:PORT within N s". A body larger than
// `maxBodyBytes` is refused: a stated length over it before the body is read,
// otherwise once the body (after decompression) outgrows it, before the bytes
// past it are kept.
//
// Both "http" and "https" addresses are accepted. For https the server's
// certificate chain and host name are checked against `caCertFile`, else the
// file named by SSL_CERT_FILE (and the folder by SSL_CERT_DIR) when set, else
// the system's CA store, unless `verifyCertificate` is switched off for a test
// host. A gzip or deflate body is inflated and must end its stream; a body in
// another content coding, or sent in a transfer coding other than chunked,
// fails as a broken answer (ConnectionReset), as does a body shorter than its
// stated length or with two different stated lengths.
// A status of 400 or above is an error (`error()` names the status), and so is
// a redirect (3xx; not followed: the error names its status and Location); the
// status and body are still kept in `response()`. A method that is no token
// (letters, digits and !#$%&'*+-.^_`|~ only), a header name that is empty, has
// a colon or a CR, LF or NUL, or a CR, LF or NUL in a header's value refuses
// the request before anything is sent.
// A transport failure is an error too, and `socketError()` says which, in the
// platform's socket error codes (a TLS handshake that times out is TimedOut);
// failures that are not the socket's (a bad address or header, a certificate,
// an abort, a body too large) leave it at Success.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineEnum.h"
#include "engine/Routine.h"

namespace engine {

class MainThreadQueue;
struct HttpThread;
namespace detail {
class HttpTransfer;
}

// The platform's socket error codes. Other: a socket failure of another kind;
// ConnectionReset: the peer ended the connection before the answer was whole;
// TimedOut: no connection or no answer within the request's time-outs.
#define ENGINE_SOCKET_ERROR_VALUES(X) \
  X(Other, -1)                        \
  X(Success, 0)                       \
  X(ConnectionAborted, 10053)         \
  X(ConnectionReset, 10054)           \
  X(TimedOut, 10060)                  \
  X(ConnectionRefused, 10061)         \
  X(HostNotFound, 11001)
ENGINE_ENUM(SocketError, int32_t, ENGINE_SOCKET_ERROR_VALUES)

// The enumerator's name; "Unknown" for a value the list does not name.
const char* ToString(SocketError error);

// For a program's main, before it starts any thread (the environment is not
// safe to change while other threads may read it): the HTTP library brings
// along a TLS library the requests do not use, whose start-up at load (about
// 1 MB resident) is skipped when GNUTLS_NO_IMPLICIT_INIT is set. Sets it, when
// unset, for the rest of the run; only that library's start-up reads it.
void SkipUnusedTlsStartUp();

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string contentType = "application/octet-stream";  // for a request body
  float connectTimeoutSeconds = 10.0f;
  float readTimeoutSeconds = 30.0f;  // most seconds under 1 KiB a second
  // The most the whole request may take, from Send to the last byte; 0: no
  // limit (downloads that may be large on a slow line).
  float deadlineSeconds = 60.0f;
  bool verifyCertificate = true;
  std::string caCertFile;  // empty: the system's CA store
  uint64_t maxBodyBytes = 512ull * 1024 * 1024;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer arrived
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The first header of that name (case-insensitive), or empty text.
  std::string GetHeader(const std::string& name) const;
};

// Parts of an address "scheme://host[:port]/path?query".
struct UrlParts {
  std::string scheme;  // "http" or "https"
  std::string host;
  int port = 0;
  std::string path;  // with the query, "/" at least
  // False (with the reason) for anything but a well-formed http(s) address.
  static bool Parse(const std::string& url, UrlParts& out, std::string* why = nullptr);
};

class WebRequest : public Waitable, public std::enable_shared_from_this<WebRequest> {
 public:
  using Callback = std::function<void(WebRequest&)>;

  // Testing knobs of the requests sent while an engine runs: the running
  // engine's own values, so every engine (every test) starts from the defaults.
  struct Knobs {
    // Send waits until the HTTP thread is done with the request: the exchange
    // is over when Send returns, and its completion arrives in the next frame's
    // PostedActions phase, always that one. For tests that step frames, so that
    // no exchange races them; a device does not wait. The frame waits as long
    // as the exchange takes (its time-outs at most).
    bool runInline = false;
    // > 0: caps the connect and read time-outs of every request sent, so that
    // a test of a time-out need not wait the real ones out.
    float timeoutLimitSeconds = 0;
  };
  static Knobs& GetKnobs();

  // Starts the request; `onComplete` runs on the main thread when it is done.
  static std::shared_ptr<WebRequest> Send(HttpRequest request, Callback onComplete = {});
  static std::shared_ptr<WebRequest> Get(const std::string& url, Callback onComplete = {});
  static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body, std::string contentType,
                                          Callback onComplete = {});

  bool IsDone() const override { return m_done; }
  // Empty while running and after success; otherwise why it failed.
  const std::string& error() const { return m_error; }
  // The socket failure behind error(); Success when there was none.
  SocketError socketError() const { return m_socketError; }
  bool succeeded() const { return m_done && m_error.empty(); }
  const HttpResponse& response() const { return m_response; }
  // Moves the body out of the response (which keeps an empty one), for a
  // completion that keeps the bytes itself: a downloaded bundle is then held
  // once, not twice.
  std::string TakeBody() { return std::move(m_response.body); }
  const std::string& url() const { return m_request.url; }
  const HttpRequest& request() const { return m_request; }
  // Download progress 0..1 (0 while the size is unknown, 1 once done).
  float progress() const;
  uint64_t downloadedBytes() const { return m_received.load(); }
  // Asks the HTTP thread to give up; the request then completes with an error.
  // A request still waiting for its turn is not sent at all.
  void Abort();
  // Drops the callback; the request completes silently.
  void Dispose() { m_onComplete = {}; }

  // Waits on the calling (main) thread until the HTTP thread finished and then
  // delivers the completion at once. For tools and start-up code outside the
  // frame loop; bounded by the request's own time-outs.
  void WaitBlocking();
  // Waits until the HTTP thread finished, delivering nothing; false after the
  // time-out. For tests of what happens to a completion nobody takes.
  bool WaitUntilFinished(std::chrono::milliseconds timeout) const;

  WebRequest(HttpRequest request, Callback onComplete);  // use Send

 private:
  friend struct HttpThread;
  friend class detail::HttpTransfer;
  // The HTTP thread's end of the request: keeps the outcome and posts the
  // completion.
  void Finished(HttpResponse response, std::string error, SocketError socketError);
  void Complete();

  HttpRequest m_request;
  Callback m_onComplete;
  std::chrono::steady_clock::time_point m_sentAt;  // the deadline counts from here
  std::shared_ptr<MainThreadQueue> m_queue;
  // The CA file and folder of SSL_CERT_FILE and SSL_CERT_DIR, read when sent.
  std::string m_envCaFile;
  std::string m_envCaDir;
  // Written by the HTTP thread before it posts the completion, read after it.
  HttpResponse m_workerResponse;
  std::string m_workerError;
  SocketError m_workerSocketError = SocketError::Success;
  std::atomic<bool> m_workerFinished{false};
  std::atomic<bool> m_delivered{false};
  // Main-thread view.
  bool m_done = false;
  std::string m_error;
  SocketError m_socketError = SocketError::Success;
  HttpResponse m_response;
  std::atomic<uint64_t> m_received{0};
  std::atomic<uint64_t> m_total{0};
  std::atomic<bool> m_abort{false};
};

}  // namespace engine
