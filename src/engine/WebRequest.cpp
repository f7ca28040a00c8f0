/*
 * Sends HTTP requests from one background thread and hands the results back to the engine's
 * main-thread queue. Send prepares a WebRequest and enqueues it; HttpThread turns it into a
 * transfer on a shared multi handle and drives it until it ends, fails or is given up. Finished
 * then stores the outcome in the worker fields and posts Complete, which moves it to the public
 * fields and runs the callback once. Waiting callers share one mutex and condition variable and
 * each test their own request's flag.
 */
#include "engine/WebRequest.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/EnumText.h"
#include "engine/HttpLibrary.h"
#include "engine/HttpTransfer.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // The casts matter: std::tolower is undefined for negative char values, which bytes above 0x7f
  // can be.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

const char* ToString(SocketError error) { return EnumText(error, "Unknown"); }

// GnuTLS reads this variable in its load-time constructor, so the call has an effect only before
// that library is loaded. A value already in the environment is kept.
void SkipUnusedTlsStartUp() {
  constexpr const char* kSkip = "GNUTLS_NO_IMPLICIT_INIT";
  if (!std::getenv(kSkip)) ::setenv(kSkip, "1", 0);
}

// Returns the first match, ignoring case as HTTP header names require. A missing header and one
// with an empty value both give an empty string.
std::string HttpResponse::GetHeader(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

bool UrlParts::Parse(const std::string& url, UrlParts& out, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  size_t sep = url.find("://");
  if (sep == std::string::npos) return fail("address without scheme");
  std::string scheme = url.substr(0, sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme != "http" && scheme != "https") return fail("unsupported scheme");
  // Covers the whole address, including CR and LF, which would otherwise end a line inside the
  // HTTP request.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return fail("control or space character in address");
  size_t hostStart = sep + 3;
  // A query or fragment may follow the host without a slash, so any of the three characters ends
  // the authority.
  size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string authority = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (authority.find('@') != std::string::npos) return fail("credentials in address");
  std::string host = authority;
  int port = scheme == "https" ? 443 : 80;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return fail("bad IPv6 host");
    // The brackets are dropped and colons inside them are not taken for a port: "[::1]:8080" gives
    // host ::1 and port 8080.
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return fail("bad port");
      std::string p = authority.substr(close + 2);
      // At most five digits keeps std::stoi from overflowing; 99999 gets past here and is refused
      // by the range check below.
      if (p.empty() || p.size() > 5 || !std::all_of(p.begin(), p.end(), ::isdigit)) return fail("bad port");
      port = std::stoi(p);
    }
  } else if (size_t colon = authority.rfind(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    std::string p = authority.substr(colon + 1);
    if (p.empty() || p.size() > 5 || !std::all_of(p.begin(), p.end(), ::isdigit)) return fail("bad port");
    port = std::stoi(p);
  }
  if (host.empty()) return fail("address without host");
  if (port <= 0 || port > 65535) return fail("bad port");
  std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  // The fragment is meant for the client and is not sent to the server.
  if (size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  out.scheme = scheme;
  out.host = host;
  out.port = port;
  out.path = path;
  return true;
}

// The one thread that runs every request of the process, all at once, on one
// multi handle of the HTTP library, which keeps the connections (and the TLS
// sessions, through the share handle) for the next request to the same server.
// It starts with the first request; at exit it gives up what still runs (the
// requests complete as aborted) and ends.
struct HttpThread {
  // At most this many connections to one server at a time (more requests to
  // it wait their turn), and in all.
  static constexpr long kPerServer = 4;
  static constexpr long kInAll = 16;
  static constexpr long kKeptIdle = 8;
  static constexpr int kCheckMs = 100;  // how often the running requests are looked at

  static HttpThread& Instance() {
    static HttpThread thread;
    return thread;
  }
  // The thread while it runs, for Abort (null before the first request and at exit).
  static std::atomic<HttpThread*>& Running() {
    static std::atomic<HttpThread*> running{nullptr};
    return running;
  }

  // The library is loaded (and its global set-up done) before this object is
  // made: the exit handlers it registers then run after this one's destructor.
  HttpThread() : m_curl(detail::LoadCurl(&m_loadError)) {
    // If the library or its multi handle is unavailable, the thread is started all the same, and
    // Start completes each request with m_loadError.
    if (m_curl) {
      m_multi = m_curl->multi_init();
      m_share = m_curl->share_init();
      if (m_multi) {
        m_curl->multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, kPerServer);
        m_curl->multi_setopt(m_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kInAll);
        m_curl->multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, kKeptIdle);
      }
      if (m_share) m_curl->share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
      if (!m_multi) m_loadError = "the HTTP library has no multi handle to give";
    }
    // Started last, because Run uses the handles set up above.
    m_thread = std::thread([this] { Run(); });
    Running() = this;
  }

  // The thread must be joined before the handles are cleaned up, since Run uses them until it
  // returns. The multi handle goes before the share handle that its transfers were given.
  ~HttpThread() {
    Running() = nullptr;
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
    }
    Wake();
    m_thread.join();
    if (m_multi) m_curl->multi_cleanup(m_multi);
    if (m_share) m_curl->share_cleanup(m_share);
  }

  void Enqueue(std::shared_ptr<WebRequest> request) {
    {
      std::lock_guard lock(m_mutex);
      m_incoming.push_back(std::move(request));
    }
    Wake();
  }

  // The thread sleeps in one of two places: on m_wake when nothing runs, or in multi_poll while
  // transfers do. The caller can't tell which, so both are signalled.
  void Wake() {
    m_wake.notify_one();
    if (m_multi) m_curl->multi_wakeup(m_multi);
  }

 private:
  using Transfers = std::unordered_map<CURL*, std::unique_ptr<detail::HttpTransfer>>;

  void Run() {
    // A write to a connection the peer closed fails with EPIPE instead of
    // raising SIGPIPE (the library's TLS writes do not ask for that).
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    Transfers running;
    for (;;) {
      std::deque<std::shared_ptr<WebRequest>> incoming;
      bool stop;
      {
        std::unique_lock lock(m_mutex);
        // Blocks only when idle; with transfers running it just collects what has arrived and goes
        // on to drive them.
        if (running.empty()) m_wake.wait(lock, [&] { return m_stop || !m_incoming.empty(); });
        incoming.swap(m_incoming);
        stop = m_stop;
      }
      for (auto& request : incoming) {
        // With the flag set, Start completes the request without sending it, so requests still
        // queued at exit get an outcome too.
        if (stop) request->m_abort = true;
        Start(std::move(request), running);
      }
      if (stop) {
        for (auto& [easy, transfer] : running) {
          transfer->request().m_abort = true;
          // The library has reported no result for these, hence CURLE_OK; the abort flag is set
          // first so that it is in place when Finish runs.
          End(*transfer, CURLE_OK);
        }
        return;
      }
      // Everything just started may have failed at once; going back to the top then sleeps on
      // m_wake.
      if (running.empty()) continue;

      int active = 0;
      m_curl->multi_perform(m_multi, &active);
      int left = 0;
      while (CURLMsg* message = m_curl->multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = running.find(message->easy_handle);
        if (it == running.end()) continue;
        // Copied now because the message does not outlive multi_remove_handle, which End calls.
        const CURLcode code = message->data.result;
        // Ownership is taken out of the map first, so the transfer lives through End and is
        // destroyed after it.
        std::unique_ptr<detail::HttpTransfer> transfer = std::move(it->second);
        running.erase(it);
        End(*transfer, code);
      }
      const auto now = detail::HttpTransfer::Clock::now();
      for (auto it = running.begin(); it != running.end();) {
        // Transfers that decline to go on are ended here although the library has not reported
        // them as done.
        if (it->second->KeepGoing(now)) {
          ++it;
          continue;
        }
        std::unique_ptr<detail::HttpTransfer> transfer = std::move(it->second);
        it = running.erase(it);
        End(*transfer, CURLE_OK);
      }
      // Returns on socket activity, on Wake, or after 100 ms at the latest, so KeepGoing is asked
      // regularly even on a silent connection.
      if (!running.empty()) m_curl->multi_poll(m_multi, nullptr, 0, kCheckMs, nullptr);
    }
  }

  // Each early return calls Finished first; without that, a caller waiting on the request would
  // not be released.
  void Start(std::shared_ptr<WebRequest> request, Transfers& running) {
    if (request->m_abort) {
      request->Finished({}, "Request aborted", SocketError::Success);  // before it went out: nothing is sent
      return;
    }
    if (!m_multi) {
      request->Finished({}, "Cannot connect to destination host: " + m_loadError, SocketError::Success);
      return;
    }
    std::string error;
    std::unique_ptr<detail::HttpTransfer> transfer = detail::HttpTransfer::Make(*m_curl, request, m_share, error);
    if (!transfer) {
      request->Finished({}, std::move(error), SocketError::Success);
      return;
    }
    if (m_curl->multi_add_handle(m_multi, transfer->handle()) != CURLM_OK) {
      request->Finished({}, "Cannot connect to destination host: the HTTP library took no more requests",
                        SocketError::Other);
      return;
    }
    // Read before the call below: the order in which arguments are evaluated is not fixed, and the
    // moved-from pointer would be null.
    CURL* easy = transfer->handle();
    running.emplace(easy, std::move(transfer));
  }

  // Takes the transfer off the multi handle and hands its outcome over.
  void End(detail::HttpTransfer& transfer, CURLcode code) {
    m_curl->multi_remove_handle(m_multi, transfer.handle());
    transfer.Finish(code);
  }

  const detail::CurlApi* m_curl;
  std::string m_loadError;
  CURLM* m_multi = nullptr;
  CURLSH* m_share = nullptr;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::shared_ptr<WebRequest>> m_incoming;
  bool m_stop = false;
  std::thread m_thread;
};

namespace {
std::mutex g_finishMutex;
std::condition_variable g_finished;

// An unset variable yields null, which std::string must not be built from, so it is turned into an
// empty string.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
}  // namespace

WebRequest::WebRequest(HttpRequest request, Callback onComplete)
    : m_request(std::move(request)), m_onComplete(std::move(onComplete)) {}

WebRequest::Knobs& WebRequest::GetKnobs() { return Engine::CurrentServiceState<Knobs>(); }

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request, Callback onComplete) {
  // The limit only lowers timeouts: with 5, a timeout of 30 becomes 5 and one of 3 stays. Zero or
  // less means no limit.
  if (float limit = GetKnobs().timeoutLimitSeconds; limit > 0) {
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, limit);
    request.readTimeoutSeconds = std::min(request.readTimeoutSeconds, limit);
  }
  auto req = std::make_shared<WebRequest>(std::move(request), std::move(onComplete));
  req->m_sentAt = std::chrono::steady_clock::now();
  // Without a current engine no queue is set, and the callback then runs only when WaitBlocking
  // calls Complete.
  if (Engine* e = Engine::Current()) req->m_queue = e->mainThreadQueue();
  // The HTTP library does not read these; the TLS library's own default
  // locations would.
  if (req->m_request.caCertFile.empty()) {
    req->m_envCaFile = Environment("SSL_CERT_FILE");
    req->m_envCaDir = Environment("SSL_CERT_DIR");
  }
  // The worker may pick the request up at once, so its fields are filled in before this point.
  HttpThread::Instance().Enqueue(req);
  // Waits for the worker, not for delivery: with a queue, the callback still arrives through it.
  if (GetKnobs().runInline) {
    std::unique_lock lock(g_finishMutex);
    g_finished.wait(lock, [&] { return req->m_workerFinished.load(); });
  }
  return req;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, Callback onComplete) {
  HttpRequest r;
  r.url = url;
  return Send(std::move(r), std::move(onComplete));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, std::string contentType,
                                             Callback onComplete) {
  HttpRequest r;
  r.method = "POST";
  r.url = url;
  r.body = std::move(body);
  r.contentType = std::move(contentType);
  return Send(std::move(r), std::move(onComplete));
}

float WebRequest::progress() const {
  if (m_done) return 1.0f;
  uint64_t total = m_total.load();
  // A total of 0 means the size is not known yet, so progress stays at 0 until Complete sets
  // m_done.
  if (total == 0) return 0.0f;
  double p = static_cast<double>(m_received.load()) / static_cast<double>(total);
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

void WebRequest::Abort() {
  // The flag goes first, so the woken thread finds it. A request still in the queue is then
  // completed by Start without being sent.
  m_abort = true;
  if (HttpThread* thread = HttpThread::Running().load()) thread->Wake();
}

void WebRequest::Finished(HttpResponse response, std::string error, SocketError socketError) {
  m_workerResponse = std::move(response);
  m_workerError = std::move(error);
  m_workerSocketError = socketError;
  // Posted before the request counts as finished: a caller that waited for
  // that (the inline knob) finds the completion queued for the next frame.
  if (m_queue) {
    // The posted task holds a shared pointer, so the request stays alive until Complete has run
    // even if the caller dropped it.
    auto self = shared_from_this();
    m_queue->Post([self] { self->Complete(); });
  }
  {
    // Setting the flag under the mutex keeps a waiter from testing it, missing the notification
    // and then sleeping on.
    std::lock_guard lock(g_finishMutex);
    m_workerFinished = true;
  }
  g_finished.notify_all();
}

void WebRequest::Complete() {
  // Both the queued task and WaitBlocking may get here; the exchange lets the first one deliver
  // and turns the other away.
  if (m_delivered.exchange(true)) return;
  m_response = std::move(m_workerResponse);
  m_error = std::move(m_workerError);
  m_socketError = m_workerSocketError;
  if (m_total == 0) m_total = m_received.load();
  m_done = true;
  // m_done and the results are set before this, so the callback sees a finished request. Moving it
  // into a local lets go of its captures after the call.
  if (auto cb = std::move(m_onComplete)) cb(*this);
}

// True means the worker has finished; the public fields are filled only once Complete has run.
// False means the timeout passed first.
bool WebRequest::WaitUntilFinished(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(g_finishMutex);
  return g_finished.wait_for(lock, timeout, [&] { return m_workerFinished.load(); });
}

// Delivers on the calling thread instead of waiting for the queue. The lock is released before
// Complete, so a callback that waits for another request can take the mutex again.
void WebRequest::WaitBlocking() {
  {
    std::unique_lock lock(g_finishMutex);
    g_finished.wait(lock, [&] { return m_workerFinished.load(); });
  }
  Complete();
}

}  // namespace engine
