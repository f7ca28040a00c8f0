#pragma once
// A failed web-login exchange: the service's failure record (the body of any
// status other than 200), or one the client makes for a transport failure.

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/codec/ProtoJson.h"

struct KavraError {
  int32_t ErrorCode = 0;
  std::string ErrorMsg;
};
BOOST_DESCRIBE_STRUCT(KavraError, (), (ErrorCode, ErrorMsg))
