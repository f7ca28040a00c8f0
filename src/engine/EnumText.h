#pragma once
// The name of an enumerator of an engine enumeration, for logs and messages:
// ENGINE_ENUM (EngineEnum.h) describes the enumeration, and the name is the
// enumerator's as its value list writes it. Heavier than EngineEnum.h (a walk
// over the description): include it in .cpp files.

#include <boost/describe/enum_to_string.hpp>

namespace engine {

// The enumerator's name; `unnamed` for a value the list does not name.
template <class E>
const char* EnumText(E value, const char* unnamed = "") noexcept {
  return boost::describe::enum_to_string(value, unnamed);
}

}  // namespace engine
