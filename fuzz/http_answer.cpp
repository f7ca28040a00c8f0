// A hostile web server's answer, read by the client's HTTP exchange: a server
// on a loopback port reads each request and answers with the input's bytes,
// then closes. An exchange ends, failed or whole; one that reads whole has a
// three-digit final status, and a plain body of a stated length comes whole.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpExchange.h"
#include "support/FuzzSupport.h"

namespace {

// One answer at a time: the exchange connects after the answer is set, and
// the server takes it after accepting.
struct AnswerServer {
  int listener = -1;
  int port = 0;
  std::mutex lock;
  std::string answer;

  AnswerServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    FUZZ_CHECK(listener >= 0, "no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FUZZ_CHECK(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "no bind");
    FUZZ_CHECK(listen(listener, 4) == 0, "no listen");
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    std::thread([this] { Serve(); }).detach();
  }

  void Serve() {
    for (;;) {
      const int fd = accept(listener, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request;
      char buffer[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      std::string bytes;
      {
        std::lock_guard<std::mutex> hold(lock);
        bytes = answer;
      }
      for (size_t at = 0; at < bytes.size();) {
        const ssize_t n = send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
      }
      shutdown(fd, SHUT_WR);
      while (read(fd, buffer, sizeof buffer) > 0) {
      }
      close(fd);
    }
  }
};

AnswerServer& Server() {
  static AnswerServer* server = new AnswerServer();
  return *server;
}

std::vector<std::string> Seeds() {
  return {
      "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3;x=1\r\nabc\r\n0\r\nTrailer: t\r\n\r\n",
      "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno",
      "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nup to the end of the stream",
      "HTTP/1.1 204 No Content\r\n\r\n",
      // "hi" deflated with a zlib header.
      std::string("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 10\r\n\r\n") +
          std::string("\x78\x9c\xcb\xc8\x04\x00\x01\x3b\x00\xd2", 10),
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteDictionaryWhenAsked(*argc, *argv, [](std::vector<std::string>& words) {
    words = {"HTTP/1.1 ", "HTTP/1.0 ", "\r\n", "\r\n\r\n", "Content-Length: ", "Transfer-Encoding: chunked",
             "Content-Encoding: gzip", "Content-Encoding: deflate", "100 Continue", "200 OK", ";", ":", "0\r\n\r\n"};
  });
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) { seeds = Seeds(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AnswerServer& server = Server();
  {
    std::lock_guard<std::mutex> hold(server.lock);
    server.answer.assign(reinterpret_cast<const char*>(data), size);
  }
  engine::detail::HttpExchangeSpec spec;
  spec.host = "127.0.0.1";
  spec.port = server.port;
  spec.path = "/answer";
  spec.connectTimeoutSeconds = 5.0f;
  spec.readTimeoutSeconds = 5.0f;
  uint64_t received = 0;
  uint64_t stated = 0;
  spec.receive = [&](const char*, size_t n, uint64_t total) {
    received += n;
    stated = total;
    return true;
  };
  const engine::detail::HttpExchangeResult result = engine::detail::RunHttpExchange(spec);
  if (result.failure != engine::detail::HttpFailure::None) return 0;
  FUZZ_CHECK(result.status >= 200 && result.status <= 999, "an answer read whole without a final three-digit status");
  bool plain = true;
  for (const auto& [name, value] : result.headers) {
    if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0 || strcasecmp(name.c_str(), "Content-Encoding") == 0)
      plain = false;
  }
  if (plain && stated > 0) FUZZ_CHECK(received == stated, "a plain body of a stated length came short or long");
  return 0;
}
