#pragma once
// The web-login exchange: a request record posted as JSON to the service, its
// reply record (status 200) or failure record (any other status) read back, and
// transport failures turned into failure records.
//
//   GNetPlayMgr::Get()->RequestCommand<NDAuth, NDAuthResult>(auth, onReply, onFail);
//
// RequestCommand returns at once. One frame later the request is posted to
// GNetConnetUrl::QueryUrl + "/" + the request class's command (indented JSON,
// null members left out, "Content-Type: application/json"); when the HTTP client
// reports the outcome, on the main thread in a frame step, exactly one callback
// runs:
//   - status 200 and a body that reads as the reply type: `success`;
//   - a refused, reset or aborted connection: `failure` with ConnectionRefused
//     (10061); a time-out: TimedOut (10035); another socket failure, any other
//     transport failure, or a body that is not the expected record: UnknownError
//     (77777);
//   - another status: `failure` with the failure record of the body.
// Every exchange ends in one of these within the request's time-outs. A request
// class without a command cannot be sent: an error is logged and no callback
// runs. Replies are logged with their session key masked, never whole.
//
// Life: the manager is a component on the scene object "NetPlayMgr", made by the
// first Get and kept across scene loads for the whole run. Several requests may
// be in flight; each keeps its own state until its completion. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/GSingletoneByClass.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/KavraError.h"
#include "core/codec/ProtoJson.h"

// The failure callback of requests made without one: does nothing.
class GNetRecvFailMgr : public GSingletoneByClass<GNetRecvFailMgr> {
 public:
  void ResultFail(const KavraError& error);

 private:
  friend class GSingletoneByClass<GNetRecvFailMgr>;
  GNetRecvFailMgr() = default;
};

class GNetPlayMgr : public engine::Behaviour {
 public:
  using FailCallback = std::function<void(const KavraError&)>;
  // Reads the reply text and runs the success callback; false when the text is
  // not a record of the reply type.
  using ReplyReader = std::function<bool(const std::string& text)>;

  // Time-outs of one exchange: making the connection, and waiting for each read
  // or write on it.
  static inline float ConnectTimeoutSeconds = 10.0f;
  static inline float TimeoutSeconds = 30.0f;
  // The largest reply body accepted.
  static constexpr uint64_t kMaxReplyBytes = 1024 * 1024;

  static GNetPlayMgr* Get();
  static GNetPlayMgr* Current() { return _instance.Get(); }

  void Awake() override;

  template <class TReq, class TRes>
  void RequestCommand(const TReq& request, std::function<void(const TRes&)> success, FailCallback failure = {}) {
    std::optional<std::string> command = CommandOf<TReq>();
    std::string body;
    if constexpr (requires { TReq::WebCommand; }) body = protojson::WriteWebLogin(request);
    ReplyReader read = [success = std::move(success)](const std::string& text) {
      std::optional<TRes> reply = protojson::Parse<TRes>(text);
      if (!reply) return false;
      if (success) success(*reply);
      return true;
    };
    StartRequest(std::move(command), std::move(body), std::move(read), std::move(failure));
  }

  // The address of a request class: QueryUrl + "/" + its command; none (with
  // the error logged) for a class without a command.
  template <class TReq>
  static std::optional<std::string> BuildUrl() {
    return BuildUrlOf(CommandOf<TReq>());
  }
  // The command of a request class; "" (with the error logged) without one.
  template <class TReq>
  static std::string GetCommand() {
    return CommandOf<TReq>().value_or(std::string());
  }

  // The request digest: the lowercase hexadecimal MD5 of the UTF-8 text forms of
  // the request's set property values joined, the digest member itself (HHSD)
  // and list and map properties left out. Numbers count in decimal (enumerations
  // by their number), flags as "True"/"False"; other kinds are left out. The
  // web login does not send it.
  template <class TReq>
  static std::string MakeHash(const TReq& request) {
    return MakeHashOf(protojson::RecordTypeOf<TReq>(), &request);
  }
  // The text's UTF-8 bytes compressed in the gzip format (copied in 4096-byte
  // chunks); the web login sends its body uncompressed.
  static std::string CompressString(std::string_view text);

  // The text of a reply with the values of secret members (session keys)
  // masked; a text that is not JSON is reduced to its size.
  static std::string RedactForLog(std::string_view text);
  // The failure record of a socket failure (platform socket error code).
  static KavraError SocketFailure(int32_t socketErrorCode);

  std::string Token;  // never used

  // Never raised.
  struct PacketParserNotFound {
    std::string TargetType;
  };

 private:
  template <class TReq>
  static std::optional<std::string> CommandOf() {
    if constexpr (requires { TReq::WebCommand; }) {
      return std::string(TReq::WebCommand.Command);
    } else {
      LogMissingCommand();
      return std::nullopt;
    }
  }
  static void LogMissingCommand();
  static std::string MakeHashOf(const protojson::RecordType& type, const void* record);
  static std::optional<std::string> BuildUrlOf(const std::optional<std::string>& command);
  void StartRequest(std::optional<std::string> command, std::string body, ReplyReader read, FailCallback failure);
  engine::Routine AsyncRequestCommand(std::optional<std::string> command, std::string body, ReplyReader read,
                                      FailCallback failure);

  static inline engine::Ref<GNetPlayMgr> _instance;
};
