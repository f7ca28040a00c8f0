#include "support/FolderHttpServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/File.h"
#include "engine/Resources.h"

namespace testsupport {

std::unique_ptr<httplib::Server> MakeServer(const TlsFiles& tls, const char* who) {
  if (tls.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(tls.certFile.c_str(), tls.keyFile.c_str());
  if (!server->is_valid())
    throw std::runtime_error(std::string(who) + ": cannot load the certificate " + tls.certFile + " or its key " +
                             tls.keyFile);
  return server;
}

FolderHttpServer::FolderHttpServer(std::string folder, TlsFiles tls) : m_folder(std::move(folder)), m_tls(!tls.empty()) {
  m_server = MakeServer(tls, "FolderHttpServer");
  m_server->Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(m_mutex);
      ++m_counts[req.path];
    }
    if (int ms = m_delayMs.load(); ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 2000)));
    std::optional<Fault> fault;
    {
      std::unique_lock lock(m_mutex);
      if (auto it = m_failures.find(req.path); it != m_failures.end()) {
        res.status = it->second;
        return;
      }
      if (auto it = m_faults.find(req.path); it != m_faults.end()) {
        fault = it->second.first;
        if (--it->second.second <= 0) m_faults.erase(it);
      }
      if (fault && fault->kind == Fault::Kind::Hold) {
        m_stopped.wait_for(lock, std::chrono::milliseconds(std::min(fault->milliseconds, 10000)),
                           [this] { return m_stopping; });
        res.status = 503;
        return;
      }
    }
    if (fault && fault->kind == Fault::Kind::Replace) {
      res.status = 200;
      res.set_content(fault->bytes, "application/octet-stream");
      return;
    }
    std::string rel = req.path.size() > 1 ? req.path.substr(1) : "";
    if (!engine::Resources::IsValidPath(rel)) {
      res.status = 404;
      return;
    }
    auto bytes = engine::File::ReadAllBytes(engine::File::Combine(m_folder, rel));
    if (!bytes) {
      res.status = 404;
      return;
    }
    res.status = 200;
    if (fault && fault->kind == Fault::Kind::Cut) {
      // The length of the whole file is announced, half of it is sent, and the
      // connection ends.
      auto body = std::make_shared<std::string>(std::move(*bytes));
      res.set_content_provider(body->size(), "application/octet-stream",
                               [body](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset >= body->size() / 2) return false;
                                 sink.write(body->data(), body->size() / 2);
                                 return true;
                               });
      return;
    }
    res.set_content(std::move(*bytes), "application/octet-stream");
  });
  m_port = ListenOnLoopback(*m_server, m_thread, "FolderHttpServer");
}

int ListenOnLoopback(httplib::Server& server, std::thread& thread, const char* who) {
  // A connection waits a second for its (next) request. The server library
  // waits this long for a connection's first request too: at 0 it closed a new
  // connection whose request took ten milliseconds to come, as it does on a
  // loaded machine, with no answer. Short, since the client keeps its idle
  // connections and the server's stop waits for every open one.
  server.set_keep_alive_timeout(1);
  // An answer's last piece goes out at once, not once the one before is
  // acknowledged (on a connection that stays open). Set before the socket is made.
  server.set_tcp_nodelay(true);
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error(std::string(who) + ": cannot bind 127.0.0.1");
  thread = std::thread([&server] { server.listen_after_bind(); });
  for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port;
}

FolderHttpServer::~FolderHttpServer() { Stop(); }

void FolderHttpServer::Stop() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_stopped.notify_all();
  if (m_server) m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

std::string FolderHttpServer::Url(const std::string& relative) const {
  return (m_tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_port) + "/" + relative;
}

int FolderHttpServer::RequestCount(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  auto it = m_counts.find(path);
  return it == m_counts.end() ? 0 : it->second;
}

int FolderHttpServer::TotalRequests() const {
  std::lock_guard lock(m_mutex);
  int n = 0;
  for (const auto& [p, c] : m_counts) n += c;
  return n;
}

void FolderHttpServer::ResetCounts() {
  std::lock_guard lock(m_mutex);
  m_counts.clear();
}

void FolderHttpServer::FailPath(const std::string& path, int status) {
  std::lock_guard lock(m_mutex);
  m_failures[path] = status;
}

void FolderHttpServer::ClearFailures() {
  std::lock_guard lock(m_mutex);
  m_failures.clear();
  m_faults.clear();
}

void FolderHttpServer::InjectFault(const std::string& path, Fault fault, int times) {
  std::lock_guard lock(m_mutex);
  m_faults[path] = {std::move(fault), times};
}

int UnusedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

}  // namespace testsupport
