/*
 * Splits a frame into header fields and body after ReadFrame has consumed the 4 length bytes, so
 * each offset here is the wire offset less 4.
 */
#include "net/KavraFrameReader.h"

void KavraFrameReader::TakeFrame(LinearBuffer& buffer, KavraFrame& out) {
  const uint8_t* p = buffer.Buffer() + buffer.StartIndex();
  m_SysOpcode = p[0];
  out.SysOp = static_cast<SystemOperationCode>(p[0]);
  out.Flag = p[1];
  out.Sequence = static_cast<int32_t>(GetLE32(p + 2));
  out.OpCode = static_cast<int16_t>(GetLE16(p + 6));
  out.ReturnCode = static_cast<int16_t>(GetLE16(p + 8));
  buffer.MoveReadPos(PacketHeadSize - 4);
  // A frame of length 20 has m_DataSize 16: 10 header bytes, then 6 of body.
  int bodySize = static_cast<int>(m_DataSize) - (PacketHeadSize - 4);
  out.Body.assign(reinterpret_cast<const char*>(buffer.Buffer() + buffer.StartIndex()), static_cast<size_t>(bodySize));
  ReplaceMalformedUtf8(out.Body);
  buffer.MoveReadPos(bodySize);
  m_DataSize = 0;
  m_SysOpcode = 0;
  buffer.MoveBufferPtr();
}
