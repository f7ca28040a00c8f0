#pragma once
// The scalar rules shared by the JSON codec and the property bags: integer
// stores with range checks, the text forms of numbers and dates, and reading
// and storing a member's value as a GBagValue.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/GPropertyBag.h"
#include "core/codec/ProtoJson.h"

namespace protojson {

bool IsIntegerKind(Kind k);
bool IsSignedKind(Kind k);

// Range-checked stores into an integer of kind `k` at `slot`: false (nothing
// stored) when the value does not fit. A double rounds to the nearest integer,
// halves to even, first.
bool StoreSigned(Kind k, void* slot, int64_t v);
bool StoreUnsigned(Kind k, void* slot, uint64_t v);
bool StoreRounded(Kind k, void* slot, double v);

// The wire text of a float: 7 significant digits when that reads back to the
// same value, else 9 (a double: 15, else 17), scientific from 1E-05 down and
// from the precision's power of ten up ("1E+20"), ".0" added when there is neither a
// decimal point nor an exponent. NaN and the infinities are written as the
// strings "NaN", "Infinity" and "-Infinity", quotes included.
void AppendFloat(std::string& out, float v);
void AppendDouble(std::string& out, double v);
// A double's plain text (15 significant digits, no ".0"): how a number reads
// when a text member takes it.
std::string DoubleText(double v);

// "\/Date(ms)\/", or "\/Date(ms+hhmm)\/" for a local value, quotes included.
void AppendDate(std::string& out, const GDateTime& t);
// A date string as JSON holds it after unescaping: "/Date(ms[+-hhmm])/" or
// ISO 8601; nullopt when it is neither.
std::optional<GDateTime> ParseDate(std::string_view text);

// The value of a scalar member in its normalised form: signed integers and
// enumerations as int64_t, unsigned ones as uint64_t, floats as double, an
// empty optional as null. Lists, maps and records have no such form (null).
GBagValue LoadValue(const Type& type, const void* slot);

// Converts a bag value to a member's type by the general conversion rules,
// giving the normalised form to store. false with `error` when it cannot be
// converted. `keep` is set when the value is null for a member that cannot be
// null (a number, flag, enumeration or date): the member is left as it is.
bool ConvertValue(const Type& type, const GBagValue& in, GBagValue& out, bool& keep, std::string* error);
// Stores a normalised value made by ConvertValue (or LoadValue) for that type.
void StoreValue(const Type& type, void* slot, const GBagValue& normalised);

// The text of a bag value for logs: null, digits, a double's plain text,
// true/false, a text as it is, a date in ISO form, a nested node as JSON.
std::string BagValueText(const GBagValue& value);

// A bag entry converted for the property it names.
struct StagedValue {
  const Member* member;
  GBagValue value;
};
// Converts every entry of a bag whose name is exactly that of a property of
// `type` (other names are skipped, and so are nulls that leave a member as it
// is), in the bag's order. false with `error` at the first value that cannot
// be converted; nothing is stored either way.
bool StageBag(const RecordType& type, const GPropertyBag& bag, std::vector<StagedValue>& out, std::string* error);

}  // namespace protojson
