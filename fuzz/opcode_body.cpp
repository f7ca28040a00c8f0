// Message bodies from a hostile server, read as the op-code table says: the
// first two bytes choose one record side of one row (every row's request, its
// second request and its reply, then the web login's replies), the rest is the
// body. A body that reads must write a text that reads again, and the second
// read must write the same text: the two reads hold the same record.

#include <string>
#include <type_traits>
#include <vector>

#include "net/KavraError.h"
#include "net/protocol/OpCodeBodies.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/AuthMessages.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "support/FuzzSupport.h"

namespace {

struct Side {
  void (*roundTrip)(std::string_view body);
  std::string (*defaultBody)();
};

template <class T>
void ReadWriteRead(std::string_view body) {
  T first{};
  if (protojson::Read(body, first) != protojson::ReadStatus::Record) return;
  const std::string written = protojson::Write(first);
  T second{};
  std::string error;
  if (protojson::Read(written, second, &error) != protojson::ReadStatus::Record)
    fuzzsupport::Fail(__FILE__, __LINE__, "a body written from a record read does not read: " + error, written);
  FUZZ_CHECK_EQ(protojson::Write(second), written, "a record read twice differs");
}

template <class T>
std::string DefaultBody() {
  return protojson::Write(T{});
}

template <class T>
void Add(std::vector<Side>& sides) {
  if constexpr (!std::is_same_v<T, NotSent> && !std::is_same_v<T, NoBody>)
    sides.push_back({&ReadWriteRead<T>, &DefaultBody<T>});
}

const std::vector<Side>& Sides() {
  static const std::vector<Side> sides = [] {
    std::vector<Side> s;
    size_t rows = 0;
#define FUZZ_ROW(code, flow, request, reply, read)             \
  Add<OpCodeBody<OperationCode::code>::Request>(s);            \
  Add<OpCodeBody<OperationCode::code>::RequestAlternative>(s); \
  Add<OpCodeBody<OperationCode::code>::Reply>(s);              \
  ++rows;
    G_OPCODE_BODIES(FUZZ_ROW)
#undef FUZZ_ROW
    FUZZ_CHECK(rows == OpCodeBodyRows().size(), "the op-code table and its list differ");
    // The web login's answers.
    Add<NDAuthResult>(s);
    Add<KavraError>(s);
    return s;
  }();
  return sides;
}

}  // namespace

// Seeds: the written default record of every side.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) {
    const auto& sides = Sides();
    for (size_t i = 0; i < sides.size(); ++i) {
      std::string seed{static_cast<char>(i >> 8), static_cast<char>(i & 0xff)};
      seed += sides[i].defaultBody();
      seeds.push_back(std::move(seed));
    }
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto& sides = Sides();
  const size_t which = (static_cast<size_t>(data[0]) << 8 | data[1]) % sides.size();
  sides[which].roundTrip(fuzzsupport::Text(data + 2, size - 2));
  return 0;
}
