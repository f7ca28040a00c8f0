#pragma once
// One frame of the game connection, both directions. Every multi-byte field is
// little-endian:
//
//   offset 0  int32   total length of the frame, header included (14..409600)
//          4  uint8   system operation: 0 message, 1 ping, 2 pong
//          5  uint8   flag (0; not interpreted on receipt)
//          6  int32   sequence number (not interpreted on receipt)
//         10  int16   op code
//         12  int16   return code, 0 meaning success
//         14  ...     body: UTF-8 JSON text of one message record, may be empty

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/StatusCode.h"

struct KavraFrame {
  SystemOperationCode SysOp = SystemOperationCode::CustomOperation;
  uint8_t Flag = 0;
  int32_t Sequence = 0;
  int16_t OpCode = 0;
  int16_t ReturnCode = 0;
  std::string Body;
};

// Appends the whole frame (header and body) to `out`.
void AppendKavraFrame(std::vector<uint8_t>& out, SystemOperationCode sysOp, uint8_t flag, int32_t sequence,
                      int16_t opCode, int16_t returnCode, std::span<const uint8_t> body);
std::vector<uint8_t> BuildKavraFrame(SystemOperationCode sysOp, uint8_t flag, int32_t sequence, int16_t opCode,
                                     int16_t returnCode, std::string_view body);

// A received body as text: every malformed UTF-8 sequence (a stray or missing
// continuation byte, an overlong form, a surrogate, a value beyond U+10FFFF)
// becomes one U+FFFD per maximal ill-formed subpart, as a UTF-8 decoder reads
// it. A well-formed body is left as it is.
void ReplaceMalformedUtf8(std::string& text);

// Rewrites the sequence number of a frame built by the functions above.
void SetKavraFrameSequence(std::span<uint8_t> frame, int32_t sequence);

// Little-endian field access used by the frame code.
inline void PutLE32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PutLE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline uint32_t GetLE32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t GetLE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
