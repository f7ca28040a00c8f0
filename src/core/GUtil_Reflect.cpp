// GCC 12 reports the default-made values that the property bag's vector moves
// as possibly uninitialised (a known false positive of std::variant); the
// templates that expand here are covered from their includes on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "core/GUtil_Reflect.h"

#include "core/codec/GPropertyBag.h"
#include "core/codec/ProtoJson.h"
#include "core/codec/ProtoValue.h"

namespace GUtil {

GPropertyBag CopyPropertys(const protojson::RecordType& type, const void* data) {
  GPropertyBag bag;
  const char* base = static_cast<const char*>(data);
  for (const protojson::Member& m : type.members()) {
    if (m.plainField) continue;
    GBagValue v = protojson::LoadValue(*m.type, base + m.offset);
    if (!IsNull(v)) bag.insert_or_assign(std::string(m.name), std::move(v));
  }
  return bag;
}

GPropertyBag CopyPropertysOfType(const protojson::Type& recordType, const void* data) {
  return CopyPropertys(static_cast<const protojson::RecordType&>(recordType), data);
}

}  // namespace GUtil

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
