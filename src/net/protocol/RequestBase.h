#pragma once
// The base of the web-login requests. HHSD is meant to carry a digest of the
// request; the client never fills it, so it stays null and the web login,
// which leaves null members out, does not send it.

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

// Markers of the request digest: HashAttribute names the member that holds it,
// IgnoreHashAttribute the members left out of it (no member of the protocol).
struct HashAttribute {};
struct IgnoreHashAttribute {};

struct RequestBase {
  std::optional<std::string> HHSD;

  // The member marked with HashAttribute.
  static constexpr std::string_view kHashMember = "HHSD";
};
BOOST_DESCRIBE_STRUCT(RequestBase, (), (HHSD))
