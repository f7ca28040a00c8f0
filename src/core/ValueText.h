#pragma once
// The text of a value for messages, for keys of any type: numbers, texts and
// flags as the composite format writes them, enumerations by the name of a
// `ToString(E)` found by argument-dependent lookup (see EnumNames.h) or else as
// their number, values with a ToString by it, engine objects by their name, and
// anything else by its type name.

#include <string>
#include <type_traits>

#include "core/GFormat.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace valuetext_detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {};

template <class P>
std::string PointerText(const P* p) {
  if (!p) return "";
  if constexpr (std::is_base_of_v<engine::Object, P>)
    return p->GetName();
  else
    return std::string(engine::TypeName<P>());
}
}  // namespace valuetext_detail

template <class T>
std::string ValueText(const T& v) {
  if constexpr (std::is_null_pointer_v<T>) {
    return "";
  } else if constexpr (std::is_pointer_v<T>) {
    // Pointers would otherwise print as flags.
    return valuetext_detail::PointerText(v);
  } else if constexpr (valuetext_detail::IsRef<T>::value) {
    return valuetext_detail::PointerText(v.Get());
  } else if constexpr (std::is_constructible_v<GFormatArg, const T&>) {
    return GFormat::Format("{0}", v);
  } else {
    return std::string(engine::TypeName<T>());
  }
}
