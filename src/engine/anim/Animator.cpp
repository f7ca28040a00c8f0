/*
 * Stores boolean parameter values by name, apart from the list of declared names. SetBool checks
 * the declaration before it writes, while GetBool reads the stored values alone and gives false
 * for a name that was never set.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Console.h"

namespace engine {

bool Animator::HasParameter(std::string_view name) const {
  return hasController() && std::find(boolParameters.begin(), boolParameters.end(), name) != boolParameters.end();
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!HasParameter(name)) {
    Console::Warning("Parameter '" + std::string(name) + "' does not exist.");
    return;
  }
  for (auto& [n, v] : m_values)
    if (n == name) {
      v = value;
      return;
    }
  m_values.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  for (const auto& [n, v] : m_values)
    if (n == name) return v;
  return false;
}

}  // namespace engine
