#pragma once
// A shared record that the client neither makes nor reads.

#include <cstdint>

#include <boost/describe/class.hpp>

struct GBCardInfo {
  int32_t CardId = 0;
};
BOOST_DESCRIBE_STRUCT(GBCardInfo, (), (CardId))
