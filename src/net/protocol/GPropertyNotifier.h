#pragma once
// The change handlers of a world object's model, by property name, and the
// application of the server's property bags to the model.
//
// A handler is registered under a property name of the model class the caller
// names; the first registration of a name stays. A bag is applied entry by
// entry in its order: an entry whose name is exactly that of a property of the
// model's own class (inherited ones included) is converted as
// Extensions::CopyToObject converts it and stored, the observer hears of the
// write, then the handler of that name gets the old value (normalised, see
// ProtoValue.h) and the bag's value as it came. Names without a property are
// skipped silently. A value that cannot be converted (text that is no number,
// a number out of range, a null for a number, flag, enumeration or date) is
// skipped: nothing stored, no handler, the observer hears why, and the rest of
// the bag still applies.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/codec/GPropertyBag.h"
#include "core/codec/ProtoJson.h"

class GPropertyNotifier {
 public:
  using Handler = std::function<void(const GBagValue& oldValue, const GBagValue& newValue)>;

  // Told about each entry of a bag that names a property (for the caller's log).
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void OnWritten(std::string_view /*property*/, const GBagValue& /*oldValue*/, const GBagValue& /*bagValue*/) {}
    virtual void OnSkipped(std::string_view /*property*/, const GBagValue& /*bagValue*/, const std::string& /*reason*/) {}
  };

  // Registers a handler for the property `name` of the model class `model`.
  // false (nothing registered) when that class has no such property, when the
  // handler is empty, or when the name has a handler already.
  bool Register(const protojson::RecordType& model, std::string_view name, Handler handler);
  template <class M>
  bool Register(std::string_view name, Handler handler) {
    return Register(protojson::RecordTypeOf<M>(), name, std::move(handler));
  }
  // Whether `name` is a property of the class (the test of a registration).
  static bool HasProperty(const protojson::RecordType& model, std::string_view name);
  bool HasHandler(std::string_view name) const;
  size_t HandlerCount() const { return m_Handlers.size(); }

  // Applies a bag to a model of any class; answers how many entries were
  // skipped because their value could not be converted.
  template <class M>
  size_t NotifyChangeProperty(M& model, const GPropertyBag& bag, Observer* observer = nullptr) {
    const protojson::RecordType* type;
    if constexpr (requires { model.GetFieldTable(); }) type = &model.GetFieldTable();
    else type = &protojson::RecordTypeOf<M>();
    return Notify(*type, &model, bag, observer);
  }
  size_t Notify(const protojson::RecordType& type, void* model, const GPropertyBag& bag, Observer* observer);

 private:
  std::map<std::string, Handler, std::less<>> m_Handlers;
};
