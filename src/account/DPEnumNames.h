#pragma once
// Names of the account-SDK enumerations, for logs and alerts that show a value
// by name. Each enumeration header lists its values once, as an X-macro; the
// name tables are built from those lists.

#include <cstdint>
#include <span>
#include <string>

struct DPEnumName {
  int32_t value;
  const char* name;
};

// The first name listed for the value, or its decimal number.
std::string DPEnumToString(std::span<const DPEnumName> names, int32_t value);
