/*
 * Moves two positions over one array, refusing any move past its limit.
 */
#include "net/LinearBuffer.h"

#include <cstring>

LinearBuffer::LinearBuffer() : m_Buffer(new uint8_t[MAX_BUFFER]) {}

bool LinearBuffer::MoveWritePos(int n) {
  if (n < 0 || n > MAX_BUFFER - m_WritePos) return false;
  m_WritePos += n;
  return true;
}

bool LinearBuffer::MoveReadPos(int n) {
  if (n < 0 || n > m_WritePos - m_ReadPos) return false;
  m_ReadPos += n;
  return true;
}

void LinearBuffer::MoveBufferPtr() {
  if (m_ReadPos < 1) return;
  int used = m_WritePos - m_ReadPos;
  // Positions 10 and 100 become 0 and 90; the ranges can overlap, hence memmove.
  if (used > 0) std::memmove(m_Buffer.get(), m_Buffer.get() + m_ReadPos, static_cast<size_t>(used));
  m_WritePos = used;
  m_ReadPos = 0;
}
