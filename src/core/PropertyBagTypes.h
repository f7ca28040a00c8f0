#pragma once
// The names of the property-bag types of server data (field name -> value, in
// the JSON object's order; see core/codec/GPropertyBag.h for how the values
// are typed), over declared classes, so that a header can name them without
// the codec. The codec's GPropertyBag.h defines the classes and includes these.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include <boost/json/fwd.hpp>

class GDateTime;
template <class K, class V>
class GOrderedMap;

using GJsonNode = std::shared_ptr<const boost::json::value>;

using GBagValue = std::variant<std::monostate, int64_t, uint64_t, double, bool, std::string, GDateTime, GJsonNode>;

using GPropertyBag = GOrderedMap<std::string, GBagValue>;
