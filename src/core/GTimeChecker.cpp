/*
 * Logs the whole milliseconds since construction; the start is kept, so a later call reports a
 * longer total.
 */
#include "core/GTimeChecker.h"

#include <cstdint>

#include "core/GLog.h"

void GTimeChecker::Finish() {
  const auto elapsed = std::chrono::steady_clock::now() - m_start;
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  GLog::LogTask("GTimeChecker {0} - {1}ms", m_name, ms);
}
