#pragma once
// A stand-in web-login service on 127.0.0.1 (an ephemeral port): a real HTTP
// server that answers the POSTs it receives under its base path from a script,
// one step per request, and records every request whole.
//
//   testsupport::WebLoginServer web;                      // listening once made
//   web.Script({WebLoginServer::Reply(200, WebLoginServer::AuthResultJson(...))});
//   GNetConnetUrl::QueryUrl = web.BaseUrl();              // "http://127.0.0.1:PORT/api/auth"
//
// Steps: `Reply` answers a status and a body; `Reset` sends the status line and
// headers and then resets the connection (every connection closes abortively,
// so an answer cut short arrives as a reset); `Hold` answers nothing for a while
// (bounded, cut short by Stop) and then resets. When the script is used up, the
// default step answers (404 with an empty body unless set). Thread-safe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/FolderHttpServer.h"

namespace httplib {
class Server;
}

namespace testsupport {

class WebLoginServer {
 public:
  struct Step {
    enum class Kind { Reply, Reset, Hold };
    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    int holdMilliseconds = 0;
  };
  static Step Reply(int status, std::string body);
  static Step Reset();
  static Step Hold(int milliseconds);

  // A success reply as the service writes it.
  struct AuthResult {
    int32_t ReturnCode = 0;
    int32_t Crystal = 0;
    bool FirstLogin = false;
    std::vector<int32_t> TutorialLog;
    std::string SessionKey;
    std::string Ip = "127.0.0.1";
    int32_t Port = 0;
  };
  static std::string AuthResultJson(const AuthResult& r);
  // The failure record of the service.
  static std::string ErrorJson(int32_t code, const std::string& message);

  struct Received {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
    std::string body;
    std::string Header(const std::string& name) const;  // case-insensitive; "" when absent
  };

  // With TLS files it serves https.
  explicit WebLoginServer(std::string basePath = "/api/auth", TlsFiles tls = {});
  ~WebLoginServer();
  WebLoginServer(const WebLoginServer&) = delete;
  WebLoginServer& operator=(const WebLoginServer&) = delete;

  int port() const { return m_port; }
  // "http://127.0.0.1:<port>" (https with TLS) + the base path.
  std::string BaseUrl() const;

  // Appends steps to the script.
  void Script(std::vector<Step> steps);
  void SetDefault(Step step);
  // A default step made for each request (on the server's thread, under its lock).
  void SetDefault(std::function<Step(const Received&)> answer);

  std::vector<Received> Requests() const;
  size_t RequestCount() const;
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) const;

  void Stop();

 private:
  Step NextStep(const Received& request);

  std::string m_basePath;
  bool m_tls = false;
  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::deque<Step> m_script;
  Step m_default;
  std::function<Step(const Received&)> m_answer;
  std::vector<Received> m_requests;
  bool m_stopping = false;
};

}  // namespace testsupport
