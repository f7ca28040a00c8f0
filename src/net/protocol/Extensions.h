#pragma once
// Helpers of the protocol library: positions from vectors, flag tests, the
// entry text inside an object id's text form, and applying a property bag to
// a model by property name.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Math.h"
#include "net/protocol/GPosition.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/ObjectGuid.h"
#include "core/codec/ProtoJson.h"

class Extensions {
 public:
  static GPosition ToGPosition(const engine::Vector3& v) { return GPosition(v.x, v.y, v.z, 0); }
  static GPosition ToGPosition(const engine::Vector3& v, float heading) { return GPosition(v.x, v.y, v.z, heading); }

  // True when the two flag sets share at least one bit.
  template <class E>
    requires std::is_enum_v<E>
  static bool HasAnyFlag(E flags, E flag) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(flags) & static_cast<U>(flag)) != 0;
  }

  // "1001 (1001)": the entry, a blank and the entry again in parentheses.
  static std::string ToString(ObjectTypeId type, uint32_t id);

  // Applies a property bag to a model: each entry whose name is exactly that of
  // a property of the model's class (inherited ones included; plain fields are
  // not looked at) is converted to the property's type and stored; other names
  // are skipped. An enumeration takes any integer; an optional takes the value
  // it wraps, or null to become absent; other types follow the general
  // conversions (numbers with a range check, fractions rounded to the nearest
  // integer with halves to even, numbers <-> booleans, anything to text, text
  // to numbers and dates). null leaves a number, flag, enumeration or date as
  // it is and empties a text. When a value cannot be converted the model is
  // left untouched and false is returned with the reason.
  template <class T>
  static bool CopyToObject(const GPropertyBag& bag, T& target, std::string* error = nullptr) {
    if constexpr (requires { target.GetFieldTable(); }) {
      return CopyToObject(bag, target.GetFieldTable(), &target, error);
    } else {
      return CopyToObject(bag, protojson::RecordTypeOf<T>(), &target, error);
    }
  }
  static bool CopyToObject(const GPropertyBag& bag, const protojson::RecordType& type, void* target,
                           std::string* error);
};
