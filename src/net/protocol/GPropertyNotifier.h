#pragma once
// The change handlers of a model's properties, by field name: a world object
// registers the fields it reacts to, and an update bag then stores each value
// and tells that field's handler the old and the new value. Values are given
// in their normalised form (integers and enumerations as int64_t or uint64_t,
// floats as double, an absent optional as null; see ProtoValue.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/GPropertyBag.h"
#include "net/protocol/ProtoJson.h"

class GPropertyNotifier {
 public:
  using Handler = std::function<void(const GBagValue& oldValue, const GBagValue& newValue)>;

  // Handlers for the properties of models of exactly this class.
  explicit GPropertyNotifier(const protojson::RecordType& model);

  // Registers a handler for the property `name`. false (nothing registered)
  // when the model has no property of that name or one is registered already:
  // the first handler of a name stays.
  bool Register(std::string_view name, Handler handler);
  bool HasHandler(std::string_view name) const;

  // Applies a bag: for each entry named exactly as a property, in the bag's
  // order, stores the value converted as Extensions::CopyToObject converts it,
  // then calls the handler of that name, if any. Names without a property are
  // skipped. A value that cannot be converted stores nothing and calls no
  // handler (false, with the reason); so does a model of another class.
  template <class M>
  bool NotifyChangeProperty(M& model, const GPropertyBag& bag, std::string* error = nullptr) {
    const protojson::RecordType* type;
    if constexpr (requires { model.GetFieldTable(); }) type = &model.GetFieldTable();
    else type = &protojson::RecordTypeOf<M>();
    return Notify(*type, &model, bag, error);
  }

 private:
  bool Notify(const protojson::RecordType& type, void* model, const GPropertyBag& bag, std::string* error);

  const protojson::RecordType& m_Type;
  std::vector<Handler> m_Handlers;  // by member index
};
