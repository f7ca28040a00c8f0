#pragma once
// Reads one frame at a time from a byte source into the connection's
// LinearBuffer. The reader never asks the source for more than the current frame
// still lacks (first the 4 length bytes, then the rest of the frame), so it
// never holds the bytes of two frames and never searches for a boundary.
//
// The source is any callable `int(uint8_t* dst, int count)` returning the bytes
// received (1..count), 0 when the peer closed the stream, or a negative errno.
// The read thread passes the socket's receive; tests pass scripted chunks.

#include <cstdint>
#include <string>

#include "net/KavraFrame.h"
#include "net/LinearBuffer.h"

class KavraFrameReader {
 public:
  enum class Result {
    Frame,         // `out` holds one whole frame
    Closed,        // the source returned no bytes
    ReceiveError,  // the source failed; Error() holds the errno
    Overflow,      // the frame is longer than the buffer can take; its body was not read
    Malformed,     // the frame's length is below the header size
  };

  template <class Receive>
  Result ReadFrame(LinearBuffer& buffer, Receive&& receive, KavraFrame& out) {
    // The 4 length bytes.
    if (Result r = Fill(buffer, receive, 4); r != Result::Frame) return r;
    int64_t length = static_cast<int32_t>(GetLE32(buffer.Buffer() + buffer.StartIndex()));
    buffer.MoveReadPos(4);
    m_Length = length;
    m_DataSize = length - 4;
    m_FreeSize = buffer.GetFreeSize();
    if (m_DataSize > m_FreeSize) {
      buffer.MoveBufferPtr();
      return Result::Overflow;
    }
    if (length < PacketHeadSize) return Result::Malformed;
    // The rest of the frame.
    if (Result r = Fill(buffer, receive, static_cast<int>(m_DataSize)); r != Result::Frame) return r;
    TakeFrame(buffer, out);
    return Result::Frame;
  }

  // Details of the last result.
  int Error() const { return m_Error; }
  int64_t Length() const { return m_Length; }
  int64_t DataSize() const { return m_DataSize; }
  int FreeSize() const { return m_FreeSize; }
  // The frame in progress: its length minus the 4 length bytes, 0 between frames.
  int64_t m_DataSize = 0;
  uint8_t m_SysOpcode = 0;

 private:
  template <class Receive>
  Result Fill(LinearBuffer& buffer, Receive& receive, int want) {
    while (buffer.GetUseSize() < want) {
      int n = receive(buffer.Buffer() + buffer.Offset(), want - buffer.GetUseSize());
      if (n == 0) return Result::Closed;
      if (n < 0) {
        m_Error = -n;
        return Result::ReceiveError;
      }
      if (!buffer.MoveWritePos(n)) {  // a source that returns more than asked
        m_Error = 0;
        return Result::Malformed;
      }
    }
    return Result::Frame;
  }
  void TakeFrame(LinearBuffer& buffer, KavraFrame& out);

  int m_Error = 0;
  int64_t m_Length = 0;
  int m_FreeSize = 0;
};
