#include "net/KavraFrame.h"

void AppendKavraFrame(std::vector<uint8_t>& out, SystemOperationCode sysOp, uint8_t flag, int32_t sequence,
                      int16_t opCode, int16_t returnCode, std::span<const uint8_t> body) {
  size_t start = out.size();
  out.resize(start + PacketHeadSize + body.size());
  uint8_t* p = out.data() + start;
  PutLE32(p, static_cast<uint32_t>(PacketHeadSize + body.size()));
  p[4] = static_cast<uint8_t>(sysOp);
  p[5] = flag;
  PutLE32(p + 6, static_cast<uint32_t>(sequence));
  PutLE16(p + 10, static_cast<uint16_t>(opCode));
  PutLE16(p + 12, static_cast<uint16_t>(returnCode));
  if (!body.empty()) std::copy(body.begin(), body.end(), p + PacketHeadSize);
}

std::vector<uint8_t> BuildKavraFrame(SystemOperationCode sysOp, uint8_t flag, int32_t sequence, int16_t opCode,
                                     int16_t returnCode, std::string_view body) {
  std::vector<uint8_t> out;
  AppendKavraFrame(out, sysOp, flag, sequence, opCode, returnCode,
                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  return out;
}

void SetKavraFrameSequence(std::span<uint8_t> frame, int32_t sequence) {
  if (frame.size() >= static_cast<size_t>(PacketHeadSize)) PutLE32(frame.data() + 6, static_cast<uint32_t>(sequence));
}
