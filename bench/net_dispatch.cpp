// Received messages: decoded from frames and dispatched to their handler.
//
//   BM_EngineLoopback   frames sent by the stand-in server over loopback, read by
//                       the client's read thread, queued, drained in engine
//                       frames and parsed by the bound handler
//   BM_PlainSocketLoopback  the same frames from the same server read with plain
//                       blocking receives on one socket and each body parsed
//                       with Boost.JSON, the yardstick of BM_EngineLoopback
//   BM_DecodeFrames     the same bodies read from framed bytes in memory and
//                       parsed into their record (no socket, no threads)
//   BM_BoostJsonParse   a plain Boost.JSON parse of the same bodies, the yardstick
//                       of BM_DecodeFrames
//
// Items are messages.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "app/GClientStartup.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "net/KavraEngine.h"
#include "net/KavraFrameReader.h"
#include "net/protocol/GPosition.h"
#include "core/codec/ProtoJsonImpl.h"
#include "support/MemoryByteSource.h"
#include "support/StandInGameServer.h"

// A typical movement message: an object id, a target position and a path.
struct BenchMove {
  uint64_t ObjectId = 0;
  int32_t SpellId = 0;
  float Speed = 0;
  GPosition Pos;
  std::vector<GPosition> Path;
  std::string Text;
};
BOOST_DESCRIBE_STRUCT(BenchMove, (), (ObjectId, SpellId, Speed, Pos, Path, Text))
PROTO_JSON_RECORD(BenchMove)

namespace {

constexpr OperationCode kOp = OperationCode::PLAYER_LIST;

std::string SampleBody(int i) {
  BenchMove m;
  m.ObjectId = 0xF160000000000001ull + static_cast<uint64_t>(i);
  m.SpellId = 1000 + i;
  m.Speed = 3.5f;
  m.Pos = GPosition(10.25f + static_cast<float>(i), 0.0f, -4.5f, 90.0f);
  for (int k = 0; k < 6; ++k) m.Path.emplace_back(static_cast<float>(k), 0.0f, static_cast<float>(i % 7), 0.0f);
  m.Text = "이동";
  return protojson::Write(m);
}

std::vector<std::string> SampleBodies(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(SampleBody(i));
  return out;
}

// Whether a message read back is one of the sample ones: its id and spell
// agree and its path is whole.
bool IsSample(uint64_t objectId, int32_t spellId, size_t pathPoints) {
  return objectId - 0xF160000000000001ull == static_cast<uint64_t>(spellId - 1000) && pathPoints == 6;
}

std::atomic<int64_t> g_handled{0};
std::atomic<int64_t> g_wrong{0};

class Handler_BenchMove : public KavraHandler {
  TCP_COMMAND_ATTRIBUTE(kOp)
 protected:
  bool OnHandle(KavraClient*, const KavraResponse& response) override {
    auto rec = response.Parsing<BenchMove>();
    benchmark::DoNotOptimize(rec);
    if (!rec || !IsSample(rec->ObjectId, rec->SpellId, rec->Path.size())) ++g_wrong;
    ++g_handled;
    return true;
  }
};

struct BenchWorld {
  BenchWorld() {
    engine::Console::SetStandardErrorEnabled(false);
    dir = std::filesystem::temp_directory_path() / ("bench_net_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    engine::ApplicationSettings s;
    s.dataPath = (dir / "data").string();
    s.persistentDataPath = (dir / "persistent").string();
    eng = std::make_unique<engine::Engine>(s);
    GClientStartup::RegisterSubsystems();
    KavraEngine::HandlerSource = [] {
      KavraEngine::HandlerSet set;
      set.push_back(std::make_unique<Handler_BenchMove>());
      return set;
    };
  }
  ~BenchWorld() {
    GSingletoneMgr::Get()->Clear();
    eng.reset();
    KavraEngine::HandlerSource = nullptr;
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> eng;
};

// `batch` sample messages framed as the stand-in server sends them, back to back.
std::vector<uint8_t> ServerStream(int batch) {
  std::vector<uint8_t> stream;
  for (const auto& body : SampleBodies(batch)) {
    auto f = testsupport::StandInGameServer::Frame(0, static_cast<int16_t>(kOp), 0, body);
    stream.insert(stream.end(), f.begin(), f.end());
  }
  return stream;
}

void BM_EngineLoopback(benchmark::State& state) {
  const int batch = static_cast<int>(state.range(0));
  BenchWorld world;
  testsupport::StandInGameServer server;
  KavraEngine* e = KavraEngine::Get();
  e->Connect(server.address(), server.port(), "bench");
  world.eng->Step(1.0f / 60);
  if (!e->IsConnected() || !server.WaitForConnections(1)) {
    state.SkipWithError("no connection");
    return;
  }
  const std::vector<uint8_t> stream = ServerStream(batch);
  int64_t target = g_handled.load();
  const int64_t wrongBefore = g_wrong.load();
  for (auto _ : state) {
    target += batch;
    server.SendRaw(stream);
    while (g_handled.load() < target) {
      world.eng->Step(1.0f / 60);
      if (g_handled.load() < target) world.eng->mainThreadQueue()->WaitForWork(std::chrono::milliseconds(50));
    }
  }
  if (g_wrong.load() != wrongBefore) state.SkipWithError("a message was read wrong");
  state.SetItemsProcessed(state.iterations() * batch);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_EngineLoopback)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same check over a parsed body (the plain sides check their last one,
// and count the others).
bool IsSampleValue(const boost::json::value& v) {
  const boost::json::object* o = v.if_object();
  if (!o || !o->contains("ObjectId") || !o->contains("SpellId") || !o->contains("Path")) return false;
  const boost::json::array* path = o->at("Path").if_array();
  return path && IsSample(o->at("ObjectId").to_number<uint64_t>(), o->at("SpellId").to_number<int32_t>(), path->size());
}

// Receives exactly `n` bytes; false when the stream ends or fails first.
bool ReceiveAll(int fd, uint8_t* dst, size_t n) {
  while (n > 0) {
    ssize_t got = ::recv(fd, dst, n, 0);
    if (got <= 0) return false;
    dst += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

void BM_PlainSocketLoopback(benchmark::State& state) {
  const int batch = static_cast<int>(state.range(0));
  testsupport::StandInGameServer server;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(server.port()));
  ::inet_pton(AF_INET, server.address().c_str(), &addr.sin_addr);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      !server.WaitForConnections(1)) {
    if (fd >= 0) ::close(fd);
    state.SkipWithError("no connection");
    return;
  }
  const std::vector<uint8_t> stream = ServerStream(batch);
  std::string body;
  boost::json::value last;
  int64_t read = 0;
  for (auto _ : state) {
    server.SendRaw(stream);
    for (int k = 0; k < batch; ++k) {
      uint8_t head[PacketHeadSize];
      if (!ReceiveAll(fd, head, sizeof head)) {
        state.SkipWithError("stream ended");
        break;
      }
      body.resize(GetLE32(head) - PacketHeadSize);
      if (!ReceiveAll(fd, reinterpret_cast<uint8_t*>(body.data()), body.size())) {
        state.SkipWithError("stream ended");
        break;
      }
      last = boost::json::parse(body);
      benchmark::DoNotOptimize(last);
      read += last.is_object();
    }
  }
  ::close(fd);
  if (read != state.iterations() * batch || !IsSampleValue(last)) state.SkipWithError("a message was read wrong");
  state.SetItemsProcessed(state.iterations() * batch);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_PlainSocketLoopback)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

using testsupport::MemoryByteSource;

void BM_DecodeFrames(benchmark::State& state) {
  auto bodies = SampleBodies(1000);
  std::vector<uint8_t> stream;
  for (const auto& b : bodies)
    AppendKavraFrame(stream, SystemOperationCode::CustomOperation, 0, 1, static_cast<int16_t>(kOp), 0,
                     std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b.data()), b.size()));
  LinearBuffer buffer;
  KavraFrameReader reader;
  KavraFrame frame;
  int64_t read = 0;
  for (auto _ : state) {
    MemoryByteSource src{&stream};
    while (reader.ReadFrame(buffer, src, frame) == KavraFrameReader::Result::Frame) {
      KavraResponse response(static_cast<OperationCode>(frame.OpCode), std::move(frame.Body), frame.ReturnCode);
      auto rec = response.Parsing<BenchMove>();
      benchmark::DoNotOptimize(rec);
      read += rec && IsSample(rec->ObjectId, rec->SpellId, rec->Path.size());
    }
    buffer.Clear();
  }
  if (read != state.iterations() * static_cast<int64_t>(bodies.size())) state.SkipWithError("a message was read wrong");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bodies.size()));
}
BENCHMARK(BM_DecodeFrames);

void BM_BoostJsonParse(benchmark::State& state) {
  auto bodies = SampleBodies(1000);
  int64_t read = 0;
  boost::json::value last;
  for (auto _ : state) {
    for (const auto& b : bodies) {
      last = boost::json::parse(b);
      benchmark::DoNotOptimize(last);
      read += last.is_object();
    }
  }
  if (read != state.iterations() * static_cast<int64_t>(bodies.size()) || !IsSampleValue(last))
    state.SkipWithError("a message was read wrong");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bodies.size()));
}
BENCHMARK(BM_BoostJsonParse);

}  // namespace
