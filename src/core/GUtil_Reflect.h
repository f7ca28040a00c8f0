#pragma once
// GUtil: copying an object's members by reflection.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/PropertyBagTypes.h"

// The message-body codec's type descriptions (core/codec/ProtoJson.h), which
// the record kinds used with CopyPropertys bring along.
namespace protojson {
class Type;
class RecordType;
template <class T>
struct TypeHolder;
}  // namespace protojson

namespace GUtil {

// A property bag of a record: each property (inherited ones included; plain
// fields are not properties) mapped to its value, leaving out the properties
// whose value is null. Scalars only: lists, maps and nested records have no
// bag form and are left out too. T is a record known to the JSON codec, or a
// model with its own field table (GetFieldTable()).
// The same over a record's type description and its address.
GPropertyBag CopyPropertys(const protojson::RecordType& type, const void* data);
// The same over the description of a record kind (a record type).
GPropertyBag CopyPropertysOfType(const protojson::Type& recordType, const void* data);

template <class T>
auto CopyPropertys(const T& data) {
  if constexpr (requires { data.GetFieldTable(); })
    return CopyPropertys(data.GetFieldTable(), &data);
  else
    return CopyPropertysOfType(protojson::TypeHolder<T>::Get(), &data);
}

// Sets every public member of T (inherited ones included) in `destination` to
// its value in `source`. T is described with Boost.Describe.
template <class T>
void CopyComponent(const T& source, T& destination) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
      [&](auto D) { destination.*D.pointer = source.*D.pointer; });
}

}  // namespace GUtil
