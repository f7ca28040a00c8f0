#pragma once
// GCardScriptTagRequest: the tag request through which the description
// formatter (GScriptTagFormat) fills the placeholders of a card text. A
// placeholder's format text "Spell.<column>.<option>" names a column of the
// spell row whose id is the card's table id; with ShowAddOption the player's
// bonuses are added in: the faction step of enchant levels (the card row that
// many ids further on) and the equipped holy stones of the card's group.
// Card windows keep one each and set the card before formatting.

#include <cstdint>
#include <map>
#include <string>

#include "core/IScriptTagRequest.h"

class GCardScriptTagRequest : public IScriptTagRequest {
 public:
  // The tag kinds by name: "Spell" -> 0 (built on first use).
  static const std::map<std::string, int>& TagNames();

  void UpdateID(int32_t tableId, bool showAdd) {
    CardTableID = tableId;
    ShowAddOption = showAdd;
  }
  // The text of one placeholder: "[ Undefined ]" (warned) without the card
  // row, the filled undefined-tag text for a kind other than "Spell".
  std::string RequestData(const std::string& tagText) override;

  int32_t CardTableID = 0;
  bool ShowAddOption = false;
};
