#pragma once
// The tag request of the description formatter: an object that answers the
// format part of a placeholder ("Item_HolyStone.Dmg01.Float1") with its text.

#include <string>

class IScriptTagRequest {
 public:
  virtual ~IScriptTagRequest() = default;
  virtual std::string RequestData(const std::string& tagText) = 0;
};
