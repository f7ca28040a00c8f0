/*
 * Writes property bags into model memory through a field table: a name finds a field, the value is
 * converted, stored at the field's offset, then reported to the observer and the handler. Handlers
 * are keyed by name alone, so within one notifier two model classes share the handler of an equal
 * name.
 */
#include "net/protocol/GPropertyNotifier.h"

#include "core/codec/ProtoValue.h"

bool GPropertyNotifier::HasProperty(const protojson::RecordType& model, std::string_view name) {
  return model.FindProperty(name) != nullptr;
}

bool GPropertyNotifier::Register(const protojson::RecordType& model, std::string_view name, Handler handler) {
  if (!handler || !HasProperty(model, name)) return false;
  return m_Handlers.try_emplace(std::string(name), std::move(handler)).second;
}

bool GPropertyNotifier::HasHandler(std::string_view name) const { return m_Handlers.find(name) != m_Handlers.end(); }

size_t GPropertyNotifier::Notify(const protojson::RecordType& type, void* model, const GPropertyBag& bag,
                                 Observer* observer) {
  size_t skipped = 0;
  // Offsets count from the start of an object of the class that `type` describes, so `model` must
  // point there.
  char* base = static_cast<char*>(model);
  for (const auto& [name, value] : bag) {
    const protojson::Member* m = type.FindProperty(name);
    if (!m) continue;
    GBagValue converted;
    bool keep = false;
    std::string why;
    if (!protojson::ConvertValue(*m->type, value, converted, keep, &why) || keep) {
      if (keep) why = "null for a " + m->type->name();
      ++skipped;
      if (observer) observer->OnSkipped(name, value, why);
      continue;
    }
    void* slot = base + m->offset;
    // Read before the store overwrites it; the handler needs both values.
    GBagValue oldValue = protojson::LoadValue(*m->type, slot);
    protojson::StoreValue(*m->type, slot, converted);
    if (observer) observer->OnWritten(name, oldValue, value);
    // Handlers are never removed and map nodes stay put, so one that registers
    // another name leaves this one intact.
    if (auto h = m_Handlers.find(name); h != m_Handlers.end()) h->second(oldValue, value);
  }
  return skipped;
}
