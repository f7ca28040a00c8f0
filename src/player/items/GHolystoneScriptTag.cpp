/*
 * Splits a placeholder at its dots and hands column and option to GHolystoneTag for the row set by
 * UpdateId.
 */
#include "player/items/GHolystoneScriptTag.h"

#include <algorithm>
#include <vector>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "player/items/GHolystoneTag.h"

const std::map<std::string, int>& GHolystoneScriptTag::TableNames() {
  static const std::map<std::string, int> names = {{"Item_HolyStone", 0}};
  return names;
}

std::string GHolystoneScriptTag::RequestData(const std::string& tagText) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    size_t dot = tagText.find('.', start);
    parts.push_back(tagText.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Padding to three keeps the reads below in range: "Item_HolyStone.Dmg01" gets an empty option,
  // and parts after the third are ignored.
  parts.resize(std::max<size_t>(parts.size(), 3));
  // Taken after the resize, which may move the strings.
  const std::string* tags = parts.data();
  const DBC_Item_HolyStone* row = DBC_Item_HolyStone::GetById(HolystoneTableID);
  // Checked before the table name, so a missing row wins over an unknown table.
  if (!row) {
    GLog::LogWarning("HolystoneTable is not found. ID-{0}", HolystoneTableID);
    return "[Undefined]";
  }
  if (tags[0] == "Item_HolyStone") return GHolystoneTag().Format(row->ID, tags[1], tags[2]);
  return GFormat::Format("[ Undefined ] Tag1 : {0}, Tag2 : {1}, Tag3 : {2}", tags[0], tags[1], tags[2]);
}
