#pragma once
// A property bag: field name -> value, in the order the JSON object gave them.
// The values are typed as the JSON reader makes them: an integer in the signed
// 64-bit range is int64_t, a larger one uint64_t; a number with a fraction or an
// exponent is double; a string in a date form is a GDateTime, any other string
// text; true/false bool; null std::monostate; a nested object or array a
// generic JSON node (shared and read-only; include <boost/json.hpp> to look
// into it).

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include <boost/json/fwd.hpp>

#include "core/codec/GDateTime.h"
#include "core/PropertyBagTypes.h"
#include "core/codec/GOrderedMap.h"


inline bool IsNull(const GBagValue& v) { return std::holds_alternative<std::monostate>(v); }
