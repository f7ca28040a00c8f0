/*
 * Performs one HTTP/1.x request on a connection of its own, blocking the calling thread until the
 * answer is complete or something fails. RunHttpExchange opens a Connection, writes the head and
 * the body, then parses the answer through a Reader and hands the body to the receiver piece by
 * piece, inflated when it is encoded. Socket waits, those of the TLS session included, go through
 * Connection::Wait, which is where cancellation and timeouts are noticed. The connection remembers
 * why it failed, and that reason outranks the one the parsing code would give.
 */
#include "engine/HttpExchange.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

namespace engine::detail {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSliceMs = 100;           // how often a wait looks at keepGoing
// Together with kMaxHeaders this bounds the memory that a server's status line and headers can
// take up.
constexpr size_t kMaxLine = 8192;       // a status line, a header or a chunk size
constexpr size_t kMaxHeaders = 200;

// Zero and negative timeouts are raised to one millisecond, so a wait still gets a moment to
// succeed.
Clock::duration Seconds(float s) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(s, 0.001f)));
}

// The casts matter: std::tolower is undefined for negative values, which a plain char above 127
// can be.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// Returns a view into the caller's text, which must outlive it. A carriage return is dropped from
// the end only.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Tells a literal IPv4 or IPv6 address from a name; StartTls treats the two differently.
bool IsAddress(const std::string& host) {
  in6_addr a6;
  in_addr a4;
  return inet_pton(AF_INET, host.c_str(), &a4) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

// The connection: a socket, and the TLS session on it for https.
class Connection {
 public:
  // Keeps a reference, so the spec must outlive the connection.
  explicit Connection(const HttpExchangeSpec& spec) : m_spec(spec) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (m_ssl) SSL_free(m_ssl);  // frees its BIO too
    if (m_ctx) SSL_CTX_free(m_ctx);
    if (m_fd >= 0) ::close(m_fd);
  }

  // Tries the resolved addresses in order until one connects, then starts TLS if asked. On a
  // failure, whatever was already created stays in the members for the destructor to release.
  HttpFailure Open() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(m_spec.port);
    if (getaddrinfo(m_spec.host.c_str(), port.c_str(), &hints, &found) != 0) return HttpFailure::Connection;
    bool timedOut = false;
    // Taken once, after the name lookup, so all addresses share one connect timeout: with 10
    // seconds and a first address that uses 4, the rest have 6 left.
    const auto deadline = Clock::now() + Seconds(m_spec.connectTimeoutSeconds);
    for (addrinfo* a = found; a && m_fd < 0; a = a->ai_next) {
      // Non-blocking, so that connect returns at once with EINPROGRESS and the waiting is done in
      // Wait, which can be canceled.
      const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
      if (fd < 0) continue;
      int result = ::connect(fd, a->ai_addr, a->ai_addrlen);
      if (result != 0 && errno == EINPROGRESS) {
        const int ready = Wait(fd, POLLOUT, deadline);
        int error = 0;
        socklen_t len = sizeof error;
        // Poll also reports a refused connection as ready, so SO_ERROR has to be read to learn
        // whether the connect succeeded.
        if (ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) result = 0;
        if (ready == 0) timedOut = true;
        // Leaves the loop before the shared close below, so this branch closes the socket itself.
        if (ready < 0 && m_canceled) {
          ::close(fd);
          break;
        }
      }
      if (result == 0) {
        const int one = 1;
        // Sends small writes at once instead of holding them back to be merged with later ones.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        m_fd = fd;
      } else {
        ::close(fd);
      }
    }
    freeaddrinfo(found);
    if (m_canceled) return HttpFailure::Canceled;
    // One address that timed out is enough to report a timeout, even if others were refused.
    if (m_fd < 0) return timedOut ? HttpFailure::ConnectionTimeout : HttpFailure::Connection;
    return m_spec.tls ? StartTls() : HttpFailure::None;
  }

  // Up to `size` bytes; 0 at the end of the stream, -1 on a failure (in m_failure).
  long Read(char* data, size_t size) {
    if (!m_ssl) return ReadRaw(data, size);
    // SSL_read takes an int, so larger sizes are cut to 1 GiB; the caller has to accept short
    // reads anyway.
    const int n = SSL_read(m_ssl, data, static_cast<int>(std::min<size_t>(size, 1 << 30)));
    if (n > 0) return n;
    // The peer closed the TLS session properly; any other outcome without data counts as a
    // failure.
    if (SSL_get_error(m_ssl, n) == SSL_ERROR_ZERO_RETURN) return 0;
    // ReadRaw may have recorded the reason already, and the first one is kept.
    if (m_failure == HttpFailure::None) m_failure = HttpFailure::Read;
    return -1;
  }

  // Returns true only once everything is written; a partial write moves `data` forward and goes
  // round again.
  bool Write(const char* data, size_t size) {
    while (size > 0) {
      long n;
      if (m_ssl) {
        const int w = SSL_write(m_ssl, data, static_cast<int>(std::min<size_t>(size, 1 << 30)));
        n = w > 0 ? w : -1;
      } else {
        n = WriteRaw(data, size);
      }
      if (n <= 0) {
        if (m_failure == HttpFailure::None) m_failure = HttpFailure::Write;
        return false;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  // Cancellation comes first because the raw reads and writes record Read or Write even when the
  // wait ended on keepGoing.
  HttpFailure failure() const { return m_canceled ? HttpFailure::Canceled : m_failure; }

 private:
  // > 0 ready, 0 at the deadline, < 0 on an error or when told to stop.
  int Wait(int fd, short events, Clock::time_point deadline) {
    for (;;) {
      // Asked before the deadline is checked and again before each poll, so a stop request is
      // noticed within about one slice.
      if (m_spec.keepGoing && !m_spec.keepGoing()) {
        m_canceled = true;
        return -1;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return 0;
      pollfd p{fd, events, 0};
      // With 250 ms left and nothing happening, the polls last about 100, 100 and 50 ms. A slice
      // that runs out is not a timeout; the loop works out the time left again.
      const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
      if (r > 0) return r;
      if (r < 0 && errno != EINTR) return -1;
    }
  }

  long ReadRaw(char* data, size_t size) {
    for (;;) {
      // The deadline is new for each wait, so the read timeout limits how long the server may stay
      // silent, not how long the whole answer takes.
      const int ready = Wait(m_fd, POLLIN, Clock::now() + Seconds(m_spec.readTimeoutSeconds));
      if (ready <= 0) {
        m_failure = HttpFailure::Read;
        return -1;
      }
      const ssize_t n = ::recv(m_fd, data, size, 0);
      if (n >= 0) return n;
      // The socket is non-blocking, so a ready report may still yield no data; the loop then waits
      // again.
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      m_failure = HttpFailure::Read;
      return -1;
    }
  }

  long WriteRaw(const char* data, size_t size) {
    for (;;) {
      // Writing uses the read timeout too, also counted afresh for each wait.
      const int ready = Wait(m_fd, POLLOUT, Clock::now() + Seconds(m_spec.readTimeoutSeconds));
      if (ready <= 0) {
        m_failure = HttpFailure::Write;
        return -1;
      }
      // MSG_NOSIGNAL turns a write to a closed peer into an error; without it SIGPIPE would end
      // the process by default.
      const ssize_t n = ::send(m_fd, data, size, MSG_NOSIGNAL);
      if (n >= 0) return n;
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      m_failure = HttpFailure::Write;
      return -1;
    }
  }

  // The TLS session reads and writes through this connection's own waits.
  static BIO_METHOD* SocketMethod() {
    // Built once, on first use, and shared by all connections; each BIO finds its own Connection
    // through its data pointer.
    static BIO_METHOD* method = [] {
      BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "engine socket");
      BIO_meth_set_read(m, [](BIO* b, char* data, int size) -> int {
        auto* self = static_cast<Connection*>(BIO_get_data(b));
        // With no retry flag set, OpenSSL takes a -1 as final. That is right here, because ReadRaw
        // has already done the waiting and retrying.
        BIO_clear_retry_flags(b);
        return static_cast<int>(self->ReadRaw(data, static_cast<size_t>(size)));
      });
      BIO_meth_set_write(m, [](BIO* b, const char* data, int size) -> int {
        auto* self = static_cast<Connection*>(BIO_get_data(b));
        BIO_clear_retry_flags(b);
        return static_cast<int>(self->WriteRaw(data, static_cast<size_t>(size)));
      });
      // The handshake flushes its output and fails if the flush does, so this command must answer
      // 1 although nothing is buffered here.
      BIO_meth_set_ctrl(m, [](BIO*, int cmd, long, void*) -> long { return cmd == BIO_CTRL_FLUSH ? 1 : 0; });
      BIO_meth_set_create(m, [](BIO* b) -> int {
        // OpenSSL refuses to read or write through a BIO that is not marked as initialized.
        BIO_set_init(b, 1);
        return 1;
      });
      return m;
    }();
    return method;
  }

  HttpFailure StartTls() {
    m_ctx = SSL_CTX_new(TLS_client_method());
    if (!m_ctx) return HttpFailure::TlsConnection;
    if (m_spec.verifyCertificate) {
      SSL_CTX_set_verify(m_ctx, SSL_VERIFY_PEER, nullptr);
      // An empty caCertFile selects the system's default certificate locations; otherwise the
      // named file is loaded.
      const bool loaded = m_spec.caCertFile.empty()
                              ? SSL_CTX_set_default_verify_paths(m_ctx) == 1
                              : SSL_CTX_load_verify_locations(m_ctx, m_spec.caCertFile.c_str(), nullptr) == 1;
      if (!loaded) return HttpFailure::TlsCertificates;
    }
    m_ssl = SSL_new(m_ctx);
    BIO* bio = m_ssl ? BIO_new(SocketMethod()) : nullptr;
    if (!bio) return HttpFailure::TlsConnection;
    // The BIO holds a raw pointer to this object, one reason why a Connection can't be copied.
    BIO_set_data(bio, this);
    // The session takes ownership of the BIO; passing it for both directions uses up a single
    // reference.
    SSL_set_bio(m_ssl, bio, bio);
    const bool address = IsAddress(m_spec.host);
    // Server name indication is defined for host names only, so a literal address is not sent.
    if (!address) SSL_set_tlsext_host_name(m_ssl, m_spec.host.c_str());
    if (m_spec.verifyCertificate) {
      X509_VERIFY_PARAM* param = SSL_get0_param(m_ssl);
      // A valid chain alone would accept a certificate issued for another host. This ties it to
      // the requested name or address, and must be set before the handshake.
      const int set = address ? X509_VERIFY_PARAM_set1_ip_asc(param, m_spec.host.c_str())
                              : X509_VERIFY_PARAM_set1_host(param, m_spec.host.c_str(), 0);
      if (set != 1) return HttpFailure::TlsVerification;
    }
    if (SSL_connect(m_ssl) == 1) return HttpFailure::None;
    // The error queue belongs to the thread, and entries left in it could confuse SSL_get_error in
    // a later session.
    ERR_clear_error();
    if (m_canceled) return HttpFailure::Canceled;
    if (m_spec.verifyCertificate && SSL_get_verify_result(m_ssl) != X509_V_OK) return HttpFailure::TlsVerification;
    return HttpFailure::TlsConnection;
  }

  const HttpExchangeSpec& m_spec;
  int m_fd = -1;
  SSL_CTX* m_ctx = nullptr;
  SSL* m_ssl = nullptr;
  HttpFailure m_failure = HttpFailure::None;
  bool m_canceled = false;
};

// Reads lines and counted bytes out of the connection through one buffer.
class Reader {
 public:
  explicit Reader(Connection& c) : m_c(c) {}

  // A line without its CRLF (a bare LF ends one too); false at the end of the
  // stream or past kMaxLine.
  bool Line(std::string& line) {
    line.clear();
    for (;;) {
      // Refilling only when the buffer is used up lets a line span several reads; `line` collects
      // the parts.
      if (m_at == m_size && !Fill()) return false;
      const char* start = m_buffer + m_at;
      const auto* lf = static_cast<const char*>(std::memchr(start, '\n', m_size - m_at));
      const size_t take = lf ? static_cast<size_t>(lf - start) : m_size - m_at;
      line.append(start, take);
      m_at += take;
      // Checked after each part is added, so a line without an end stops the read soon after the
      // limit. The CR still counts here.
      if (line.size() > kMaxLine) return false;
      if (lf) {
        ++m_at;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
    }
  }

  // Up to `size` bytes already read or read now; 0 at the end, -1 on a failure.
  long Some(const char*& data, size_t size) {
    // Hands out a pointer into m_buffer, valid until the next call that refills it. m_ended tells
    // a finished stream from a failed read.
    if (m_at == m_size && !Fill()) return m_ended ? 0 : -1;
    const size_t n = std::min(size, m_size - m_at);
    data = m_buffer + m_at;
    m_at += n;
    return static_cast<long>(n);
  }

 private:
  bool Fill() {
    const long n = m_c.Read(m_buffer, sizeof m_buffer);
    m_at = 0;
    m_size = n > 0 ? static_cast<size_t>(n) : 0;
    m_ended = n == 0;
    return n > 0;
  }

  Connection& m_c;
  char m_buffer[16 * 1024];
  size_t m_at = 0;
  size_t m_size = 0;
  bool m_ended = false;
};

// Inflates a gzip or deflate body on its way to the receiver.
class Inflater {
 public:
  Inflater() { m_ok = inflateInit2(&m_z, 15 + 32) == Z_OK; }  // 32: zlib or gzip, by the header
  ~Inflater() { inflateEnd(&m_z); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Pushes inflated pieces to `out` and returns false on corrupt data or when `out` asks to stop.
  // The stream's state carries over, so a body may be split between calls at any byte. Input after
  // the end of the compressed stream is ignored.
  template <class Out>
  bool Feed(const char* data, size_t size, Out&& out) {
    if (!m_ok) return false;
    m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    m_z.avail_in = static_cast<uInt>(size);
    while (m_z.avail_in > 0 && !m_ended) {
      char piece[16 * 1024];
      m_z.next_out = reinterpret_cast<Bytef*>(piece);
      m_z.avail_out = sizeof piece;
      const int r = inflate(&m_z, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END) return false;
      m_ended = r == Z_STREAM_END;
      const size_t made = sizeof piece - m_z.avail_out;
      if (made && !out(piece, made)) return false;
      // Input left, room left and nothing produced means no progress, so give up instead of
      // looping.
      if (made == 0 && r == Z_OK && m_z.avail_in > 0 && m_z.avail_out > 0) return false;
    }
    return true;
  }

 private:
  z_stream m_z{};
  bool m_ok = false;
  bool m_ended = false;
};

// Builds the request line and headers. An IPv6 host needs brackets to keep its colons apart from
// the port: host ::1 on port 8080 gives "[::1]:8080". The port is left out when it is the scheme's
// default.
std::string RequestHead(const HttpExchangeSpec& spec) {
  std::string host = spec.host.find(':') != std::string::npos ? "[" + spec.host + "]" : spec.host;
  if (spec.port != (spec.tls ? 443 : 80)) host += ":" + std::to_string(spec.port);
  std::string head = spec.method + " " + spec.path + " HTTP/1.1\r\n";
  auto has = [&](std::string_view name) {
    return std::any_of(spec.headers.begin(), spec.headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); });
  };
  if (!has("Host")) head += "Host: " + host + "\r\n";
  if (!has("Accept")) head += "Accept: */*\r\n";
  // The connection serves one exchange, and closing it is what ends a body that has no stated
  // length.
  head += "Connection: close\r\n";
  for (const auto& [k, v] : spec.headers) {
    // These two are written here from the real body and connection, so the caller's values are
    // dropped to avoid duplicates.
    if (EqualsNoCase(k, "Content-Length") || EqualsNoCase(k, "Connection")) continue;
    head += k + ": " + v + "\r\n";
  }
  if (spec.body) head += "Content-Length: " + std::to_string(spec.body->size()) + "\r\n";
  head += "\r\n";
  return head;
}

bool ParseStatus(const std::string& line, HttpExchangeResult& out) {
  // HTTP/1.x NNN reason
  if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ') return false;
  int status = 0;
  for (size_t i = 9; i < 12; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    status = status * 10 + (line[i] - '0');
  }
  if (line.size() > 12 && line[12] != ' ') return false;
  if (status < 100) return false;  // no status class below 1xx
  out.status = status;
  out.reason = line.size() > 13 ? std::string(Trim(std::string_view(line).substr(13))) : std::string();
  return true;
}

bool ParseUnsigned(std::string_view text, int base, uint64_t& value) {
  text = Trim(text);
  // Sixteen hexadecimal digits just fill 64 bits and sixteen decimal ones stay far below that, so
  // the sum can't overflow.
  if (text.empty() || text.size() > 16) return false;
  value = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  return true;
}

// Returns the first match as a pointer into r.headers, valid while that list stays unchanged.
const std::string* FindHeader(const HttpExchangeResult& r, std::string_view name) {
  for (const auto& [k, v] : r.headers)
    if (EqualsNoCase(k, name)) return &v;
  return nullptr;
}

bool ContainsNoCase(const std::string& text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (size_t i = 0; i + word.size() <= text.size(); ++i)
    if (EqualsNoCase(std::string_view(text).substr(i, word.size()), word)) return true;
  return false;
}

}  // namespace

const char* FailureText(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None: return "Success (no error)";
    case HttpFailure::Connection: return "Could not establish connection";
    case HttpFailure::ConnectionTimeout: return "Connection timed out";
    case HttpFailure::Read: return "Failed to read connection";
    case HttpFailure::Write: return "Failed to write connection";
    case HttpFailure::TlsConnection: return "SSL connection failed";
    case HttpFailure::TlsCertificates: return "SSL certificate loading failed";
    case HttpFailure::TlsVerification: return "SSL server verification failed";
    case HttpFailure::Canceled: return "Connection handling canceled";
  }
  return "Unknown";
}

HttpExchangeResult RunHttpExchange(const HttpExchangeSpec& spec) {
  HttpExchangeResult result;
  Connection c(spec);
  // Prefers the connection's own reason; `f` stands for malformed answers, where the connection
  // itself is fine. The result keeps whatever status and headers were parsed so far.
  auto fail = [&](HttpFailure f) {
    result.failure = c.failure() != HttpFailure::None ? c.failure() : f;
    return result;
  };
  if (HttpFailure f = c.Open(); f != HttpFailure::None) {
    result.failure = f;
    return result;
  }
  const std::string head = RequestHead(spec);
  if (!c.Write(head.data(), head.size())) return fail(HttpFailure::Write);
  if (spec.body && !c.Write(spec.body->data(), spec.body->size())) return fail(HttpFailure::Write);

  Reader in(c);
  std::string line;
  // Interim answers (100 Continue and the like) come before the final one.
  do {
    // Drops the headers of an interim answer so they don't mix with the final ones.
    result.headers.clear();
    if (!in.Line(line) || !ParseStatus(line, result)) return fail(HttpFailure::Read);
    for (;;) {
      if (!in.Line(line)) return fail(HttpFailure::Read);
      if (line.empty()) break;
      const size_t colon = line.find(':');
      if (colon == std::string::npos || colon == 0 || result.headers.size() >= kMaxHeaders) return fail(HttpFailure::Read);
      result.headers.emplace_back(line.substr(0, colon), std::string(Trim(std::string_view(line).substr(colon + 1))));
    }
  } while (result.status >= 100 && result.status < 200);
  // Stable, so repeated headers keep their order of arrival and FindHeader returns the earliest.
  std::stable_sort(result.headers.begin(), result.headers.end(),
                   [](const auto& a, const auto& b) { return LessNoCase(a.first, b.first); });

  // These answers carry no body even if they state a length, so waiting for one would end in a
  // failure.
  const bool noBody = spec.method == "HEAD" || result.status == 204 || result.status == 304;
  if (noBody) return result;

  uint64_t stated = 0;
  const std::string* length = FindHeader(result, "Content-Length");
  const std::string* transfer = FindHeader(result, "Transfer-Encoding");
  const bool chunked = transfer && ContainsNoCase(*transfer, "chunked");
  // Chunked framing takes precedence over a stated length. `stated` then stays 0, and that is what
  // the receiver is given as the total.
  if (!chunked && length && !ParseUnsigned(*length, 10, stated)) return fail(HttpFailure::Read);
  const std::string* encoding = FindHeader(result, "Content-Encoding");
  const bool inflate = encoding && (ContainsNoCase(*encoding, "gzip") || ContainsNoCase(*encoding, "deflate"));
  Inflater inflater;
  bool stopped = false;
  // Returns false both when the receiver stops and when inflating fails; `stopped` tells them
  // apart, giving Canceled or Read. For an encoded body, `stated` counts compressed bytes while
  // the pieces are inflated.
  auto deliver = [&](const char* data, size_t size) {
    auto out = [&](const char* d, size_t n) {
      if (spec.receive && !spec.receive(d, n, stated)) stopped = true;
      return !stopped;
    };
    if (!inflate) return out(data, size);
    return inflater.Feed(data, size, out);
  };
  // Takes no more than `count` bytes, so the next chunk's size line stays in the reader. A stream
  // that ends early is a failure.
  auto readCounted = [&](uint64_t count) {
    while (count > 0) {
      const char* data = nullptr;
      const long n = in.Some(data, static_cast<size_t>(std::min<uint64_t>(count, 1 << 20)));
      if (n <= 0) return false;
      if (!deliver(data, static_cast<size_t>(n))) return false;
      count -= static_cast<uint64_t>(n);
    }
    return true;
  };

  if (chunked) {
    for (;;) {
      uint64_t size = 0;
      if (!in.Line(line)) return fail(HttpFailure::Read);
      // An extension after ';' is cut off: "1a;x=y" gives 26 bytes.
      if (!ParseUnsigned(std::string_view(line).substr(0, line.find(';')), 16, size)) return fail(HttpFailure::Read);
      if (size == 0) break;
      if (!readCounted(size)) return fail(stopped ? HttpFailure::Canceled : HttpFailure::Read);
      // Each chunk's data is followed by an empty line; anything else means the framing is lost.
      if (!in.Line(line) || !line.empty()) return fail(HttpFailure::Read);
    }
    // Trailers are read and dropped; they don't join result.headers.
    for (;;) {  // trailers, up to the empty line
      if (!in.Line(line)) return fail(HttpFailure::Read);
      if (line.empty()) break;
    }
  } else if (length) {
    if (!readCounted(stated)) return fail(stopped ? HttpFailure::Canceled : HttpFailure::Read);
  } else {
    for (;;) {  // up to the end of the stream
      const char* data = nullptr;
      const long n = in.Some(data, 1 << 20);
      if (n == 0) break;
      if (n < 0) return fail(HttpFailure::Read);
      if (!deliver(data, static_cast<size_t>(n))) return fail(stopped ? HttpFailure::Canceled : HttpFailure::Read);
    }
  }
  return result;
}

}  // namespace engine::detail
