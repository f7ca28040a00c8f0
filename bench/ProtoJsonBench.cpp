// The message-body codec against plain Boost.JSON on the same texts: a unit
// update carrying a property bag, a chat line, and a list of 100 items.
//
//   *_CodecRead / _CodecWrite / _CodecRoundTrip   the body codec alone
//   *_ReceivePath   what the client does with one received frame: the frame
//                   reader over framed bytes in memory (header, body copy, the
//                   UTF-8 check), the handler table, and the handler reading
//                   the body into its record
//   *_BoostParse / _BoostSerialize / _BoostRoundTrip   plain Boost.JSON on the
//                   same body bytes, the yardstick of each

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <memory>
#include <vector>

#include "main/BenchRatios.h"
#include "net/KavraFrameReader.h"
#include "net/KavraHandlerList.h"
#include "net/protocol/GItemData.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/ObjectGuid.h"
#include "core/codec/ProtoJson.h"
#include "core/codec/ProtoJsonImpl.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "support/MemoryByteSource.h"

namespace {

// Each message body is written once by the codec, kept in a function-local static, and handed as
// the same text to codec, receive path and Boost.JSON cases, so their times compare like with
// like. The timing loops are templates over the record type, and thin BM_ functions bind a type
// and a text to them. Results outlive the loop and are checked after it, outside the timed part; a
// mismatch reports the case as an error instead of a time. The ratios at the end hold the receive
// path against the plain parse.
struct BenchItemList {
  int32_t Count = 0;
  std::vector<GItemData> Items;
};
// The empty parentheses mean no base classes. Boost.Describe knows just the members named here, so
// a field added to the struct has to be added to this list too.
BOOST_DESCRIBE_STRUCT(BenchItemList, (), (Count, Items))

}  // namespace

// The unnamed namespace is closed around this line so that the macro expands at global scope.
PROTO_JSON_RECORD(BenchItemList)

namespace {

std::string UnitUpdateText() {
  NDUpdateObject u;
  // The subscript creates the entry, and bag refers into u, so the inserts below fill the message
  // itself.
  GPropertyBag& bag = u.Objects[ObjectGuid::GetMonsterId(7, 1001).Full];
  // The value types are spelled out because the bag holds mixed kinds: unsigned and signed 64-bit
  // integers, doubles and a string. The fractions used are exact in binary, so they survive
  // writing and reading unchanged.
  bag.insert_or_assign("ObjectId", uint64_t{ObjectGuid::GetMonsterId(7, 1001).Full});
  bag.insert_or_assign("X", 102.25);
  bag.insert_or_assign("Y", 0.5);
  bag.insert_or_assign("Z", -37.125);
  bag.insert_or_assign("Head", 270.0);
  bag.insert_or_assign("Level", int64_t{12});
  bag.insert_or_assign("Hp", int64_t{1520});
  bag.insert_or_assign("HpMax", int64_t{2000});
  bag.insert_or_assign("Mp", int64_t{3});
  bag.insert_or_assign("MpMax", int64_t{10});
  bag.insert_or_assign("RunSpeed", 5.5);
  bag.insert_or_assign("Flags", int64_t{2049});
  bag.insert_or_assign("Faction", int64_t{2});
  bag.insert_or_assign("Name", std::string("고블린 전사"));
  return protojson::Write(u);
}

std::string ItemListText() {
  BenchItemList l;
  // Set by hand, so it must change together with the loop's bound.
  l.Count = 100;
  for (int i = 0; i < 100; ++i) {
    GItemData item;
    item.ObjectId = ObjectGuid(static_cast<uint32_t>(i + 1), 5000 + i, HighId::Item).Full;
    item.TableId = 5000 + i;
    item.Level = i % 10;
    item.StackCount = 1 + i % 3;
    // Odd items are worn and even ones are not. Item 7, for example, has both flags, Level 7, a
    // stack of 1 + 7 % 3 = 2, a filled socket of 0 and no expiry.
    item.Flags = i % 2 ? ItemFlags::Equipped | ItemFlags::Equip1 : ItemFlags::None;
    item.Slot = i;
    item.Socket01 = i % 4 ? 0 : 3001;
    // Every fifth item, 20 of the 100, gets an expiry, one second later per index: item 5 gets
    // 1420070405000. The others keep the default, so the list mixes both forms.
    if (i % 5 == 0) item.ExpireTime = GDateTime::FromUnixMs(1420070400000 + i * 1000);
    l.Items.push_back(item);
  }
  return protojson::Write(l);
}

// Each case checks its last result: the codec's record writes back the very
// text it was read from (the bodies are the codec's own compact writing), and
// Boost.JSON's value is the value of the text.

template <class T>
void CodecRead(benchmark::State& state, const std::string& text) {
  T r;
  protojson::ReadStatus s = protojson::ReadStatus::Error;
  for (auto _ : state) {
    // Starts each read from an empty record, so nothing of the previous round is left in it. The
    // reset is part of the measured time.
    r = T{};
    s = protojson::Read(text, r);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(r);
  }
  // The status is tested first, so a record that failed to read is not written back.
  if (s != protojson::ReadStatus::Record || protojson::Write(r) != text) state.SkipWithError("the record read is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <class T>
void CodecWrite(benchmark::State& state, const std::string& text) {
  T r;
  // Read once, before timing. The status is not looked at here because a failed read would show as
  // a wrong text in the check below.
  protojson::Read(text, r);
  std::string out;
  for (auto _ : state) {
    out = protojson::Write(r);
    benchmark::DoNotOptimize(out);
  }
  if (out != text) state.SkipWithError("the text written is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <class T>
void CodecRoundTrip(benchmark::State& state, const std::string& text) {
  std::string out;
  for (auto _ : state) {
    // The record lives inside the loop, so making and destroying it counts in the round trip; only
    // the text is kept for the check.
    T r;
    protojson::Read(text, r);
    out = protojson::Write(r);
    benchmark::DoNotOptimize(out);
  }
  if (out != text) state.SkipWithError("the round trip changed the text");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BoostParse(benchmark::State& state, const std::string& text) {
  boost::json::value v;
  for (auto _ : state) {
    v = boost::json::parse(text);
    benchmark::DoNotOptimize(v);
  }
  // Compares values, not texts, since Boost.JSON writes doubles in its own form (102.25 as
  // 1.0225E2) and the codec's text need not come back byte for byte.
  if (!v.is_object() || boost::json::parse(boost::json::serialize(v)) != v) state.SkipWithError("the value parsed is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BoostSerialize(benchmark::State& state, const std::string& text) {
  boost::json::value v = boost::json::parse(text);
  std::string out;
  for (auto _ : state) {
    out = boost::json::serialize(v);
    benchmark::DoNotOptimize(out);
  }
  if (boost::json::parse(out) != v) state.SkipWithError("the text serialised is wrong");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BoostRoundTrip(benchmark::State& state, const std::string& text) {
  std::string out;
  for (auto _ : state) {
    out = boost::json::serialize(boost::json::parse(text));
    benchmark::DoNotOptimize(out);
  }
  if (boost::json::parse(out) != boost::json::parse(text)) state.SkipWithError("the round trip changed the value");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Built on the first call, which happens while a benchmark's arguments are evaluated and so before
// its timed loop. The reference stays valid to the program's end.
const std::string& Unit() {
  static const std::string t = UnitUpdateText();
  return t;
}
const std::string& Items() {
  static const std::string t = ItemListText();
  return t;
}

std::string ChatText() {
  NDChatReponse c;
  c.ChatType = 1;
  // Korean text takes several bytes a character, so the body is longer in bytes than in characters
  // and gives the UTF-8 check multi-byte sequences to go through.
  c.Message = "오늘 저녁 9시에 길드 던전 같이 가실 분? 파티 구해요!";
  c.Chatter = "푸른바람의검사";
  c.ChattterId = ObjectGuid(40123, 0, HighId::Player).Full;
  return protojson::Write(c);
}

const std::string& Chat() {
  static const std::string t = ChatText();
  return t;
}

// The handlers of the receive path: each reads its record, as the game's do.
template <class Record, OperationCode Op>
class ReadingHandler : public KavraHandler {
  // The code is a template parameter, so one class serves every record, each instantiation under
  // its own operation code.
  TCP_COMMAND_ATTRIBUTE(Op)
 protected:
  bool OnHandle(KavraClient*, const KavraResponse& response) override {
    auto rec = response.Parsing<Record>();
    benchmark::DoNotOptimize(rec);
    // A body that does not read leaves rec empty, and the handler reports false.
    return rec.has_value();
  }
};

// The bench's list record borrows this code. Registration and benchmark both use the constant, and
// it must differ from the other two codes in the table.
constexpr OperationCode kItemListOp = OperationCode::PLAYER_LIST;

const KavraHandlerList& Handlers() {
  static const KavraHandlerList list = [] {
    // Filled by push_back because unique_ptrs cannot be copied out of an initializer list.
    std::vector<std::unique_ptr<KavraHandler>> set;
    set.push_back(std::make_unique<ReadingHandler<NDUpdateObject, OperationCode::UPDATE_OBJECT>>());
    set.push_back(std::make_unique<ReadingHandler<NDChatReponse, OperationCode::CHAT_MESSAGE>>());
    set.push_back(std::make_unique<ReadingHandler<BenchItemList, kItemListOp>>());
    return KavraHandlerList(std::move(set));
  }();
  return list;
}

using testsupport::MemoryByteSource;

void ReceivePath(benchmark::State& state, OperationCode op, const std::string& body) {
  // Framed once, outside the timing; the source in the loop points at these bytes, so they must
  // outlive it.
  const std::vector<uint8_t> frameBytes =
      BuildKavraFrame(SystemOperationCode::CustomOperation, 0, 1, static_cast<int16_t>(op), 0, body);
  const KavraHandlerList& handlers = Handlers();
  // Buffer and reader are kept across rounds, so whatever state one frame leaves in them meets the
  // next.
  LinearBuffer buffer;
  KavraFrameReader reader;
  benchmark::IterationCount handled = 0;
  for (auto _ : state) {
    // A new source each round, so every read starts at the frame's first byte.
    MemoryByteSource src{&frameBytes};
    KavraFrame frame;
    if (reader.ReadFrame(buffer, src, frame) != KavraFrameReader::Result::Frame) {
      state.SkipWithError("frame not read");
      break;
    }
    // The body is moved, not copied, which is fine because frame is made anew each round.
    KavraResponse response(static_cast<OperationCode>(frame.OpCode), std::move(frame.Body), frame.ReturnCode);
    // No client is needed: ReadingHandler ignores that argument.
    const bool ok = handlers.HandleMessage(nullptr, response);
    benchmark::DoNotOptimize(ok);
    handled += ok;
  }
  // Every frame reached its handler, which read its record.
  if (handled != state.iterations()) state.SkipWithError("a frame was not handled");
  // Counts the body without its header, so the throughput compares directly with BoostParse on the
  // same text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// The benchmark library registers functions taking just the state, so each wrapper fixes the
// record type and text. For the codec cases the two must belong together.
void BM_UnitUpdate_CodecRead(benchmark::State& s) { CodecRead<NDUpdateObject>(s, Unit()); }
void BM_UnitUpdate_BoostParse(benchmark::State& s) { BoostParse(s, Unit()); }
void BM_UnitUpdate_CodecWrite(benchmark::State& s) { CodecWrite<NDUpdateObject>(s, Unit()); }
void BM_UnitUpdate_BoostSerialize(benchmark::State& s) { BoostSerialize(s, Unit()); }
void BM_UnitUpdate_CodecRoundTrip(benchmark::State& s) { CodecRoundTrip<NDUpdateObject>(s, Unit()); }
void BM_UnitUpdate_BoostRoundTrip(benchmark::State& s) { BoostRoundTrip(s, Unit()); }
void BM_UnitUpdate_ReceivePath(benchmark::State& s) { ReceivePath(s, OperationCode::UPDATE_OBJECT, Unit()); }
void BM_Chat_CodecRead(benchmark::State& s) { CodecRead<NDChatReponse>(s, Chat()); }
void BM_Chat_ReceivePath(benchmark::State& s) { ReceivePath(s, OperationCode::CHAT_MESSAGE, Chat()); }
void BM_Chat_BoostParse(benchmark::State& s) { BoostParse(s, Chat()); }
void BM_ItemList_ReceivePath(benchmark::State& s) { ReceivePath(s, kItemListOp, Items()); }
void BM_ItemList_CodecRead(benchmark::State& s) { CodecRead<BenchItemList>(s, Items()); }
void BM_ItemList_BoostParse(benchmark::State& s) { BoostParse(s, Items()); }
void BM_ItemList_CodecWrite(benchmark::State& s) { CodecWrite<BenchItemList>(s, Items()); }
void BM_ItemList_BoostSerialize(benchmark::State& s) { BoostSerialize(s, Items()); }
void BM_ItemList_CodecRoundTrip(benchmark::State& s) { CodecRoundTrip<BenchItemList>(s, Items()); }
void BM_ItemList_BoostRoundTrip(benchmark::State& s) { BoostRoundTrip(s, Items()); }

}  // namespace

// The function's name becomes the benchmark's name, and the ratio lines below refer to it as a
// string, so a rename has to be made in both places.
BENCHMARK(BM_UnitUpdate_CodecRead);
BENCHMARK(BM_UnitUpdate_BoostParse);
BENCHMARK(BM_UnitUpdate_CodecWrite);
BENCHMARK(BM_UnitUpdate_BoostSerialize);
BENCHMARK(BM_UnitUpdate_CodecRoundTrip);
BENCHMARK(BM_UnitUpdate_BoostRoundTrip);
BENCHMARK(BM_UnitUpdate_ReceivePath);
BENCHMARK(BM_Chat_CodecRead);
BENCHMARK(BM_Chat_ReceivePath);
BENCHMARK(BM_Chat_BoostParse);
BENCHMARK(BM_ItemList_ReceivePath);
BENCHMARK(BM_ItemList_CodecRead);
BENCHMARK(BM_ItemList_BoostParse);
BENCHMARK(BM_ItemList_CodecWrite);
BENCHMARK(BM_ItemList_BoostSerialize);
BENCHMARK(BM_ItemList_CodecRoundTrip);
BENCHMARK(BM_ItemList_BoostRoundTrip);
// A received frame costs at most 1.2 times a plain parse of its body; a unit
// update's body is short, so the frame's read and dispatch weigh more in it
// (about 1.13 on an idle machine, 1.2 under a loaded one): 1.3.
BENCH_RATIO("BM_UnitUpdate_ReceivePath", "BM_UnitUpdate_BoostParse", 1.3);
// If the chat's plain parse takes 500 ns, its receive path may take up to 600 ns.
BENCH_RATIO("BM_Chat_ReceivePath", "BM_Chat_BoostParse", 1.2);
BENCH_RATIO("BM_ItemList_ReceivePath", "BM_ItemList_BoostParse", 1.2);
