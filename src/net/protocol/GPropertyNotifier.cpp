#include "net/protocol/GPropertyNotifier.h"

#include "net/protocol/ProtoValue.h"

GPropertyNotifier::GPropertyNotifier(const protojson::RecordType& model)
    : m_Type(model), m_Handlers(model.members().size()) {}

bool GPropertyNotifier::Register(std::string_view name, Handler handler) {
  const protojson::Member* m = m_Type.FindProperty(name);
  if (!m || !handler) return false;
  Handler& slot = m_Handlers[static_cast<size_t>(m - m_Type.members().data())];
  if (slot) return false;
  slot = std::move(handler);
  return true;
}

bool GPropertyNotifier::HasHandler(std::string_view name) const {
  const protojson::Member* m = m_Type.FindProperty(name);
  return m && m_Handlers[static_cast<size_t>(m - m_Type.members().data())];
}

bool GPropertyNotifier::Notify(const protojson::RecordType& type, void* model, const GPropertyBag& bag,
                               std::string* error) {
  if (&type != &m_Type) {
    if (error) *error = "a " + type.name() + " model given to the handlers of " + m_Type.name();
    return false;
  }
  std::vector<protojson::StagedValue> staged;
  if (!protojson::StageBag(m_Type, bag, staged, error)) return false;
  char* base = static_cast<char*>(model);
  for (const auto& s : staged) {
    void* slot = base + s.member->offset;
    GBagValue oldValue = protojson::LoadValue(*s.member->type, slot);
    protojson::StoreValue(*s.member->type, slot, s.value);
    const Handler& h = m_Handlers[static_cast<size_t>(s.member - m_Type.members().data())];
    if (h) h(oldValue, protojson::LoadValue(*s.member->type, slot));
  }
  return true;
}
