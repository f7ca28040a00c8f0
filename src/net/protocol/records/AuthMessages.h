#pragma once
// The web login's records: the request NDAuth, posted as JSON to the service's
// address followed by its command, and the success reply NDAuthResult. They do
// not travel over the game connection.
//
// A web-login request class names its command with WEB_COMMAND_ATTRIBUTE; a
// subclass inherits its base's. The service's failure record is the client's
// KavraError (net/KavraError.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/RequestBase.h"

// The declaration of a web-login request class: its command, and whether the
// command needs a token (not used by the client).
struct CommandAttribute {
  constexpr explicit CommandAttribute(std::string_view command, bool useToken = false)
      : Command(command), UseToken(useToken) {}
  std::string_view Command;
  bool UseToken;
};

#define WEB_COMMAND_ATTRIBUTE(...) static constexpr CommandAttribute WebCommand{__VA_ARGS__};

// The account providers of the service (not used by the client).
enum class AuthProvider : int32_t { Google = 0, Facebook = 1, Naver = 2, Kakao = 3 };

// The web login's request. The client fills Id alone; members left null are not
// sent, so the body holds Id, Country and Language.
struct NDAuth : RequestBase {
  WEB_COMMAND_ATTRIBUTE("login")

  std::optional<std::string> OsInfo;
  std::optional<std::string> Id;  // the account's login id
  int32_t Country = 0;
  std::optional<std::string> Version;
  int32_t Language = 0;
};
BOOST_DESCRIBE_STRUCT(NDAuth, (RequestBase), (OsInfo, Id, Country, Version, Language))

// The success reply: ReturnCode 0 (or negative) carries the game server's
// address, port and session key; MaxLimitUser (612) says the server is full;
// another positive code is an error code.
struct NDAuthResult {
  int32_t ReturnCode = 0;
  int32_t Crystal = 0;
  GDateTime JoinDate;
  bool FirstLogin = false;
  GDateTime ServerTime;
  std::vector<int32_t> TutorialLog;
  std::string SessionKey;
  std::string Ip;
  int32_t Port = 0;
};
BOOST_DESCRIBE_STRUCT(NDAuthResult, (), (ReturnCode, Crystal, JoinDate, FirstLogin, ServerTime, TutorialLog,
                                         SessionKey, Ip, Port))
PROTO_PLAIN_FIELDS(NDAuthResult, Ip, Port)
