// Hostile servers: each answers the way a broken or malicious server may, and
// each request ends as it should, within its bounds of time and memory.

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/File.h"
#include "engine/HttpLibrary.h"
#include "engine/HttpTransfer.h"
#include "engine/WebRequest.h"
#include "support/EngineTest.h"
#include "support/FolderHttpServer.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A server on a loopback port that reads each request's head (and a body of
// its stated length) and answers it by its path, with the answer's own pace.
// An answer returns whether the connection takes another request. Whatever is
// no HTTP request (a TLS hello) is read and never answered. Every request read
// is kept, as it came.
class HostileServer {
 public:
  using Answer = std::function<bool(int fd, const std::atomic<bool>& stop)>;
  struct Seen {
    std::string head;  // up to the blank line, without it
    std::string body;
  };

  explicit HostileServer(std::map<std::string, Answer> answers) : m_answers(std::move(answers)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 ||
        ::listen(m_listener, 16) != 0)
      throw std::runtime_error("HostileServer: cannot listen on 127.0.0.1");
    socklen_t len = sizeof at;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&at), &len);
    m_port = ntohs(at.sin_port);
    m_acceptor = std::thread([this] { Accept(); });
  }
  ~HostileServer() {
    m_stop = true;
    ::shutdown(m_listener, SHUT_RDWR);
    m_acceptor.join();
    for (auto& t : m_connections) t.join();
    ::close(m_listener);
  }

  std::string Url(const std::string& path, const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(m_port) + path;
  }
  int port() const { return m_port; }
  int connections() const { return m_accepted.load(); }
  std::vector<Seen> seen() const {
    std::lock_guard lock(m_mutex);
    return m_seen;
  }
  // Waits until `count` requests have been read; false after the time-out.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_read.wait_for(lock, timeout, [&] { return m_seen.size() >= count; });
  }

  // Sends all of `bytes`; false once the peer is gone.
  static bool Send(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  // Sends `bytes` a piece at a time, a pause after each, until done or stopped.
  static bool Trickle(int fd, std::string_view bytes, size_t piece, std::chrono::milliseconds pause,
                      const std::atomic<bool>& stop) {
    while (!bytes.empty() && !stop) {
      if (!Send(fd, bytes.substr(0, piece))) return false;
      bytes.remove_prefix(std::min(piece, bytes.size()));
      std::this_thread::sleep_for(pause);
    }
    return true;
  }
  // Keeps the connection open, answering nothing, until the peer closes it.
  static bool Hold(int fd, const std::atomic<bool>& stop) {
    char sink[4096];
    while (!stop) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0 && ::recv(fd, sink, sizeof sink, 0) <= 0) break;
    }
    return false;
  }

 private:
  void Accept() {
    for (;;) {
      const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      ++m_accepted;
      std::lock_guard lock(m_mutex);
      m_connections.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Serve(int fd) {
    std::string head;
    char piece[4096];
    for (bool more = true; more && !m_stop;) {
      size_t end;
      while ((end = head.find("\r\n\r\n")) == std::string::npos && !m_stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(fd, piece, sizeof piece, 0);
        if (n <= 0) {
          ::close(fd);
          return;
        }
        head.append(piece, static_cast<size_t>(n));
      }
      if (m_stop) break;
      const size_t a = head.find(' '), b = head.find(' ', a + 1);
      const std::string path = head.substr(a + 1, b - a - 1);
      Seen request{head.substr(0, end), {}};
      head.erase(0, end + 4);
      std::string lower = request.head;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos) {
        const size_t length = std::strtoull(lower.c_str() + at + 17, nullptr, 10);
        while (head.size() < length && !m_stop) {
          pollfd p{fd, POLLIN, 0};
          if (::poll(&p, 1, 20) <= 0) continue;
          const ssize_t n = ::recv(fd, piece, sizeof piece, 0);
          if (n <= 0) break;
          head.append(piece, static_cast<size_t>(n));
        }
        request.body = head.substr(0, std::min(length, head.size()));
        head.erase(0, request.body.size());
      }
      {
        std::lock_guard lock(m_mutex);
        m_seen.push_back(std::move(request));
      }
      m_read.notify_all();
      auto it = m_answers.find(path);
      more = it != m_answers.end() ? it->second(fd, m_stop)
                                   : Send(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    }
    ::close(fd);
  }

  std::map<std::string, Answer> m_answers;
  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_accepted{0};
  std::thread m_acceptor;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_read;
  std::vector<std::thread> m_connections;
  std::vector<Seen> m_seen;
};

// The text compressed in the wrapping of `windowBits` (15 + 16: gzip; 15: zlib,
// a "deflate" body).
std::string Compress(const std::string& text, int windowBits, int level = Z_BEST_COMPRESSION) {
  z_stream z{};
  deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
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
std::string Gzip(const std::string& text) { return Compress(text, 15 + 16); }

// The body in chunks of `piece` bytes, with the last chunk.
std::string Chunked(std::string_view body, size_t piece) {
  std::string out;
  char size[32];
  for (size_t at = 0; at < body.size(); at += piece) {
    const std::string_view part = body.substr(at, piece);
    std::snprintf(size, sizeof size, "%zx\r\n", part.size());
    out.append(size).append(part).append("\r\n");
  }
  return out + "0\r\n\r\n";
}

// Bytes that differ with their offset, so that a piece lost, doubled or out of
// place in the body shows.
std::string Varying(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(((static_cast<uint32_t>(i) * 2654435761u) >> 24) ^ (i >> 20));
  return bytes;
}

// The offset of the first byte that differs, or of the end of the shorter.
size_t FirstDifference(const std::string& a, const std::string& b) {
  return static_cast<size_t>(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
                             a.begin());
}

// Some text that compresses, but not to nothing.
std::string Text(size_t size) {
  std::string text;
  for (unsigned i = 0; text.size() < size; ++i) text += "line " + std::to_string(i * 7919 % 100003) + "\n";
  text.resize(size);
  return text;
}

class WebRequestHostileTest : public testsupport::EngineTest {};

TEST_F(WebRequestHostileTest, EachHostileAnswerEndsAsItShouldWithinItsBounds) {
  using namespace std::chrono_literals;
  const std::string text = Text(200000);
  const std::string zipped = Gzip(text);
  const std::string cut = zipped.substr(0, zipped.size() / 2);
  const std::string overCap = Gzip(Text(2 << 20));
  const std::string pad(60, 'p');
  HostileServer server({
      {"/slow-body",
       [](int fd, const std::atomic<bool>& stop) {
         if (HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n"))
           HostileServer::Trickle(fd, std::string(1000, 'b'), 1, 100ms, stop);
         return false;
       }},
      {"/slow-headers",
       [](int fd, const std::atomic<bool>& stop) {
         HostileServer::Trickle(fd, "HTTP/1.1 200 OK\r\nX-Slow: " + std::string(1000, 'h') + "\r\n\r\n", 1, 100ms,
                                stop);
         return false;
       }},
      // Fast enough for the read time-out: only the deadline ends it.
      {"/continue",
       [&](int fd, const std::atomic<bool>& stop) {
         while (!stop && HostileServer::Send(fd, "HTTP/1.1 100 Continue\r\nX-Pad: " + pad + "\r\n\r\n"))
           std::this_thread::sleep_for(20ms);
         return false;
       }},
      {"/stated-over-cap",
       [](int fd, const std::atomic<bool>& stop) {
         return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 10485760\r\n\r\n") &&
                HostileServer::Hold(fd, stop);
       }},
      {"/zipped-whole",
       [&](int fd, const std::atomic<bool>&) {
         return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                                            std::to_string(zipped.size()) + "\r\n\r\n" + zipped);
       }},
      // A stated length that covers only what is sent: the stream is cut.
      {"/zipped-cut-stated",
       [&](int fd, const std::atomic<bool>& stop) {
         return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                                            std::to_string(cut.size()) + "\r\n\r\n" + cut) &&
                HostileServer::Hold(fd, stop);
       }},
      {"/zipped-cut-closed",
       [&](int fd, const std::atomic<bool>&) {
         HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" + cut);
         return false;
       }},
      // Inflates past the cap; the connection stays open after it.
      {"/zipped-over-cap",
       [&](int fd, const std::atomic<bool>& stop) {
         return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + overCap) &&
                HostileServer::Hold(fd, stop);
       }},
      {"/two-lengths",
       [](int fd, const std::atomic<bool>& stop) {
         return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc") &&
                HostileServer::Hold(fd, stop);
       }},
      {"/short",
       [](int fd, const std::atomic<bool>&) {
         HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten..");
         return false;
       }},
      {"/redirect",
       [](int fd, const std::atomic<bool>&) {
         return HostileServer::Send(
             fd, "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 0\r\n\r\n");
       }},
      {"/injected", [](int fd, const std::atomic<bool>&) { return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\n\r\n"); }},
  });

  struct Case {
    const char* name;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    const char* error;  // a part of the error text; "" for a success
    engine::SocketError socketError;
    double seconds;  // it ends within this
  };
  const engine::SocketError kReset = engine::SocketError::ConnectionReset;
  const engine::SocketError kNone = engine::SocketError::Success;
  const engine::SocketError kTimedOut = engine::SocketError::TimedOut;
  // Read time-out 1 s, deadline 2 s, connect time-out 1 s, cap 1 MiB.
  const std::vector<Case> cases = {
      {"slow body", server.Url("/slow-body"), {}, "slower than 1024 bytes a second", kTimedOut, 1.8},
      {"slow headers", server.Url("/slow-headers"), {}, "slower than 1024 bytes a second", kTimedOut, 1.8},
      {"endless 100 Continue", server.Url("/continue"), {}, "Failed to read connection", kTimedOut, 3.0},
      {"a stated length over the cap", server.Url("/stated-over-cap"), {}, "Response body too large", kNone, 0.5},
      {"a compressed body, whole", server.Url("/zipped-whole"), {}, "", kNone, 0.5},
      {"a cut compressed body of that stated length", server.Url("/zipped-cut-stated"), {},
       "ends before its stream does", kReset, 0.5},
      {"a cut compressed body read to the close", server.Url("/zipped-cut-closed"), {}, "ends before its stream does",
       kReset, 0.5},
      {"a compressed body that inflates past the cap", server.Url("/zipped-over-cap"), {}, "Response body too large",
       kNone, 0.5},
      {"two lengths", server.Url("/two-lengths"), {}, "two different Content-Length", kReset, 0.5},
      {"shorter than its stated length", server.Url("/short"), {}, "Failed to read connection", kReset, 0.5},
      {"a redirect", server.Url("/redirect"), {}, "302 Found, a redirect to http://127.0.0.1:1/elsewhere", kNone, 0.5},
      {"https to a server that never answers the handshake", server.Url("/x", "https"), {}, "Connection timed out",
       kTimedOut, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::HttpRequest r;
    r.url = c.url;
    r.headers = c.headers;
    r.readTimeoutSeconds = 1;
    r.connectTimeoutSeconds = 1;
    r.deadlineSeconds = 2;
    r.maxBodyBytes = 1 << 20;
    const auto started = Clock::now();
    auto req = engine::WebRequest::Send(r);
    req->WaitBlocking();
    const double took = SecondsSince(started);
    std::printf("%-52s %.2f s  %s\n", c.name, took, req->error().c_str());
    EXPECT_LE(took, c.seconds) << req->error();
    EXPECT_EQ(req->socketError(), c.socketError) << req->error();
    if (*c.error == '\0') {
      EXPECT_TRUE(req->succeeded()) << req->error();
      EXPECT_EQ(req->response().body, text);
    } else {
      EXPECT_NE(req->error().find(c.error), std::string::npos) << req->error();
    }
  }

  // A method that is no token, a header name with a colon, a CR, LF or NUL
  // anywhere: the request goes nowhere, refused before it is sent.
  struct Refused {
    const char* name;
    std::string method;
    std::pair<std::string, std::string> header;
    const char* error;  // a part of the error text
  };
  const std::vector<Refused> refused = {
      {"a CR LF in a value", "GET", {"X-Note", "a\r\nX-Injected: yes"}, "Invalid header X-Note"},
      {"a LF in a name", "GET", {"X-Note\nX-Injected", "yes"}, "Invalid header name"},
      {"a NUL in a value", "GET", {"X-Nul", std::string("a\0b", 3)}, "Invalid header X-Nul"},
      {"a bare colon in a name", "GET", {"X-A:B", "v"}, "Invalid header X-A:B"},
      {"an empty name", "GET", {"", "v"}, "Invalid header"},
      {"a request line as the method", "GET /admin HTTP/1.1", {"X-Note", "a"}, "Invalid method"},
      {"a request after the method", "GET /x HTTP/1.1\r\nX-Injected: yes\r\n\r\nGET", {"X-Note", "a"},
       "Invalid method"},
      {"an empty method", "", {"X-Note", "a"}, "Invalid method"},
      {"a tab in the method", "GET\t", {"X-Note", "a"}, "Invalid method"},
      {"a mark no token has", "GE(T", {"X-Note", "a"}, "Invalid method"},
      {"a letter past ASCII", "G\xc3\x89T", {"X-Note", "a"}, "Invalid method"},
  };
  const int before = server.connections();
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.name);
    engine::HttpRequest r;
    r.method = c.method;
    r.url = server.Url("/injected");
    r.headers = {c.header};
    r.deadlineSeconds = 2;  // should it go out after all
    auto req = engine::WebRequest::Send(r);
    req->WaitBlocking();
    EXPECT_NE(req->error().find(c.error), std::string::npos) << req->error();
    EXPECT_EQ(req->response().status, 0);
    EXPECT_EQ(req->socketError(), kNone);
  }
  EXPECT_EQ(server.connections(), before);
}

// Each answer is handed over as it came, whatever its framing, or fails as a
// broken answer when it cannot be: every case is one connection, closed after
// its answer.
TEST_F(WebRequestHostileTest, AnswersComeWholeInEveryFramingOrFailAsBroken) {
  // Past 17 MiB: the body of no stated length is kept in more than one block.
  const std::string large = Varying((17u << 20) + 12345);
  const std::string text = Text(50000);
  const std::string atCap = Varying(4096), overCap = Varying(4097);
  const std::string none;
  const std::string ok = "ok";
  const engine::SocketError kReset = engine::SocketError::ConnectionReset;
  const engine::SocketError kNone = engine::SocketError::Success;
  struct Case {
    const char* name;
    std::string answer;
    uint64_t cap;              // the request's maxBodyBytes; 0: the default
    const std::string* body;   // the body handed over
    int status;
    const char* error;         // a part of the error text; "" for a success
    engine::SocketError socketError;
  };
  const std::vector<Case> cases = {
      {"17 MiB in chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(large, 100000), 0, &large,
       200, "", kNone},
      {"17 MiB read to the close", "HTTP/1.1 200 OK\r\n\r\n" + large, 0, &large, 200, "", kNone},
      {"17 MiB inflated", [&] {
         const std::string zipped = Compress(large, 15 + 16, Z_BEST_SPEED);
         return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(zipped.size()) +
                "\r\n\r\n" + zipped;
       }(), 0, &large, 200, "", kNone},
      {"a deflate (zlib) body", [&] {
         const std::string packed = Compress(text, 15);
         return "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: " + std::to_string(packed.size()) +
                "\r\n\r\n" + packed;
       }(), 0, &text, 200, "", kNone},
      {"a 304 said to be gzip", "HTTP/1.1 304 Not Modified\r\nContent-Encoding: gzip\r\n\r\n", 0, &none, 304,
       "HTTP/1.1 304 Not Modified", kNone},
      {"a 304 in a coding not decoded", "HTTP/1.1 304 Not Modified\r\nContent-Encoding: br\r\n\r\n", 0, &none, 304,
       "HTTP/1.1 304 Not Modified", kNone},
      {"an interim answer's headers", "HTTP/1.1 103 Early Hints\r\nX-Interim: yes\r\n\r\n"
       "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 0, &ok, 200, "", kNone},
      {"a transfer coding other than chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" +
       Chunked(Gzip(text), 4096), 0, &none, 0, "Failed to read connection (a body in the transfer coding gzip",
       kReset},
      {"a content coding not decoded",
       "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\nContent-Length: 4\r\n\r\n\x0b\x01\x80\x03", 0, &none, 0,
       "Failed to read connection (a body in the content coding br", kReset},
      {"a stated length of the cap", "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + atCap, 4096, &atCap, 200, "",
       kNone},
      {"a stated length a byte over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 4097\r\n\r\n" + overCap, 4096, &none,
       0, "Response body too large", kNone},
      {"chunks of the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(atCap, 1000), 4096,
       &atCap, 200, "", kNone},
      {"chunks a byte over the cap", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(overCap, 1000),
       4096, &none, 0, "Response body too large", kNone},
      // No number where a length belongs is no length of 0: the library
      // refuses an empty Content-Length or chunk size where it frames a body,
      // and the client the length of an answer without a body, which the
      // library leaves unread.
      {"an empty stated length", "HTTP/1.1 200 OK\r\nContent-Length: \r\n\r\nok", 0, &none, 0,
       "Failed to read connection", kReset},
      {"an empty stated length of a 304", "HTTP/1.1 304 Not Modified\r\nContent-Length:\r\n\r\n", 0, &none, 0,
       "Failed to read connection (a Content-Length that is no length)", kReset},
      {"an empty chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n\r\nok\r\n0\r\n\r\n", 0, &none, 0,
       "Failed to read connection", kReset},
      // A body compressed twice is not handed over inflated once.
      {"two codings in one header", [&] {
         const std::string twice = Gzip(Gzip(text));
         return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip, gzip\r\nContent-Length: " + std::to_string(twice.size()) +
                "\r\n\r\n" + twice;
       }(), 0, &none, 0, "Failed to read connection (a body compressed more than once)", kReset},
      {"two codings in two headers", [&] {
         const std::string twice = Gzip(Compress(text, 15));
         return "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Encoding: gzip\r\nContent-Length: " +
                std::to_string(twice.size()) + "\r\n\r\n" + twice;
       }(), 0, &none, 0, "Failed to read connection (a body compressed more than once)", kReset},
  };
  std::map<std::string, HostileServer::Answer> answers;
  for (size_t i = 0; i < cases.size(); ++i)
    answers["/" + std::to_string(i)] = [&, i](int fd, const std::atomic<bool>&) {
      HostileServer::Send(fd, cases[i].answer);
      return false;
    };
  HostileServer server(std::move(answers));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    engine::HttpRequest r;
    r.url = server.Url("/" + std::to_string(i));
    if (c.cap) r.maxBodyBytes = c.cap;
    auto req = engine::WebRequest::Send(r);
    req->WaitBlocking();
    EXPECT_EQ(req->succeeded(), *c.error == '\0') << req->error();
    EXPECT_NE(req->error().find(c.error), std::string::npos) << req->error();
    EXPECT_EQ(req->socketError(), c.socketError) << req->error();
    EXPECT_EQ(req->response().status, c.status);
    EXPECT_EQ(req->response().GetHeader("X-Interim"), "");
    const std::string& body = req->response().body;
    EXPECT_EQ(body.size(), c.body->size());
    EXPECT_TRUE(body == *c.body) << "the first byte that differs: " << FirstDifference(body, *c.body);
  }
}

// The request as it goes out: a body at once (no wait for a 100 Continue), a
// header with an empty value, any token as the method; no proxy, whatever the
// environment names; a name that cannot resolve fails as such.
TEST_F(WebRequestHostileTest, RequestsGoOutAsAskedToTheServerNamed) {
  HostileServer server({{"/echo", [](int fd, const std::atomic<bool>&) {
                           return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                         }}});
  // Past 1 MiB: the size past which the library (7.88; older ones past 1 KiB)
  // would ask for a 100 Continue first, and wait a second for it.
  engine::HttpRequest post;
  post.method = "POST";
  post.url = server.Url("/echo");
  post.body = Varying((1u << 20) + 1);
  post.headers = {{"X-Empty", ""}};
  auto started = Clock::now();
  auto sent = engine::WebRequest::Send(post);
  sent->WaitBlocking();
  EXPECT_LT(SecondsSince(started), 0.9);  // under the second the library would wait
  EXPECT_TRUE(sent->succeeded()) << sent->error();
  engine::HttpRequest token;
  token.method = "A1!#$%&'*+-.^_`|~z";
  token.url = server.Url("/echo");
  auto marks = engine::WebRequest::Send(token);
  marks->WaitBlocking();
  EXPECT_TRUE(marks->succeeded()) << marks->error();
  const std::vector<HostileServer::Seen> seen = server.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].body == post.body) << "the first byte that differs: " << FirstDifference(seen[0].body, post.body);
  const std::string head = seen[0].head + "\r\n";
  EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
  const size_t empty = head.find("\r\nX-Empty:");
  ASSERT_NE(empty, std::string::npos) << head;
  EXPECT_EQ(head.substr(empty, head.find("\r\n", empty + 2) - empty).find_first_not_of(" ", 10), std::string::npos)
      << head;
  EXPECT_EQ(seen[1].head.rfind(token.method + " /echo HTTP/1.1\r\n", 0), 0u) << seen[1].head;

  // Each proxy variable names a proxy that would answer; the requests go
  // straight to their server all the same. An https request meets a server
  // that never answers its handshake: it reached that server, and times out.
  HostileServer proxy({});
  const std::vector<std::string> names = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                          "ALL_PROXY",  "all_proxy",  "no_proxy",    "NO_PROXY"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const std::string& name : names) {
    const char* value = std::getenv(name.c_str());
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name.c_str());
  }
  struct ProxyCase {
    const char* variable;
    const char* scheme;
  };
  for (const ProxyCase& c : {ProxyCase{"http_proxy", "http"}, ProxyCase{"ALL_PROXY", "http"},
                             ProxyCase{"https_proxy", "https"}, ProxyCase{"ALL_PROXY", "https"}}) {
    SCOPED_TRACE(std::string(c.variable) + " for " + c.scheme);
    ::setenv(c.variable, proxy.Url("").c_str(), 1);  // while no request runs
    const int connected = server.connections();
    const size_t asked = server.seen().size();
    engine::HttpRequest r;
    r.url = server.Url("/echo", c.scheme);
    r.connectTimeoutSeconds = 0.3f;
    auto req = engine::WebRequest::Send(r);
    req->WaitBlocking();
    ::unsetenv(c.variable);
    EXPECT_EQ(proxy.connections(), 0) << req->error();
    if (std::string_view(c.scheme) == "http") {
      EXPECT_EQ(server.seen().size(), asked + 1);
      EXPECT_EQ(req->response().body, "ok") << req->error();
    } else {
      EXPECT_EQ(server.connections(), connected + 1);
      EXPECT_EQ(req->socketError(), engine::SocketError::TimedOut) << req->error();
    }
  }
  for (const auto& [name, value] : saved)
    if (value) ::setenv(name.c_str(), value->c_str(), 1);

  // A name that can never resolve.
  engine::HttpRequest lost;
  lost.url = "http://nowhere.invalid/echo";
  lost.connectTimeoutSeconds = 2;
  started = Clock::now();
  auto unresolved = engine::WebRequest::Send(lost);
  unresolved->WaitBlocking();
  EXPECT_LT(SecondsSince(started), 2.5);
  EXPECT_EQ(unresolved->socketError(), engine::SocketError::HostNotFound) << unresolved->error();
  EXPECT_NE(unresolved->error().find("Could not establish connection"), std::string::npos) << unresolved->error();
}

// Four bodies at 2 KiB a second with no deadline (as bundles download) take
// every connection to their server; a fifth request to it waits its turn.
TEST_F(WebRequestHostileTest, ARequestWaitingForItsTurnEndsAtItsDeadline) {
  using namespace std::chrono_literals;
  HostileServer server({{"/trickle", [](int fd, const std::atomic<bool>& stop) {
                           if (HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\n\r\n"))
                             HostileServer::Trickle(fd, std::string(1 << 20, 't'), 205, 100ms, stop);
                           return false;
                         }}});
  std::vector<std::shared_ptr<engine::WebRequest>> held;
  for (int i = 0; i < 4; ++i) {
    engine::HttpRequest r;
    r.url = server.Url("/trickle");
    r.deadlineSeconds = 0;
    held.push_back(engine::WebRequest::Send(r));
  }
  ASSERT_TRUE(server.WaitForRequests(4, 10s));
  // One waits with a deadline; one with none, and connect and read time-outs
  // shorter than the wait: those count only once it has its turn.
  engine::HttpRequest r;
  r.url = server.Url("/fifth");
  r.deadlineSeconds = 2;
  engine::HttpRequest patient = r;
  patient.deadlineSeconds = 0;
  patient.connectTimeoutSeconds = 0.5f;
  patient.readTimeoutSeconds = 0.5f;
  auto waiting = engine::WebRequest::Send(patient);
  const auto started = Clock::now();
  auto fifth = engine::WebRequest::Send(r);
  const bool ended = fifth->WaitUntilFinished(3s);
  const double took = SecondsSince(started);
  std::printf("a request waiting for its turn, deadline 2 s: %.2f s  %s\n", took,
              ended ? (fifth->WaitBlocking(), fifth->error().c_str()) : "(still waiting)");
  EXPECT_TRUE(ended);
  EXPECT_GE(took, 1.9);
  EXPECT_LE(took, 2.5);
  EXPECT_FALSE(waiting->WaitUntilFinished(0ms));
  for (auto& h : held) EXPECT_FALSE(h->WaitUntilFinished(0ms));
  waiting->Abort();
  fifth->Abort();
  for (auto& h : held) h->Abort();
  for (auto& h : held) {
    ASSERT_TRUE(h->WaitUntilFinished(5s));
    h->WaitBlocking();
    EXPECT_EQ(h->error(), "Request aborted");
  }
  ASSERT_TRUE(waiting->WaitUntilFinished(5s));
  waiting->WaitBlocking();
  EXPECT_EQ(waiting->error(), "Request aborted");
  ASSERT_TRUE(fifth->WaitUntilFinished(5s));
  fifth->WaitBlocking();
  EXPECT_EQ(fifth->socketError(), engine::SocketError::TimedOut) << fifth->error();
  EXPECT_EQ(fifth->error(), "Cannot connect to destination host: Connection timed out: no connection to 127.0.0.1:" +
                                std::to_string(server.port()) + " within 2 s");
  EXPECT_EQ(server.seen().size(), 4u);  // neither went out
}

// The watch of the deadline ends only a request that never had its
// connection. A connected one is the library's to end at the deadline, as a
// read that timed out: from outside, the library's clock (started as the
// request is handed to it) and the watch's (started at Send) run out within
// the same moment, so the transfer is driven here on a handle of its own.
TEST_F(WebRequestHostileTest, AConnectedTransferPastItsDeadlineTimesOutAsARead) {
  using namespace std::chrono_literals;
  HostileServer server({{"/hold", &HostileServer::Hold}});
  std::string why;
  const engine::detail::CurlApi* curl = engine::detail::LoadCurl(&why);
  ASSERT_NE(curl, nullptr) << why;
  engine::HttpRequest r;
  r.url = server.Url("/hold");
  r.deadlineSeconds = 2;
  r.readTimeoutSeconds = 1e6f;  // no read time-out while the test runs
  auto request = std::make_shared<engine::WebRequest>(r, nullptr);
  std::string error;
  std::unique_ptr<engine::detail::HttpTransfer> transfer =
      engine::detail::HttpTransfer::Make(*curl, request, nullptr, error);
  ASSERT_NE(transfer, nullptr) << error;
  CURLM* multi = curl->multi_init();
  ASSERT_NE(multi, nullptr);
  ASSERT_EQ(curl->multi_add_handle(multi, transfer->handle()), CURLM_OK);
  const auto started = Clock::now();
  while (server.seen().empty() && SecondsSince(started) < 5) {
    int active = 0;
    curl->multi_perform(multi, &active);
    curl->multi_poll(multi, nullptr, 0, 10, nullptr);
  }
  EXPECT_EQ(server.seen().size(), 1u);  // sent on its connection
  // Past the deadline, counted from any moment before now.
  EXPECT_TRUE(transfer->KeepGoing(Clock::now() + 3s));
  curl->multi_remove_handle(multi, transfer->handle());
  transfer->Finish(CURLE_OPERATION_TIMEDOUT);  // what the library says then
  transfer.reset();
  curl->multi_cleanup(multi);
  request->WaitBlocking();
  EXPECT_EQ(request->socketError(), engine::SocketError::TimedOut) << request->error();
  EXPECT_EQ(request->error().rfind("Cannot connect to destination host: Failed to read connection", 0), 0u)
      << request->error();
}

TEST_F(WebRequestHostileTest, SlowServersHoldOnlyTheirOwnRequests) {
  using namespace std::chrono_literals;
  HostileServer slow({{"/slow",
                       [](int fd, const std::atomic<bool>& stop) {
                         if (HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"))
                           HostileServer::Trickle(fd, std::string(100000, 's'), 1, 200ms, stop);
                         return false;
                       }}});
  testsupport::TempDir site;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(site.File("ok"), "healthy"));
  testsupport::FolderHttpServer healthy(site.path());
  std::vector<std::shared_ptr<engine::WebRequest>> held;
  for (int i = 0; i < 4; ++i) held.push_back(engine::WebRequest::Get(slow.Url("/slow")));
  ASSERT_TRUE(slow.WaitForRequests(4, 10s));  // all four under way
  const auto started = Clock::now();
  auto fifth = engine::WebRequest::Get(healthy.Url("ok"));
  fifth->WaitBlocking();
  const double took = SecondsSince(started);
  std::printf("a fifth request beside four slow ones: %.3f s\n", took);
  EXPECT_TRUE(fifth->succeeded()) << fifth->error();
  EXPECT_EQ(fifth->response().body, "healthy");
  EXPECT_LT(took, 1.0);
  for (auto& h : held) EXPECT_FALSE(h->WaitUntilFinished(std::chrono::milliseconds(0)));
  EXPECT_EQ(slow.connections(), 4);
  for (auto& h : held) h->Abort();
  for (auto& h : held) {
    ASSERT_TRUE(h->WaitUntilFinished(std::chrono::seconds(2)));
    h->WaitBlocking();
    EXPECT_EQ(h->error(), "Request aborted");
  }
}

TEST_F(WebRequestHostileTest, RequestsOneAfterAnotherKeepTheirConnection) {
  HostileServer server({{"/again", [](int fd, const std::atomic<bool>&) {
                           return HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                         }}});
  for (int i = 0; i < 3; ++i) {
    auto req = engine::WebRequest::Get(server.Url("/again"));
    req->WaitBlocking();
    EXPECT_EQ(req->response().body, "ok") << req->error();
  }
  EXPECT_EQ(server.connections(), 1);
}

// ---- compression bombs, each in a process of its own -----------------------

// The child's part (run only when the parent starts it): a server that sends
// a gzip stream of zeros without end (1 MiB inflates from about 1 KB), and a
// request with the cap of WEBREQUEST_BOMB_CAP. Writes its peak resident size
// to the file WEBREQUEST_BOMB_PEAK and exits through the test's result.
TEST(WebRequestBombChild, DISABLED_Run) {
  const char* capText = std::getenv("WEBREQUEST_BOMB_CAP");
  const char* peakFile = std::getenv("WEBREQUEST_BOMB_PEAK");
  ASSERT_TRUE(capText && peakFile) << "run by WebRequestHostileTest.ACompressionBombStopsAtTheCapWithMemoryNearIt";
  const uint64_t cap = std::strtoull(capText, nullptr, 10);
  // After a full flush the compressor starts afresh: every further MiB of
  // zeros compresses to the same bytes.
  std::string first, next;
  {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    for (std::string* out : {&first, &next}) {
      out->assign(1 << 16, '\0');
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
      z.avail_in = static_cast<uInt>(zeros.size());
      z.next_out = reinterpret_cast<Bytef*>(out->data());
      z.avail_out = static_cast<uInt>(out->size());
      deflate(&z, Z_FULL_FLUSH);
      out->resize(out->size() - z.avail_out);
    }
    deflateEnd(&z);
  }
  HostileServer server({{"/bomb", [&](int fd, const std::atomic<bool>& stop) {
                           if (!HostileServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + first))
                             return false;
                           while (!stop && HostileServer::Send(fd, next)) {
                           }
                           return false;
                         }}});
  engine::HttpRequest r;
  r.url = server.Url("/bomb");
  r.maxBodyBytes = cap;
  r.deadlineSeconds = 60;
  auto req = engine::WebRequest::Send(r);
  req->WaitBlocking();
  EXPECT_EQ(req->error(), "Response body too large");
  EXPECT_TRUE(req->response().body.empty());
  // This program's own peak (the rusage of a started process also counts the
  // memory of the one that started it).
  std::string status = engine::File::ReadAllBytes("/proc/self/status").value_or("");
  const size_t at = status.find("VmHWM:");
  ASSERT_NE(at, std::string::npos);
  const uint64_t kilobytes = std::strtoull(status.c_str() + at + 6, nullptr, 10);
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(peakFile, std::to_string(kilobytes * 1024)));
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST_F(WebRequestHostileTest, ACompressionBombStopsAtTheCapWithMemoryNearIt) {
  std::vector<uint64_t> caps = {1ull << 20};
#ifdef NDEBUG
  caps.push_back(engine::HttpRequest{}.maxBodyBytes);  // the default: 512 MiB
#endif
  for (uint64_t cap : caps) {
    SCOPED_TRACE("cap " + std::to_string(cap));
    testsupport::TempDir dir;
    const std::string env = "WEBREQUEST_BOMB_CAP=" + std::to_string(cap);
    const std::string report = "WEBREQUEST_BOMB_PEAK=" + dir.File("peak");
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(const_cast<char*>(report.c_str()));
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=WebRequestBombChild.DISABLED_Run",
                disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = Clock::now();
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const double took = SecondsSince(started);
    const uint64_t peak = std::strtoull(engine::File::ReadAllBytes(dir.File("peak")).value_or("0").c_str(), nullptr, 10);
    std::printf("compression bomb, cap %llu MiB: peak resident %.1f MiB, %.2f s\n",
                static_cast<unsigned long long>(cap >> 20), static_cast<double>(peak) / (1 << 20), took);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's request did not end as it should";
    if (!kSanitized) {
      EXPECT_LT(peak, cap + (64ull << 20));
    }
  }
}

}  // namespace
