/*
 * Stores a control's id, falling back to its object's name.
 */
#include "startup/GResourceID.h"

#include "engine/GameObject.h"

void GResourceID::SetResouceID(const std::string& value) {
  m_strResourceID = value.empty() && gameObject() ? gameObject()->GetName() : value;
}
