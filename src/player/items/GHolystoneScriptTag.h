#pragma once
// The tag request of a holy-stone description: placeholders of the table
// "Item_HolyStone" read the chosen row through GHolystoneTag.

#include <map>
#include <string>

#include "core/IScriptTagRequest.h"

class GHolystoneScriptTag : public IScriptTagRequest {
 public:
  static const std::map<std::string, int>& TableNames();

  void UpdateId(int tableId) { HolystoneTableID = tableId; }
  // "Table.Column.Option": the text of the column of the chosen row;
  // "[Undefined]" without the row, the undefined-tag text for another table.
  std::string RequestData(const std::string& tagText) override;

  int HolystoneTableID = 0;
};
