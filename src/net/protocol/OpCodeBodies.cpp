/*
 * Turns the op code list into a table that can be searched at run time. MakeRow() copies the
 * compile-time traits of one code into a row, and Rows() builds the array on first use. The array
 * is static, so spans and row pointers handed out stay valid until the program ends.
 */
#include "net/protocol/OpCodeBodies.h"

#include <algorithm>
#include <array>

#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace {

template <class T>
constexpr OpCodeBodyRow::Form FormOf() {
  if constexpr (std::is_same_v<T, NotSent>) return OpCodeBodyRow::Form::NotSent;
  else if constexpr (std::is_same_v<T, NoBody>) return OpCodeBodyRow::Form::NoBody;
  else return OpCodeBodyRow::Form::Record;
}

template <class T>
const protojson::RecordType* RecordOf() {
  // The discarded branch is not instantiated, so the tags need no record table.
  if constexpr (FormOf<T>() == OpCodeBodyRow::Form::Record) return &protojson::RecordTypeOf<T>();
  else return nullptr;
}

template <OperationCode C>
OpCodeBodyRow MakeRow() {
  using B = OpCodeBody<C>;
  return OpCodeBodyRow{C,
                       B::Flow,
                       FormOf<typename B::Request>(),
                       RecordOf<typename B::Request>(),
                       RecordOf<typename B::RequestAlternative>(),
                       FormOf<typename B::Reply>(),
                       RecordOf<typename B::Reply>(),
                       B::ReplyRead};
}

#define G_OPCODE_ROW(code, flow, request, reply, read) MakeRow<OperationCode::code>(),
#define G_OPCODE_COUNT(code, flow, request, reply, read) +1
// Expands to 0 +1 +1 and so on, one per row, so the array size follows the list.
constexpr size_t kRowCount = 0 G_OPCODE_BODIES(G_OPCODE_COUNT);

const std::array<OpCodeBodyRow, kRowCount>& Rows() {
  static const std::array<OpCodeBodyRow, kRowCount> rows{G_OPCODE_BODIES(G_OPCODE_ROW)};
  return rows;
}
#undef G_OPCODE_ROW
#undef G_OPCODE_COUNT

}  // namespace

std::span<const OpCodeBodyRow> OpCodeBodyRows() { return Rows(); }

const OpCodeBodyRow* FindOpCodeBody(OperationCode code) {
  const auto& rows = Rows();
  // Binary search needs the list ascending by code; a row out of place could be missed.
  // lower_bound may stop at a larger code, hence the equality test.
  auto it = std::lower_bound(rows.begin(), rows.end(), code,
                             [](const OpCodeBodyRow& r, OperationCode c) { return r.Code < c; });
  return it != rows.end() && it->Code == code ? &*it : nullptr;
}
