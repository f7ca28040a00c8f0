#include "core/GUniqueKey.h"

#include <limits>

#include "core/GLog.h"

uint32_t GUniqueKey::NewID() {
  ++m_CurrentID;  // unsigned: wraps to 0 after the largest value
  if (m_CurrentID == std::numeric_limits<uint32_t>::max()) GLog::LogWarning("unique key overflow. uint.MaxValue");
  return m_CurrentID;
}
