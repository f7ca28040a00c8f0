#pragma once
// What the customer-service, help-centre and plate screens are told about the
// player: the game's own pairs in the order they were added, and optional
// question infos.

#include <optional>
#include <string>
#include <vector>

#include "account/DPDictionary.h"

class DPCSInfo : public DPDictionary {
 public:
  std::optional<std::vector<std::string>> questionInfos;

  // The info text: a JSON object whose first entry is "questionInfos" (when set)
  // followed by the pairs; the empty text for an absent info.
  static std::string ToInfoText(const DPCSInfo* info);
};
