#pragma once
// The value of an enumerator by its name, matched letter for letter, for
// enumerations declared with G_ENUM_NAMES.

#include <optional>
#include <string_view>

#include "core/EnumNames.h"

template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view name) {
  for (const EnumNameEntry& e : EnumNameEntries(E{}))
    if (e.name == name) return static_cast<E>(e.value);
  return std::nullopt;
}
