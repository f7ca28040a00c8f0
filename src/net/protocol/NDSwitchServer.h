#pragma once
// Body of SWITCH_SERVER: the first message on a new server node's connection,
// sent by the network engine itself after SWITCH_SERVER_READY.

#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/ProtoJson.h"

struct NDSwitchServer {
  std::string AuthCode;  // the AuthCode of the preceding SWITCH_SERVER_READY
};
BOOST_DESCRIBE_STRUCT(NDSwitchServer, (), (AuthCode))
