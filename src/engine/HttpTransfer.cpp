#include "engine/HttpTransfer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::detail {

namespace {

constexpr size_t kMaxHeaders = 200;             // in one answer
constexpr uint64_t kSlowBytesPerSecond = 1024;  // slower than this for the read time-out: TimedOut
constexpr const char* kCutStream = "a compressed body that ends before its stream does";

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

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

bool HasControl(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A method is a token: letters, digits and these marks.
bool IsToken(std::string_view s) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !s.empty() && std::all_of(s.begin(), s.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

bool ParseLength(std::string_view text, uint64_t& value) {
  text = Trim(text);
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

long Milliseconds(float seconds) { return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0)); }

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// The body as it arrives. A body of a stated length goes into one string of
// that size at once. One of no stated length (or compressed) grows in a string
// up to kInString bytes and past that in blocks mapped one by one: a string
// grown by doubling would hold up to one and a half times its bytes while it is
// copied, and a body given up at its cap returns every block at once. Take()
// joins the blocks into one string, handing each back once copied, so no more
// than one block is held twice.
class HttpBody {
 public:
  static constexpr size_t kInString = 1 << 20;
  static constexpr size_t kBlock = 16 << 20;

  HttpBody() = default;
  ~HttpBody() {
    for (char* b : m_blocks) ::munmap(b, kBlock);
  }
  HttpBody(const HttpBody&) = delete;
  HttpBody& operator=(const HttpBody&) = delete;

  void Reserve(uint64_t size) {
    if (m_size == 0 && m_blocks.empty()) {
      m_text.reserve(static_cast<size_t>(size));
      m_reserved = true;
    }
  }

  uint64_t size() const { return m_size; }

  bool Append(const char* data, size_t n) {
    m_size += n;
    if (m_blocks.empty() && (m_reserved || m_text.size() + n <= kInString)) {
      m_text.append(data, n);
      return true;
    }
    while (n > 0) {
      if (m_blocks.empty() || m_lastUsed == kBlock) {
        void* block = ::mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) return false;
        m_blocks.push_back(static_cast<char*>(block));
        m_lastUsed = 0;
      }
      const size_t take = std::min(n, kBlock - m_lastUsed);
      std::memcpy(m_blocks.back() + m_lastUsed, data, take);
      m_lastUsed += take;
      data += take;
      n -= take;
    }
    return true;
  }

  std::string Take() {
    if (m_blocks.empty()) return std::move(m_text);
    std::string out;
    out.reserve(static_cast<size_t>(m_size));
    out.append(m_text);
    std::string().swap(m_text);
    for (size_t i = 0; i < m_blocks.size(); ++i) {
      out.append(m_blocks[i], i + 1 == m_blocks.size() ? m_lastUsed : kBlock);
      ::munmap(m_blocks[i], kBlock);
    }
    m_blocks.clear();
    return out;
  }

 private:
  std::string m_text;
  bool m_reserved = false;
  std::vector<char*> m_blocks;
  size_t m_lastUsed = 0;  // bytes in the last block
  uint64_t m_size = 0;
};

// Inflates a gzip or deflate (zlib) body piece by piece; `ended` once its
// stream ended. Bytes after the end of the stream are ignored.
class HttpInflater {
 public:
  HttpInflater() { m_ok = inflateInit2(&m_z, 15 + 32) == Z_OK; }  // 32: zlib or gzip, by the header
  ~HttpInflater() { inflateEnd(&m_z); }
  HttpInflater(const HttpInflater&) = delete;
  HttpInflater& operator=(const HttpInflater&) = delete;

  bool ended() const { return m_ended; }

  // False when the stream is broken or `out` said stop.
  template <class Out>
  bool Feed(const char* data, size_t size, Out&& out) {
    if (!m_ok) return false;
    m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    m_z.avail_in = static_cast<uInt>(size);
    // Until the input is used up and no output is left inside.
    while (!m_ended && (m_z.avail_in > 0 || m_full)) {
      char piece[16 * 1024];
      m_z.next_out = reinterpret_cast<Bytef*>(piece);
      m_z.avail_out = sizeof piece;
      const int r = inflate(&m_z, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return false;
      m_ended = r == Z_STREAM_END;
      const size_t made = sizeof piece - m_z.avail_out;
      m_full = m_z.avail_out == 0;
      if (made && !out(piece, made)) return false;
      if (made == 0 && !m_ended && m_z.avail_in > 0) return false;  // no progress on input it was given
      if (r == Z_BUF_ERROR && made == 0) break;
    }
    return true;
  }

 private:
  z_stream m_z{};
  bool m_ok = false;
  bool m_ended = false;
  bool m_full = false;  // the last output piece was filled: more may be waiting
};

HttpTransfer::HttpTransfer(const CurlApi& curl, std::shared_ptr<WebRequest> request)
    : m_curl(curl), m_request(std::move(request)), m_body(std::make_unique<HttpBody>()) {}

HttpTransfer::~HttpTransfer() {
  if (m_easy) m_curl.easy_cleanup(m_easy);
  if (m_headerList) m_curl.slist_free_all(m_headerList);
}

std::unique_ptr<HttpTransfer> HttpTransfer::Make(const CurlApi& curl, std::shared_ptr<WebRequest> request,
                                                 CURLSH* share, std::string& error) {
  std::unique_ptr<HttpTransfer> t(new HttpTransfer(curl, std::move(request)));
  if (!t->Setup(share, error)) return nullptr;
  return t;
}

bool HttpTransfer::Setup(CURLSH* share, std::string& error) {
  const HttpRequest& r = m_request->m_request;
  std::string why;
  UrlParts parts;
  if (!UrlParts::Parse(r.url, parts, &why)) {
    error = "Invalid address: " + why;
    return false;
  }
  if (!IsToken(r.method)) {
    error = "Invalid method: not a token (letters, digits and !#$%&'*+-.^_`|~ only)";
    return false;
  }
  for (const auto& [name, value] : r.headers) {
    if (name.empty() || HasControl(name) || name.find(':') != std::string::npos || HasControl(value)) {
      error = "Invalid header " + std::string(HasControl(name) ? "name" : name) +
              ": a CR, LF or NUL (or a colon in the name)";
      return false;
    }
  }

  m_server = (parts.host.find(':') != std::string::npos ? "[" + parts.host + "]" : parts.host) + ":" +
             std::to_string(parts.port);

  m_easy = m_curl.easy_init();
  if (!m_easy) {
    error = "Cannot connect to destination host: the HTTP library has no handle to give";
    return false;
  }
  auto set = [&](CURLoption option, auto value) { return m_curl.easy_setopt(m_easy, option, value) == CURLE_OK; };
  bool ok = set(CURLOPT_URL, r.url.c_str());
  ok = ok && set(CURLOPT_PROTOCOLS_STR, "http,https");
  ok = ok && set(CURLOPT_PRIVATE, static_cast<void*>(this));
  ok = ok && set(CURLOPT_ERRORBUFFER, m_errorText);
  ok = ok && set(CURLOPT_NOSIGNAL, 1L);
  // Environment proxies are not used: the client talks to the servers it names.
  ok = ok && set(CURLOPT_PROXY, "");
  ok = ok && set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  ok = ok && set(CURLOPT_PATH_AS_IS, 1L);
  // The body comes as sent; a compressed one is inflated here, where its end
  // is checked and its size kept within the cap as it grows.
  ok = ok && set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
  ok = ok && set(CURLOPT_FOLLOWLOCATION, 0L);
  ok = ok && set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
  if (r.deadlineSeconds > 0) ok = ok && set(CURLOPT_TIMEOUT_MS, Milliseconds(r.deadlineSeconds));
  if (share) ok = ok && set(CURLOPT_SHARE, share);
  ok = ok && set(CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader) && set(CURLOPT_HEADERDATA, static_cast<void*>(this));
  ok = ok && set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody) && set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  ok = ok && set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress) &&
       set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
  ok = ok && set(CURLOPT_PREREQFUNCTION, &HttpTransfer::OnConnected) &&
       set(CURLOPT_PREREQDATA, static_cast<void*>(this));

  if (parts.scheme == "https") {
    ok = ok && set(CURLOPT_SSL_VERIFYPEER, r.verifyCertificate ? 1L : 0L);
    ok = ok && set(CURLOPT_SSL_VERIFYHOST, r.verifyCertificate ? 2L : 0L);
    // The CA file of the request, else those of the environment, else the
    // system's store as the library was built to find it: its folder of
    // hashed names where there is one, whose certificates are read only when a
    // chain needs them (the store's single file is read whole).
    const std::string& envFile = m_request->m_envCaFile;
    const std::string& envDir = m_request->m_envCaDir;
    const curl_version_info_data* built = m_curl.version_info(CURLVERSION_NOW);
    const std::string builtFile = built && built->cainfo ? built->cainfo : "";
    const std::string builtDir = built && built->capath ? built->capath : "";
    std::string file, dir;
    if (!r.caCertFile.empty()) {
      file = r.caCertFile;
    } else if (!envFile.empty() || !envDir.empty()) {
      file = envFile;
      dir = !envDir.empty() ? envDir : builtDir;
    } else if (!builtDir.empty() && IsFolder(builtDir)) {
      dir = builtDir;
    } else {
      file = builtFile;
    }
    ok = ok && set(CURLOPT_CAINFO, file.empty() ? nullptr : file.c_str());
    ok = ok && set(CURLOPT_CAPATH, dir.empty() ? nullptr : dir.c_str());
  }

  // The method and the body.
  const bool withBody = !r.body.empty() || r.method == "POST" || r.method == "PUT";
  if (r.method == "HEAD") {
    ok = ok && set(CURLOPT_NOBODY, 1L);
  } else if (withBody) {
    ok = ok && set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    ok = ok && set(CURLOPT_POSTFIELDS, r.body.data());
    if (r.method != "POST") ok = ok && set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
  } else if (r.method != "GET") {
    ok = ok && set(CURLOPT_CUSTOMREQUEST, r.method.c_str());
  }

  // The headers: the caller's (the library works out Content-Length, and the
  // connection is the library's to keep), a Content-Type for a body, and no
  // wait for a 100 Continue before a large body.
  auto has = [&](std::string_view name) {
    return std::any_of(r.headers.begin(), r.headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); });
  };
  auto add = [&](const std::string& line) {
    curl_slist* next = m_curl.slist_append(m_headerList, line.c_str());
    if (!next) return false;
    m_headerList = next;
    return true;
  };
  for (const auto& [name, value] : r.headers) {
    if (EqualsNoCase(name, "Content-Length") || EqualsNoCase(name, "Connection")) continue;
    // "Name;" is how the library sends a header with an empty value ("Name:" drops it).
    ok = ok && add(value.empty() ? name + ";" : name + ": " + value);
  }
  if (withBody && !has("Content-Type")) ok = ok && add("Content-Type: " + r.contentType);
  if (withBody && !has("Expect")) ok = ok && add("Expect:");
  ok = ok && set(CURLOPT_HTTPHEADER, m_headerList);
  if (!ok) {
    error = "Cannot connect to destination host: the HTTP library refused an option";
    return false;
  }
  return true;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  const size_t n = size * count;
  return static_cast<HttpTransfer*>(self)->Header(std::string_view(data, n)) ? n : 0;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  const size_t n = size * count;
  return static_cast<HttpTransfer*>(self)->Body(data, n) ? n : 0;
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto* t = static_cast<HttpTransfer*>(self);
  if (uploaded > 0) t->m_uploaded = static_cast<uint64_t>(uploaded);
  return t->m_request->m_abort ? 1 : 0;
}

int HttpTransfer::OnConnected(void* self, char*, char*, int, int) {
  auto* t = static_cast<HttpTransfer*>(self);
  // An aborted request that waited for its turn is not sent.
  if (t->m_request->m_abort) return CURL_PREREQFUNC_ABORT;
  if (!t->m_connected) {
    t->m_connected = true;
    t->m_samples.emplace_back(Clock::now(), t->m_headerBytes + t->m_bodyBytes + t->m_uploaded);
  }
  return CURL_PREREQFUNC_OK;
}

bool HttpTransfer::Broken(std::string why, SocketError socketError) {
  if (m_failure.empty()) {
    m_failure = std::move(why);
    m_failureSocket = socketError;
  }
  return false;
}

bool HttpTransfer::Header(std::string_view line) {
  m_headerBytes += line.size();
  if (m_request->m_abort) return false;
  if (m_final) return true;  // trailers after a chunked body
  if (line.size() >= 5 && line.compare(0, 5, "HTTP/") == 0) {
    // A status line begins each answer, interim or final.
    m_headers.clear();
    m_stated = false;
    m_statedLength = 0;
    const size_t space = line.find(' ');
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    int status = 0;
    size_t digits = 0;
    while (digits < rest.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(rest[digits])))
      status = status * 10 + (rest[digits++] - '0');
    if (digits != 3 || status < 100) return Broken("an answer without a three-digit status of a class");
    m_status = status;
    m_reason = std::string(Trim(rest.substr(3)));
    return true;
  }
  if (Trim(line).empty()) return m_status >= 200 ? EndOfHeaders() : true;
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0 || line.front() == ' ' || line.front() == '\t')
    return Broken("a header line that is no header");
  if (m_headers.size() >= kMaxHeaders) return Broken("more than " + std::to_string(kMaxHeaders) + " headers");
  std::string name(line.substr(0, colon));
  std::string value(Trim(line.substr(colon + 1)));
  if (EqualsNoCase(name, "Content-Length")) {
    uint64_t length = 0;
    if (!ParseLength(value, length)) return Broken("a Content-Length that is no length");
    if (m_stated && length != m_statedLength) return Broken("two different Content-Length headers");
    m_stated = true;
    m_statedLength = length;
  }
  m_headers.emplace_back(std::move(name), std::move(value));
  return true;
}

bool HttpTransfer::EndOfHeaders() {
  m_final = true;
  const HttpRequest& r = m_request->m_request;
  m_bodyExpected = r.method != "HEAD" && m_status != 204 && m_status != 304;
  std::vector<std::string> transfer;
  std::vector<std::string> codings;
  for (const auto& [name, value] : m_headers) {
    const bool encoding = EqualsNoCase(name, "Content-Encoding");
    if (!encoding && !EqualsNoCase(name, "Transfer-Encoding")) continue;
    std::string_view list = value;
    while (!list.empty()) {
      const size_t comma = list.find(',');
      std::string coding(Trim(list.substr(0, comma)));
      std::transform(coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return std::tolower(c); });
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      if (coding.empty()) continue;
      if (!encoding) {
        transfer.push_back(std::move(coding));
      } else if (coding != "identity") {
        codings.push_back(std::move(coding));
      }
    }
  }
  if (!m_bodyExpected) return true;
  // The library takes the chunks off; any other coding would be handed over
  // as the body, still coded.
  for (const std::string& coding : transfer)
    if (coding != "chunked") return Broken("a body in the transfer coding " + coding + ", not chunked");
  for (const std::string& coding : codings)
    if (coding != "gzip" && coding != "x-gzip" && coding != "deflate")
      return Broken("a body in the content coding " + coding + ", which is not decoded here");
  const bool chunked = !transfer.empty();
  const bool compressed = !codings.empty();
  if (codings.size() > 1) return Broken("a body compressed more than once");
  if (compressed) m_inflater = std::make_unique<HttpInflater>();
  m_statedBody = m_stated && !chunked;
  if (m_statedBody) {
    if (m_statedLength > r.maxBodyBytes) {
      m_tooLarge = true;
      return false;
    }
    m_request->m_total = m_statedLength;
    if (!compressed) m_body->Reserve(m_statedLength);
  }
  return true;
}

bool HttpTransfer::Keep(const char* data, size_t size) {
  if (m_body->size() + size > m_request->m_request.maxBodyBytes) {
    m_tooLarge = true;
    return false;
  }
  if (!m_body->Append(data, size)) return Broken("no memory for the body", SocketError::Other);
  m_request->m_received = m_body->size();
  return true;
}

bool HttpTransfer::Body(const char* data, size_t size) {
  m_bodyBytes += size;
  if (m_request->m_abort) return false;
  if (!m_inflater) return Keep(data, size);
  bool kept = true;
  const bool fed = m_inflater->Feed(data, size, [&](const char* piece, size_t n) { return kept = Keep(piece, n); });
  if (!fed && kept) return Broken("a compressed body that does not inflate");
  // All the stated bytes are in: a stream not ended now never will be (and the
  // connection, whose answer was whole, is not taken for another request).
  if (fed && m_statedBody && m_bodyBytes >= m_statedLength && !m_inflater->ended())
    return Broken(kCutStream);
  return fed;
}

bool HttpTransfer::DeadlinePassed(Clock::time_point now) const {
  const HttpRequest& r = m_request->m_request;
  return r.deadlineSeconds > 0 &&
         now - m_request->m_sentAt >= std::chrono::duration<double>(static_cast<double>(r.deadlineSeconds));
}

bool HttpTransfer::KeepGoing(Clock::time_point now) {
  if (m_request->m_abort) return false;
  // The library does not look at the deadline of a request waiting for its
  // turn (a free connection to its server); its connect time-out starts once
  // the request has it.
  if (!m_connected && DeadlinePassed(now)) {
    m_noConnection = true;
    return false;
  }
  if (!m_connected || m_samples.empty()) return true;
  const HttpRequest& r = m_request->m_request;
  const auto window = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::max(r.readTimeoutSeconds, 0.001f)));
  const uint64_t moved = m_headerBytes + m_bodyBytes + m_uploaded;
  // A sample every twentieth of the window; the oldest kept is the newest at
  // least a window old, the start of the span measured.
  if (now - m_samples.back().first >= window / 20) m_samples.emplace_back(now, moved);
  while (m_samples.size() > 1 && now - m_samples[1].first >= window) m_samples.pop_front();
  const auto [since, then] = m_samples.front();
  const double seconds = std::chrono::duration<double>(now - since).count();
  if (now - since < window) return true;
  if (static_cast<double>(moved - then) >= static_cast<double>(kSlowBytesPerSecond) * seconds) return true;
  char text[128];
  std::snprintf(text, sizeof text, "slower than %llu bytes a second for %.1f s",
                static_cast<unsigned long long>(kSlowBytesPerSecond), seconds);
  Broken(text, SocketError::TimedOut);
  return false;
}

void HttpTransfer::Finish(CURLcode code) {
  HttpResponse response;
  std::string error;
  SocketError socketError = SocketError::Success;
  const std::string detail = m_errorText[0] ? std::string(" (") + m_errorText + ")" : std::string();
  auto failed = [&](const char* what, SocketError se, const std::string& why) {
    error = std::string("Cannot connect to destination host: ") + what + why;
    socketError = se;
  };
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(m_request->m_request.deadlineSeconds));
  const std::string noConnection = ": no connection to " + m_server + " within " + seconds + " s";
  if (m_request->m_abort) {
    error = "Request aborted";
  } else if (m_noConnection) {
    failed("Connection timed out", SocketError::TimedOut, noConnection);
  } else if (m_tooLarge) {
    error = "Response body too large";
  } else if (!m_failure.empty()) {
    failed("Failed to read connection", m_failureSocket, " (" + m_failure + ")");
  } else if (code != CURLE_OK) {
    switch (code) {
      case CURLE_COULDNT_RESOLVE_HOST:
        failed("Could not establish connection", SocketError::HostNotFound, detail);
        break;
      case CURLE_COULDNT_CONNECT:
        failed("Could not establish connection", SocketError::ConnectionRefused, detail);
        break;
      case CURLE_OPERATION_TIMEDOUT:
        // Before the connection was ready: its connect time-out (or the
        // deadline) ran out while connecting or in the TLS handshake.
        if (m_connected)
          failed("Failed to read connection", SocketError::TimedOut, detail);
        else if (DeadlinePassed(Clock::now()))  // the library's words name a step never taken
          failed("Connection timed out", SocketError::TimedOut, noConnection);
        else
          failed("Connection timed out", SocketError::TimedOut, detail);
        break;
      case CURLE_SSL_CONNECT_ERROR:
        failed("SSL connection failed", SocketError::Success, detail);
        break;
      case CURLE_PEER_FAILED_VERIFICATION:
        failed("SSL server verification failed", SocketError::Success, detail);
        break;
      case CURLE_SSL_CACERT_BADFILE:
      case CURLE_SSL_CERTPROBLEM:
        failed("SSL certificate loading failed", SocketError::Success, detail);
        break;
      case CURLE_SEND_ERROR:
        failed("Failed to write connection", SocketError::ConnectionReset, detail);
        break;
      case CURLE_RECV_ERROR:
      case CURLE_GOT_NOTHING:
      case CURLE_PARTIAL_FILE:
      case CURLE_WEIRD_SERVER_REPLY:
      case CURLE_UNSUPPORTED_PROTOCOL:  // an answer that is no HTTP
      case CURLE_BAD_CONTENT_ENCODING:
        failed("Failed to read connection", SocketError::ConnectionReset, detail);
        break;
      default:
        failed("Failed to read connection", SocketError::Other, detail);
        break;
    }
  } else if (!m_final) {
    // The library takes an interim status it cannot place for the final one.
    failed("Failed to read connection", SocketError::ConnectionReset, " (an answer with no final status)");
  } else if (m_inflater && m_bodyExpected && !m_inflater->ended()) {
    failed("Failed to read connection", SocketError::ConnectionReset, std::string(" (") + kCutStream + ")");
  } else {
    response.status = m_status;
    std::stable_sort(m_headers.begin(), m_headers.end(),
                     [](const auto& a, const auto& b) { return LessNoCase(a.first, b.first); });
    response.headers = std::move(m_headers);
    response.body = m_body->Take();
    m_body.reset();
    const std::string status = "HTTP/1.1 " + std::to_string(m_status) + (m_reason.empty() ? "" : " " + m_reason);
    if (m_status >= 300 && m_status < 400) {
      const std::string location = response.GetHeader("Location");
      error = status + ", a redirect to " + (location.empty() ? "nowhere" : location) + " (not followed)";
    } else if (m_status >= 400) {
      error = status;
    }
  }
  m_request->Finished(std::move(response), std::move(error), socketError);
}

}  // namespace engine::detail
