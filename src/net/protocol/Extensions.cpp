#include "net/protocol/Extensions.h"

#include <vector>

#include "core/codec/ProtoValue.h"

std::string Extensions::ToString(ObjectTypeId, uint32_t id) {
  std::string n = std::to_string(id);
  return n + " (" + n + ")";
}

bool Extensions::CopyToObject(const GPropertyBag& bag, const protojson::RecordType& type, void* target,
                              std::string* error) {
  // Every entry is converted before any is stored, so that a bad value leaves
  // the model as it was.
  std::vector<protojson::StagedValue> staged;
  if (!protojson::StageBag(type, bag, staged, error)) return false;
  char* base = static_cast<char*>(target);
  for (const auto& s : staged) protojson::StoreValue(*s.member->type, base + s.member->offset, s.value);
  return true;
}
