/*
 * Runs a scripted HTTP or HTTPS server on loopback that records each POST request and answers it
 * with the next step of the script, or with the default once the script is empty. A step replies,
 * breaks the connection mid-answer, or holds it for a while and then breaks it. The server's
 * handlers and the test share the requests, the script and the defaults under m_mutex; m_changed
 * wakes both a test waiting for requests and a handler being held.
 */
#include "support/WebLoginServer.h"

#include "support/FolderHttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <sstream>
#include <thread>

namespace testsupport {

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // A quote or backslash gets a backslash before it: a"b becomes "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

WebLoginServer::Step WebLoginServer::Reply(int status, std::string body) {
  Step s;
  s.status = status;
  s.body = std::move(body);
  return s;
}

WebLoginServer::Step WebLoginServer::Reset() {
  Step s;
  s.kind = Step::Kind::Reset;
  return s;
}

WebLoginServer::Step WebLoginServer::Hold(int milliseconds) {
  Step s;
  s.kind = Step::Kind::Hold;
  s.holdMilliseconds = milliseconds;
  return s;
}

std::string WebLoginServer::AuthResultJson(const AuthResult& r) {
  std::ostringstream o;
  // The slashes of the dates go out escaped, which a JSON parser reads back as
  // /Date(1500000000000)/.
  o << "{\"Ip\":" << Quote(r.Ip) << ",\"Port\":" << r.Port << ",\"ReturnCode\":" << r.ReturnCode
    << ",\"Crystal\":" << r.Crystal << ",\"JoinDate\":\"\\/Date(1500000000000)\\/\",\"FirstLogin\":"
    << (r.FirstLogin ? "true" : "false") << ",\"ServerTime\":\"\\/Date(1600000000000)\\/\",\"TutorialLog\":[";
  for (size_t i = 0; i < r.TutorialLog.size(); ++i) o << (i ? "," : "") << r.TutorialLog[i];
  o << "],\"SessionKey\":" << Quote(r.SessionKey) << "}";
  return o.str();
}

std::string WebLoginServer::ErrorJson(int32_t code, const std::string& message) {
  return "{\"ErrorCode\":" + std::to_string(code) + ",\"ErrorMsg\":" + Quote(message) + "}";
}

std::string WebLoginServer::Received::Header(const std::string& name) const {
  // The first match wins when a header was sent more than once.
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

WebLoginServer::WebLoginServer(std::string basePath, TlsFiles tls)
    : m_basePath(std::move(basePath)), m_tls(!tls.empty()) {
  m_default = Reply(404, "");
  m_server = MakeServer(tls, "WebLoginServer");
  // Accepted connections inherit this: closing one resets it.
  m_server->set_socket_options([](int fd) {
    linger abortive{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  });
  m_server->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    Received r;
    r.method = req.method;
    r.path = req.path;
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;
    Step step;
    {
      std::lock_guard lock(m_mutex);
      m_requests.push_back(std::move(r));
      // Recording and choosing the step happen under one lock, so concurrent requests take steps
      // in the order they are recorded. A request counts even when its step is a reset.
      step = NextStep(m_requests.back());
    }
    m_changed.notify_all();
    if (step.kind == Step::Kind::Hold) {
      std::unique_lock lock(m_mutex);
      // Waits at most 10 s whatever the step asks, and less when Stop sets m_stopping. Afterwards
      // a held request falls into the broken answer below.
      m_changed.wait_for(lock, std::chrono::milliseconds(std::min(step.holdMilliseconds, 10000)),
                         [this] { return m_stopping; });
    }
    if (step.kind != Step::Kind::Reply) {
      // Headers go out, the body never does: the connection ends mid-answer.
      res.status = 200;
      // The headers announce 64 bytes, but the provider returns false at once, so httplib gives up
      // the connection and the client sees a truncated answer.
      res.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    res.status = step.status;
    res.set_content(step.body, step.contentType);
  });
  // Listening starts last, once the default step and the handler are in place, because a request
  // may arrive immediately.
  m_port = ListenOnLoopback(*m_server, m_thread, "WebLoginServer");
}

WebLoginServer::~WebLoginServer() { Stop(); }

// Held handlers are woken before the server stops, so that shutting down need not wait out their
// hold. The joinable check lets the destructor run after an explicit Stop.
void WebLoginServer::Stop() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
  if (m_server) m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

std::string WebLoginServer::BaseUrl() const {
  return (m_tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_port) + m_basePath;
}

void WebLoginServer::Script(std::vector<Step> steps) {
  std::lock_guard lock(m_mutex);
  // Steps are appended, so a second call continues the script instead of replacing it.
  for (auto& s : steps) m_script.push_back(std::move(s));
}

void WebLoginServer::SetDefault(Step step) {
  std::lock_guard lock(m_mutex);
  m_default = std::move(step);
  // NextStep prefers m_answer, so a fixed default takes effect only once the function is cleared.
  m_answer = nullptr;
}

void WebLoginServer::SetDefault(std::function<Step(const Received&)> answer) {
  std::lock_guard lock(m_mutex);
  m_answer = std::move(answer);
}

// Expects m_mutex to be held by the caller. The answer function runs under that lock too, so it
// must not call methods here that take it.
WebLoginServer::Step WebLoginServer::NextStep(const Received& request) {
  if (m_script.empty()) return m_answer ? m_answer(request) : m_default;
  Step s = std::move(m_script.front());
  m_script.pop_front();
  return s;
}

std::vector<WebLoginServer::Received> WebLoginServer::Requests() const {
  std::lock_guard lock(m_mutex);
  return m_requests;
}

size_t WebLoginServer::RequestCount() const {
  std::lock_guard lock(m_mutex);
  return m_requests.size();
}

bool WebLoginServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // Counts all requests since construction, so it returns at once when enough have already
  // arrived.
  return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

}  // namespace testsupport
