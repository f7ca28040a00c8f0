/*
 * Looks up a slot through a table in enumerator order: Third, with value 2, reads m_Third.
 */
#include "startup/GPrefabPathCollector.h"

std::string GPrefabPathCollector::GetPath(eOrder order) const {
  const std::optional<GPrefabMultiPath>* slots[] = {&m_First, &m_Second, &m_Third,   &m_Fourth,
                                                    &m_Fivth, &m_Sixth,  &m_Seventh, &m_Eighth};
  auto i = static_cast<int32_t>(order);
  if (i < 0 || i > 7 || !slots[i]->has_value()) return {};
  return (*slots[i])->Path();
}
