#pragma once
// The base address of the web-login service: an http(s) address whose path is
// "/api/auth". A request is posted to the base address + "/" + its command. The
// scheme decides the transport: https is used with the server's certificate and
// host name checked; plain http stays possible for a service that speaks only it.

#include <string>

class IServerInfo {
 public:
  virtual ~IServerInfo() = default;
  virtual const std::string& WebServer() const = 0;
};

class GNetConnetUrl {
 public:
  static constexpr const char* kDefaultQueryUrl = "http://127.0.0.1/api/auth";

  static inline std::string QueryUrl = kDefaultQueryUrl;
  static constexpr bool IsEditor = false;
  static inline IServerInfo* m_ServerInfo = nullptr;  // never set
};
