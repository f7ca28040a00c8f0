/*
 * Turns one placeholder of a card text into its words: the tag is parsed, the card row is found
 * and may be swapped for its stepped row, and that row's id is handed to GSpellTag as the spell
 * id.
 */
#include "cards/collection/GCardScriptTagRequest.h"

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "cards/collection/GSpellTag.h"

const std::map<std::string, int>& GCardScriptTagRequest::TagNames() {
  static const std::map<std::string, int> names = {{"Spell", 0}};
  return names;
}

std::string GCardScriptTagRequest::RequestData(const std::string& tagText) {
  const DBC_CardTextTag tag = DBC_CardTextTag::Parse(tagText);
  const DBC_Card* row = DBC_Card::GetById(CardTableID);
  if (!row) {
    GLog::LogWarning("This Card's TableID : {0} is Wrong or MDB card is Wrong", CardTableID);
    return "[ Undefined ]";
  }
  float bonus = 0;
  if (ShowAddOption) {
    GCardDeckMgr* mgr = GCardDeckMgr::Get();
    const int32_t step = mgr ? mgr->Card_GetAddTypeStates(row->ID) : 0;
    // With table id 100 and step 3 the text comes from row 103, or stays with row 100 when 103
    // does not exist.
    if (step != 0)
      if (const DBC_Card* stepped = DBC_Card::GetById(row->ID + step)) row = stepped;
    bonus = mgr ? mgr->Card_GetAddStoneStates(row->ID, tag.Field) : 0;
  }
  auto kind = TagNames().find(tag.Table);
  if (kind != TagNames().end() && kind->second == 0) return GSpellTag::Format(row->ID, tag.Field, tag.Option, bonus);
  return tag.UndefinedText();
}
