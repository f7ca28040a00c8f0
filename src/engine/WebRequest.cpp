#include "engine/WebRequest.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/EnumText.h"
#include "engine/HttpExchange.h"
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// What a failed exchange was, in socket terms. A failed connect is a refusal
// unless the host name does not resolve; a read or write that failed after the
// request's time-out is a time-out, earlier the peer ended the connection.
SocketError ClassifyFailure(detail::HttpFailure failure, const std::string& host, double elapsedSeconds,
                            float timeoutSeconds) {
  switch (failure) {
    case detail::HttpFailure::Connection: {
      addrinfo hints{};
      hints.ai_socktype = SOCK_STREAM;
      addrinfo* found = nullptr;
      if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return SocketError::HostNotFound;
      freeaddrinfo(found);
      return SocketError::ConnectionRefused;
    }
    case detail::HttpFailure::ConnectionTimeout:
      return SocketError::TimedOut;
    case detail::HttpFailure::Read:
    case detail::HttpFailure::Write:
      return elapsedSeconds + 0.05 >= timeoutSeconds ? SocketError::TimedOut : SocketError::ConnectionReset;
    default:
      return SocketError::Success;  // not a socket failure
  }
}

}  // namespace

const char* ToString(SocketError error) { return EnumText(error, "Unknown"); }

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
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return fail("control or space character in address");
  size_t hostStart = sep + 3;
  size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string authority = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
  if (authority.find('@') != std::string::npos) return fail("credentials in address");
  std::string host = authority;
  int port = scheme == "https" ? 443 : 80;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return fail("bad IPv6 host");
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return fail("bad port");
      std::string p = authority.substr(close + 2);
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
  if (size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  out.scheme = scheme;
  out.host = host;
  out.port = port;
  out.path = path;
  return true;
}

// A few worker threads shared by every request of the process. They are joined
// at exit; requests still running then end by their own time-outs.
struct HttpWorkers {
  static constexpr int kThreads = 4;

  static HttpWorkers& Instance() {
    static HttpWorkers workers;
    return workers;
  }

  void Enqueue(std::shared_ptr<WebRequest> request) {
    {
      std::lock_guard lock(m_mutex);
      if (m_threads.empty())
        for (int i = 0; i < kThreads; ++i) m_threads.emplace_back([this] { Run(); });
      m_jobs.push_back(std::move(request));
    }
    m_wake.notify_one();
  }

  ~HttpWorkers() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
      for (auto& job : m_jobs) job->Abort();
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
  }

 private:
  void Run() {
    for (;;) {
      std::shared_ptr<WebRequest> job;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;
        job = std::move(m_jobs.front());
        m_jobs.pop_front();
      }
      job->RunOnWorker();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::shared_ptr<WebRequest>> m_jobs;
  std::vector<std::thread> m_threads;
  bool m_stop = false;
};

namespace {
std::mutex g_finishMutex;
std::condition_variable g_finished;
}  // namespace

WebRequest::WebRequest(HttpRequest request, Callback onComplete)
    : m_request(std::move(request)), m_onComplete(std::move(onComplete)) {}

WebRequest::Knobs& WebRequest::GetKnobs() { return Engine::CurrentServiceState<Knobs>(); }

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request, Callback onComplete) {
  if (float limit = GetKnobs().timeoutLimitSeconds; limit > 0) {
    request.connectTimeoutSeconds = std::min(request.connectTimeoutSeconds, limit);
    request.readTimeoutSeconds = std::min(request.readTimeoutSeconds, limit);
  }
  auto req = std::make_shared<WebRequest>(std::move(request), std::move(onComplete));
  if (Engine* e = Engine::Current()) req->m_queue = e->mainThreadQueue();
  if (GetKnobs().runInline)
    req->RunOnWorker();
  else
    HttpWorkers::Instance().Enqueue(req);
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
  if (total == 0) return 0.0f;
  double p = static_cast<double>(m_received.load()) / static_cast<double>(total);
  return static_cast<float>(std::clamp(p, 0.0, 1.0));
}

void WebRequest::RunOnWorker() {
  UrlParts parts;
  std::string why;
  HttpResponse response;
  std::string error;
  SocketError socketError = SocketError::Success;
  if (m_abort) {
    error = "Request aborted";  // before it went out: nothing is sent
  } else if (!UrlParts::Parse(m_request.url, parts, &why)) {
    error = "Invalid address: " + why;
  } else {
    detail::HttpExchangeSpec spec;
    spec.tls = parts.scheme == "https";
    spec.host = parts.host;
    spec.port = parts.port;
    spec.method = m_request.method;
    spec.path = parts.path;
    spec.headers = m_request.headers;
    spec.connectTimeoutSeconds = m_request.connectTimeoutSeconds;
    spec.readTimeoutSeconds = m_request.readTimeoutSeconds;
    spec.verifyCertificate = m_request.verifyCertificate;
    spec.caCertFile = m_request.caCertFile;
    if (!m_request.body.empty() || m_request.method == "POST" || m_request.method == "PUT") {
      spec.body = &m_request.body;
      const bool typed = std::any_of(spec.headers.begin(), spec.headers.end(),
                                     [](const auto& h) { return EqualsNoCase(h.first, "Content-Type"); });
      if (!typed) spec.headers.emplace_back("Content-Type", m_request.contentType);
    }
    std::string body;
    bool tooLarge = false;
    spec.receive = [&](const char* data, size_t len, uint64_t total) {
      if (m_abort) return false;
      if (total) m_total = total;
      if (body.size() + len > m_request.maxBodyBytes) {
        tooLarge = true;
        return false;
      }
      // A body of a stated length goes into a string of that size at once: one
      // grown piece by piece holds up to twice its bytes while it is copied.
      if (body.empty() && total > len && total <= m_request.maxBodyBytes) body.reserve(static_cast<size_t>(total));
      body.append(data, len);
      m_received = body.size();
      return true;
    };
    spec.keepGoing = [&] { return !m_abort.load(); };
    auto started = std::chrono::steady_clock::now();
    detail::HttpExchangeResult res = detail::RunHttpExchange(spec);
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (tooLarge) {
      error = "Response body too large";
    } else if (m_abort) {
      error = "Request aborted";
    } else if (res.failure != detail::HttpFailure::None) {
      error = std::string("Cannot connect to destination host: ") + detail::FailureText(res.failure);
      socketError = ClassifyFailure(res.failure, parts.host, elapsed, m_request.readTimeoutSeconds);
    } else {
      response.status = res.status;
      response.headers = std::move(res.headers);
      response.body = std::move(body);
      if (res.status >= 400)
        error = "HTTP/1.1 " + std::to_string(res.status) + (res.reason.empty() ? "" : " " + res.reason);
    }
  }
  m_workerResponse = std::move(response);
  m_workerError = std::move(error);
  m_workerSocketError = socketError;
  {
    std::lock_guard lock(g_finishMutex);
    m_workerFinished = true;
  }
  g_finished.notify_all();
  if (m_queue) {
    auto self = shared_from_this();
    m_queue->Post([self] { self->Complete(); });
  }
}

void WebRequest::Complete() {
  if (m_delivered.exchange(true)) return;
  m_response = std::move(m_workerResponse);
  m_error = std::move(m_workerError);
  m_socketError = m_workerSocketError;
  if (m_total == 0) m_total = m_received.load();
  m_done = true;
  if (auto cb = std::move(m_onComplete)) cb(*this);
}

bool WebRequest::WaitUntilFinished(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(g_finishMutex);
  return g_finished.wait_for(lock, timeout, [&] { return m_workerFinished.load(); });
}

void WebRequest::WaitBlocking() {
  {
    std::unique_lock lock(g_finishMutex);
    g_finished.wait(lock, [&] { return m_workerFinished.load(); });
  }
  Complete();
}

}  // namespace engine
