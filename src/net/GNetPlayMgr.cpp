/*
 * Posts a web-login request and turns whatever comes back into one callback. StartRequest hands
 * the command, body and callbacks to the coroutine AsyncRequestCommand, which waits a frame,
 * builds the address and gives the HTTP client a completion that owns the rest of the exchange.
 * That completion tests the socket error first, then a missing status, then status 200, and treats
 * what is left as a failure reply. Reply text passes through RedactForLog before it is logged,
 * while the callbacks work from the unmasked body. MakeHashOf and CompressString stand apart from
 * this path.
 */
#include "net/GNetPlayMgr.h"
#include "engine/AsciiText.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/Console.h"
#include "engine/Digest.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "net/GNetConnetUrl.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/RequestBase.h"

namespace {

// The list holds lowercase names and the tested name is lowered first, so "SessionKey" and
// "sessionkey" both match. A new entry must be written in lowercase.
bool IsSecretName(std::string_view name) {
  static constexpr std::string_view kSecrets[] = {"sessionkey", "authcode"};
  const std::string lower = engine::ascii::ToLower(name);
  return std::find(std::begin(kSecrets), std::end(kSecrets), lower) != std::end(kSecrets);
}

// Walks objects and arrays to any depth and masks in place. A secret member is replaced whole,
// even when its value is an object or array; a null one stays null, so the log still shows that no
// value came.
void Redact(boost::json::value& v) {
  if (auto* o = v.if_object()) {
    for (auto& member : *o) {
      if (IsSecretName(member.key()) && !member.value().is_null())
        member.value() = "***";
      else
        Redact(member.value());
    }
  } else if (auto* a = v.if_array()) {
    for (auto& e : *a) Redact(e);
  }
}

}  // namespace

namespace {

// The text form of one property value for the digest; false when the kind has none.
bool AppendValueText(std::string& out, const protojson::Type& type, const void* p) {
  using protojson::Kind;
  // An enumeration is read through its underlying integer kind, so its number is written and the
  // pointer is cast to the right width.
  Kind k = type.kind() == Kind::Enum ? type.intKind() : type.kind();
  switch (k) {
    case Kind::Bool: out += *static_cast<const bool*>(p) ? "True" : "False"; return true;
    case Kind::I8: out += std::to_string(*static_cast<const int8_t*>(p)); return true;
    case Kind::U8: out += std::to_string(*static_cast<const uint8_t*>(p)); return true;
    case Kind::I16: out += std::to_string(*static_cast<const int16_t*>(p)); return true;
    case Kind::U16: out += std::to_string(*static_cast<const uint16_t*>(p)); return true;
    case Kind::I32: out += std::to_string(*static_cast<const int32_t*>(p)); return true;
    case Kind::U32: out += std::to_string(*static_cast<const uint32_t*>(p)); return true;
    case Kind::I64: out += std::to_string(*static_cast<const int64_t*>(p)); return true;
    case Kind::U64: out += std::to_string(*static_cast<const uint64_t*>(p)); return true;
    case Kind::F32: out += GFormat::Format("{0}", *static_cast<const float*>(p)); return true;
    case Kind::F64: out += GFormat::Format("{0}", *static_cast<const double*>(p)); return true;
    case Kind::String: out += *static_cast<const std::string*>(p); return true;
    // An unset optional adds nothing and gives false; a set one is written in the form of its
    // inner kind.
    case Kind::Optional: {
      const auto& opt = static_cast<const protojson::OptionalType&>(type);
      const void* inner = opt.Get(p);
      return inner && AppendValueText(out, opt.inner(), inner);
    }
    default: return false;
  }
}

}  // namespace

// Values are joined in the order of the record's member table with nothing between them: an
// integer 12 followed by a true flag gives "12True". Changing the member order therefore changes
// the digest. The result of AppendValueText is ignored because a kind without a text form simply
// adds nothing.
std::string GNetPlayMgr::MakeHashOf(const protojson::RecordType& type, const void* record) {
  std::string text;
  for (const protojson::Member& m : type.members()) {
    if (m.plainField || m.name == RequestBase::kHashMember) continue;
    AppendValueText(text, *m.type, static_cast<const char*>(record) + m.offset);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // Each byte gives two digits, high half first: 0x3F becomes "3f". The 16 bytes of an MD5 make 32
  // characters.
  for (uint8_t b : engine::Md5::Of(text)) {
    hex += kHex[b >> 4];
    hex += kHex[b & 0xF];
  }
  return hex;
}

// Gives an empty string when zlib cannot be set up. An empty text still gives a complete gzip
// stream, because the first pass already runs with Z_FINISH.
std::string GNetPlayMgr::CompressString(std::string_view text) {
  z_stream z{};
  // 15 + 16: a gzip header and trailer around the deflate data.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out;
  constexpr size_t kChunk = 4096;
  unsigned char buffer[kChunk];
  size_t offset = 0;
  int flush = Z_NO_FLUSH;
  // Z_FINISH goes with the chunk that reaches the end of the text. For 5000 bytes the first pass
  // takes 4096 with Z_NO_FLUSH, the second takes the remaining 904 with Z_FINISH.
  do {
    size_t take = std::min(kChunk, text.size() - offset);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + offset));
    z.avail_in = static_cast<uInt>(take);
    offset += take;
    flush = offset == text.size() ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled buffer may mean that deflate holds more output, so it is called again
    // until it leaves room. Only the bytes written, kChunk - avail_out, are appended.
    do {
      z.next_out = buffer;
      z.avail_out = kChunk;
      deflate(&z, flush);
      out.append(reinterpret_cast<char*>(buffer), kChunk - z.avail_out);
    } while (z.avail_out == 0);
  } while (flush != Z_FINISH);
  deflateEnd(&z);
  return out;
}

void GNetRecvFailMgr::ResultFail(const KavraError& /*error*/) {}

// An instance that is already being destroyed counts as none, so a new scene object is made and
// takes its place.
GNetPlayMgr* GNetPlayMgr::Get() {
  if (GNetPlayMgr* m = _instance.Get(); m && !m->IsDestroying()) return m;
  engine::GameObject* go = engine::GameObject::Create("NetPlayMgr");
  GNetPlayMgr* made = go->AddComponent<GNetPlayMgr>();
  _instance.Reset(made);
  return made;
}

void GNetPlayMgr::Awake() {
  // Kept from the start: a scene load asked for before the first frame must not
  // take a running exchange with it.
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(gameObject());
  engine::Application::SetRunInBackground(true);
}

void GNetPlayMgr::LogMissingCommand() { GLog::LogError("Protocol command was not assigned."); }

std::optional<std::string> GNetPlayMgr::BuildUrlOf(const std::optional<std::string>& command) {
  if (!command) return std::nullopt;
  GLog::Log("Send : {0}/{1}", GNetConnetUrl::QueryUrl, *command);
  return GNetConnetUrl::QueryUrl + "/" + *command;
}

// Text that does not parse cannot be searched for secret members, so only its length is given.
std::string GNetPlayMgr::RedactForLog(std::string_view text) {
  boost::json::error_code ec;
  boost::json::value v = boost::json::parse(text, ec);
  if (ec) return GFormat::Format("<{0} bytes, not JSON>", text.size());
  Redact(v);
  return boost::json::serialize(v);
}

// Three connection errors share one failure record; an error outside the listed cases keeps its
// number and name in the message.
KavraError GNetPlayMgr::SocketFailure(int32_t socketErrorCode) {
  switch (static_cast<engine::SocketError>(socketErrorCode)) {
    case engine::SocketError::ConnectionAborted:
    case engine::SocketError::ConnectionReset:
    case engine::SocketError::ConnectionRefused:
      return {static_cast<int32_t>(ErrorCode::ConnectionRefused), "Connection Refused."};
    case engine::SocketError::TimedOut:
      return {static_cast<int32_t>(ErrorCode::TimedOut), "Timed Out."};
    default:
      return {static_cast<int32_t>(ErrorCode::UnknownError),
              GFormat::Format("Socket Error {0} ({1})", socketErrorCode,
                              engine::ToString(static_cast<engine::SocketError>(socketErrorCode)))};
  }
}

// The arguments are moved into by-value coroutine parameters, so they live on in the coroutine
// while it waits for the next frame.
void GNetPlayMgr::StartRequest(std::optional<std::string> command, std::string body, ReplyReader read,
                               FailCallback failure) {
  StartCoroutine(AsyncRequestCommand(std::move(command), std::move(body), std::move(read), std::move(failure)));
}

engine::Routine GNetPlayMgr::AsyncRequestCommand(std::optional<std::string> command, std::string body,
                                                 ReplyReader read, FailCallback failure) {
  co_await engine::NextFrame{};

  std::optional<std::string> url = BuildUrlOf(command);
  if (!url) {
    GLog::LogError("Command was not assgined.");
    co_return;
  }
  // With a default in place, the completion below can call `failure` without testing it.
  if (!failure) failure = [](const KavraError& e) { GNetRecvFailMgr::Get()->ResultFail(e); };

  engine::HttpRequest http;
  http.method = "POST";
  http.url = *url;
  http.body = std::move(body);
  http.contentType = "application/json";
  http.connectTimeoutSeconds = ConnectTimeoutSeconds;
  http.readTimeoutSeconds = TimeoutSeconds;
  http.maxBodyBytes = kMaxReplyBytes;
  auto started = std::chrono::steady_clock::now();

  // The completion owns its command, start time and callbacks and does not capture the manager, so
  // requests in flight share no state through it.
  engine::WebRequest::Send(std::move(http), [command = *command, started, read = std::move(read),
                                             failure = std::move(failure)](engine::WebRequest& req) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    GLog::Log("Protocol [{0}] Elapsed : {1} ms", command, static_cast<int64_t>(ms.count()));

    if (engine::SocketError se = req.socketError(); se != engine::SocketError::Success) {
      int32_t code = static_cast<int32_t>(se);
      engine::Console::Error(GFormat::Format("소켓 에러 Code: {0}", code));
      failure(SocketFailure(code));
      return;
    }
    const engine::HttpResponse& res = req.response();
    // Status 0 without a socket error means that no HTTP status arrived; the client's own error
    // text goes to the log, not to the callback.
    if (res.status == 0) {
      failure({static_cast<int32_t>(ErrorCode::UnknownError), "Unknown Error"});
      GLog::LogError("{0}", req.error());
      return;
    }
    std::string logged = RedactForLog(res.body);
    GLog::Log("Recv :{0}", logged);
    if (res.status == 200) {
      // `read` runs the success callback itself before returning true. False means that it has not
      // run, so calling `failure` here keeps to one callback per exchange.
      if (!read(res.body)) {
        GLog::LogError("Protocol [{0}] reply is not a record: {1}", command, logged);
        failure({static_cast<int32_t>(ErrorCode::UnknownError), "Unknown Error"});
      }
      return;
    }
    GLog::Log("HttpStatusCode:{0}", res.status);
    GLog::Log("{0}", logged);
    // A body that is not a failure record still gives a failure that names the status, such as
    // "HTTP status 503".
    if (std::optional<KavraError> error = protojson::Parse<KavraError>(res.body)) {
      failure(*error);
    } else {
      failure({static_cast<int32_t>(ErrorCode::UnknownError), GFormat::Format("HTTP status {0}", res.status)});
    }
  });
}
