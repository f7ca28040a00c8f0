#pragma once
// The component of the object template "Table/Table": the master-data database
// as the raw bytes of a text asset, whose name names the written file.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Asset.h"

class DesignDataInfo : public engine::Component {
 public:
  std::shared_ptr<engine::TextAsset> DBCData;
  // Set by some templates; nothing reads it.
  std::string Password;
  BOOST_DESCRIBE_CLASS(DesignDataInfo, (), (DBCData, Password), (), ())
};
