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

// The deployments' server descriptions; none names a web server, and nothing
// makes them.
class ServerInfoWithoutWebServer : public IServerInfo {
 public:
  const std::string& WebServer() const override {
    static const std::string none;
    return none;
  }
};
class LocalServerInfo : public ServerInfoWithoutWebServer {};
class InternalServerInfo : public ServerInfoWithoutWebServer {};
class AlphaServerInfo : public ServerInfoWithoutWebServer {};
class RealServerInfo : public ServerInfoWithoutWebServer {};

class GNetConnetUrl {
 public:
  static constexpr const char* kDefaultQueryUrl = "http://127.0.0.1/api/auth";

  static inline std::string QueryUrl = kDefaultQueryUrl;
  static constexpr bool IsEditor = false;
  static inline IServerInfo* m_ServerInfo = nullptr;  // never set
};
