#pragma once
// One HTTP/1.1 exchange over a connection of its own (http, or https through
// the TLS library), for WebRequest's workers: the request goes out whole, the
// answer's body is handed to `receive` as it arrives (chunked bodies decoded,
// gzip and deflate bodies inflated), and the connection is closed.
//
// Each wait on the socket (connecting, and every read or write after it) is
// bounded by its time-out and looks at `keepGoing` every tenth of a second, so
// an abort ends a wait early. Writes never raise SIGPIPE.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

enum class HttpFailure {
  None,
  Connection,         // no connection: the name did not resolve, or every address refused
  ConnectionTimeout,  // no connection within the connect time-out
  Read,               // the answer did not come whole (an ended connection, a time-out, bad framing)
  Write,              // the request could not be sent whole
  TlsConnection,      // the TLS handshake failed
  TlsCertificates,    // the CA file could not be loaded
  TlsVerification,    // the server's certificate chain or name did not check out
  Canceled,           // `keepGoing` or `receive` said stop
};

// The failure in words, as the request's error text gives it.
const char* FailureText(HttpFailure failure);

struct HttpExchangeSpec {
  bool tls = false;
  std::string host;  // a name or an address (IPv6 without brackets)
  int port = 80;
  std::string method = "GET";
  std::string path = "/";
  std::vector<std::pair<std::string, std::string>> headers;
  const std::string* body = nullptr;  // sent with a Content-Length when set
  float connectTimeoutSeconds = 10.0f;
  float readTimeoutSeconds = 30.0f;   // each read and each write
  bool verifyCertificate = true;
  std::string caCertFile;  // empty: the system's CA store
  // A piece of the body and the body's stated length (0 when not stated);
  // false stops the exchange.
  std::function<bool(const char* data, size_t size, uint64_t total)> receive;
  std::function<bool()> keepGoing;
};

struct HttpExchangeResult {
  HttpFailure failure = HttpFailure::None;
  int status = 0;
  std::string reason;
  // In the order of their names, compared without case (the order of equal
  // names kept).
  std::vector<std::pair<std::string, std::string>> headers;
};

HttpExchangeResult RunHttpExchange(const HttpExchangeSpec& spec);

}  // namespace engine::detail
