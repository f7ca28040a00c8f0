// A hostile web server's answer, read by the client's web requests: a server on
// a loopback port reads each request and answers it from the input, and the
// request ends within its deadline (and a second), failed or whole.
//
// The input's first byte picks the form:
// - even: the rest is the answer, sent as it is; then the connection closes,
//   or (bits 1 and 2 both set) stays open, answering nothing more. One that
//   reads whole has a three-digit final status, and a plain body of a stated
//   length comes whole.
// - odd: the rest (after two bytes of a cut) is a body, sent gzip-compressed
//   and cut at that point, framed by bits 1 and 2: a stated length of what is
//   sent, read to the close, chunks, or the whole stream's length stated. A cut
//   stream never comes as a success; a whole one comes as the body.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/WebRequest.h"
#include "support/FuzzSupport.h"

namespace {

struct Answer {
  std::string bytes;
  bool close = true;  // after the answer; otherwise held open for more requests
};

// One answer at a time, taken when a request's head is in: the request goes
// out after the answer is set. Each connection has a thread of its own.
struct AnswerServer {
  int listener = -1;
  int port = 0;
  std::mutex lock;
  Answer answer;

  AnswerServer() {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(listener >= 0, "no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    FUZZ_CHECK(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "no bind");
    FUZZ_CHECK(listen(listener, 16) == 0, "no listen");
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    std::thread([this] { Accept(); }).detach();
  }

  void Accept() {
    for (;;) {
      const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) std::thread([this, fd] { Serve(fd); }).detach();
    }
  }

  // Reads until the head's end or `limitMs` of silence; false when the client
  // left or went quiet.
  static bool ReadHead(int fd, std::string& pending, int limitMs) {
    char buffer[4096];
    while (pending.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, limitMs) <= 0) return false;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending.append(buffer, static_cast<size_t>(n));
    }
    pending.erase(0, pending.find("\r\n\r\n") + 4);
    return true;
  }

  void Serve(int fd) {
    std::string pending;
    while (ReadHead(fd, pending, 3000)) {
      Answer now;
      {
        std::lock_guard<std::mutex> hold(lock);
        now = answer;
      }
      for (size_t at = 0; at < now.bytes.size();) {
        const ssize_t n = send(fd, now.bytes.data() + at, now.bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
      }
      if (now.close) break;
    }
    shutdown(fd, SHUT_WR);
    char buffer[4096];
    for (pollfd p{fd, POLLIN, 0}; poll(&p, 1, 1000) > 0 && read(fd, buffer, sizeof buffer) > 0;) {
    }
    close(fd);
  }
};

AnswerServer& Server() {
  static AnswerServer* server = new AnswerServer();
  return *server;
}

std::string Gzip(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string Hex(size_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%zx", n);
  return text;
}

std::vector<std::string> Seeds() {
  return {
      std::string("\x00", 1) + "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
      std::string("\x00", 1) +
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n3;x=1\r\nabc\r\n0\r\nTrailer: t\r\n\r\n",
      std::string("\x00", 1) + "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno",
      std::string("\x00", 1) + "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nup to the end of the stream",
      std::string("\x06", 1) + "HTTP/1.1 204 No Content\r\n\r\n",
      std::string("\x06", 1) + "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nheld",
      std::string("\x00", 1) + "HTTP/1.1 302 Found\r\nLocation: /there\r\nContent-Length: 0\r\n\r\n",
      // "hi" deflated with a zlib header.
      std::string("\x00", 1) + "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 10\r\n\r\n" +
          std::string("\x78\x9c\xcb\xc8\x04\x00\x01\x3b\x00\xd2", 10),
      // Compressed bodies: cut at 20 bytes (stated), whole (chunks), cut (read to the close).
      std::string("\x01\x00\x14", 3) + "a body that is compressed, then cut",
      std::string("\x05\xff\xff", 3) + "a body that comes whole in chunks",
      std::string("\x03\x00\x08", 3) + "cut short at eight bytes",
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  engine::SkipUnusedTlsStartUp();  // as the client's main does, before any thread
  fuzzsupport::WriteDictionaryWhenAsked(*argc, *argv, [](std::vector<std::string>& words) {
    words = {"HTTP/1.1 ",      "HTTP/1.0 ",          "\r\n",  "\r\n\r\n", "Content-Length: ", "Transfer-Encoding: chunked",
             "Content-Encoding: gzip", "Content-Encoding: deflate", "100 Continue", "200 OK", "302 Found",
             "Location: ",     "Connection: close", ";",     ":",        "0\r\n\r\n"};
  });
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) { seeds = Seeds(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t form = data[0];
  const bool compressed = form & 1;
  const int framing = (form >> 1) & 3;
  Answer answer;
  std::string body, stream;
  size_t cut = 0;
  if (!compressed) {
    answer.bytes.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    answer.close = framing != 3;
  } else {
    if (size < 3) return 0;
    body.assign(reinterpret_cast<const char*>(data) + 3, size - 3);
    stream = Gzip(body);
    cut = std::min<size_t>(static_cast<size_t>(data[1]) << 8 | data[2], stream.size());
    const std::string sent = stream.substr(0, cut);
    std::string head = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n";
    switch (framing) {
      case 0:  // the length of what is sent; the connection stays
        answer.bytes = head + "Content-Length: " + std::to_string(sent.size()) + "\r\n\r\n" + sent;
        answer.close = false;
        break;
      case 1:  // read to the close
        answer.bytes = head + "Connection: close\r\n\r\n" + sent;
        break;
      case 2:  // chunks of up to 7 bytes
        answer.bytes = head + "Transfer-Encoding: chunked\r\n\r\n";
        for (size_t at = 0; at < sent.size(); at += 7) {
          const size_t n = std::min<size_t>(7, sent.size() - at);
          answer.bytes += Hex(n) + "\r\n" + sent.substr(at, n) + "\r\n";
        }
        answer.bytes += "0\r\n\r\n";
        answer.close = false;
        break;
      default:  // the whole stream's length, and the connection closes after the cut
        answer.bytes = head + "Content-Length: " + std::to_string(stream.size()) + "\r\n\r\n" + sent;
        break;
    }
  }

  AnswerServer& server = Server();
  {
    std::lock_guard<std::mutex> hold(server.lock);
    server.answer = answer;
  }
  engine::HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(server.port) + "/answer";
  request.connectTimeoutSeconds = 1.0f;
  request.readTimeoutSeconds = 0.3f;
  request.deadlineSeconds = 1.0f;
  const auto started = std::chrono::steady_clock::now();
  auto web = engine::WebRequest::Send(request);
  web->WaitBlocking();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  FUZZ_CHECK(took <= request.deadlineSeconds + 1.0, "an answer outlived its request's deadline by over a second");

  const engine::HttpResponse& response = web->response();
  if (compressed) {
    if (cut < stream.size()) FUZZ_CHECK(!web->succeeded(), "a cut compressed answer came as a success");
    if (web->succeeded()) FUZZ_CHECK(response.body == body, "a compressed answer came as other bytes than its body");
    return 0;
  }
  if (response.status == 0) return 0;  // failed
  FUZZ_CHECK(response.status >= 200 && response.status <= 999, "an answer read whole without a final three-digit status");
  bool plain = true;
  for (const auto& [name, value] : response.headers) {
    if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0 || strcasecmp(name.c_str(), "Content-Encoding") == 0)
      plain = false;
  }
  const std::string stated = response.GetHeader("Content-Length");
  char* end = nullptr;
  const unsigned long long length = std::strtoull(stated.c_str(), &end, 10);
  if (plain && !stated.empty() && *end == '\0' && response.status != 204 && response.status != 304)
    FUZZ_CHECK(response.body.size() == length, "a plain body of a stated length came short or long");
  return 0;
}
