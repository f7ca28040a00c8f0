/*
 * Writes a player's info as one JSON text by filling an object in output order.
 */
#include "account/DPCSInfo.h"

#include "account/DPJsonNode.h"

std::string DPCSInfo::ToInfoText(const DPCSInfo* info) {
  if (!info) return {};
  DPJsonNode object = DPJsonNode::Object();
  if (info->questionInfos) {
    DPJsonNode questions = DPJsonNode::Array();
    for (const std::string& q : *info->questionInfos) questions.Add(q);
    object.Add("questionInfos", std::move(questions));
  }
  // A pair with the key "questionInfos" would replace the array set above, because Add overwrites
  // an existing key in place.
  for (const auto& [key, value] : info->entries()) object.Add(key, value.value_or(std::string()));
  return object.ToString();
}
