#include "net/protocol/Extensions.h"

#include <vector>

#include "net/protocol/ProtoValue.h"

std::string Extensions::ToString(ObjectTypeId, uint32_t id) {
  std::string n = std::to_string(id);
  return n + " (" + n + ")";
}

bool Extensions::CopyToObject(const GPropertyBag& bag, const protojson::RecordType& type, void* target,
                              std::string* error) {
  struct Staged {
    const protojson::Member* member;
    GBagValue value;
  };
  // Every entry is converted before any is stored, so that a bad value leaves
  // the model as it was.
  std::vector<Staged> staged;
  staged.reserve(bag.size());
  for (const auto& [name, value] : bag) {
    const protojson::Member* m = type.FindProperty(name);
    if (!m) continue;
    Staged s{m, {}};
    bool keep = false;
    std::string why;
    if (!protojson::ConvertValue(*m->type, value, s.value, keep, &why)) {
      if (error) *error = type.name() + "." + name + ": " + why;
      return false;
    }
    if (!keep) staged.push_back(std::move(s));
  }
  char* base = static_cast<char*>(target);
  for (const Staged& s : staged) protojson::StoreValue(*s.member->type, base + s.member->offset, s.value);
  return true;
}
