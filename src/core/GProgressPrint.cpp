/*
 * Maps a caller's local 0..1 progress onto the printer's slice, and cuts that slice into smaller
 * printers sharing the callback.
 */
#include "core/GProgressPrint.h"

#include <algorithm>

void GProgressPrint::Output(float factor) {
  if (!m_Func) return;
  const float clamped = std::clamp(factor, 0.0f, 1.0f);
  m_Func(this, m_Min + clamped * (m_Max - m_Min));
}

std::shared_ptr<GProgressPrint> GProgressPrint::Split(float start, float end, float splitMax) const {
  // Written as a negation so that NaN is refused too.
  if (!(splitMax > 0.0f)) return nullptr;
  // Over 0.5..1 with splitMax 5 a step is 0.1, so Split(1, 2, 5) covers 0.6..0.7.
  const float step = (m_Max - m_Min) / splitMax;
  return std::make_shared<GProgressPrint>(m_Func, m_Min + step * start, m_Min + step * end);
}
