#pragma once
// The fixed receive buffer of a connection's read thread: one array of
// MAX_BUFFER bytes, allocated once with the client and kept for its whole life.
// Bytes arrive at the write position and are consumed from the read position;
// 0 <= read position <= write position <= MAX_BUFFER always holds. Used by one
// thread at a time (the read thread of the current connection).

#include <cstdint>
#include <memory>

class LinearBuffer {
 public:
  static constexpr int MAX_BUFFER = 409600;

  LinearBuffer();

  uint8_t* Buffer() { return m_Buffer.get(); }
  const uint8_t* Buffer() const { return m_Buffer.get(); }
  int Offset() const { return m_WritePos; }
  int StartIndex() const { return m_ReadPos; }

  int GetFreeSize() const { return MAX_BUFFER - m_WritePos; }
  int GetUseSize() const { return m_WritePos - m_ReadPos; }

  // Advance a position; false (nothing changed) when the move would break the
  // invariant or n is negative.
  bool MoveWritePos(int n);
  bool MoveReadPos(int n);
  // Moves the unconsumed bytes to the start of the array.
  void MoveBufferPtr();
  void Clear() { m_ReadPos = m_WritePos = 0; }

 private:
  std::unique_ptr<uint8_t[]> m_Buffer;
  int m_ReadPos = 0;
  int m_WritePos = 0;
};
