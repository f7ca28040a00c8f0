/*
 * Turns a content announcement into one chat line. The content type picks the thing named and the
 * sentence ending; CardText or ItemText builds the thing from the table rows, and both go into
 * kLine behind the escaped name.
 */
#include "ui/social/chat/GChat_Contents.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Chat.h"
#include "player/social/GChatMgr.h"

namespace {

constexpr const char* kLine = "{0} 님이 {1} 에서 {2}{3}";
// Rarity name, then the thing's name, then its level: "Rare", "Slime" and 3 give "[Rare Slime
// +3강]".
constexpr const char* kThing = "[{0} {1} +{2}강]";

// A missing rarity row blanks only the rarity part, while a missing card row drops the whole
// bracketed text.
std::string CardText(int32_t id, int32_t level) {
  const DBC_Card* card = DBC_Card::GetById(id);
  if (!card) return {};
  const DBC_Type_CardRare* rare = DBC_Type_CardRare::GetById(card->CardRare);
  return GFormat::Format(kThing, rare ? rare->Name() : std::string(), card->CardName(), level);
}

std::string ItemText(int32_t id, int32_t level) {
  const DBC_Item* item = DBC_Item::GetById(id);
  if (!item) return {};
  const DBC_Type_ItemRare* rare = DBC_Type_ItemRare::GetById(item->Rare);
  return GFormat::Format(kThing, rare ? rare->Name() : std::string(), item->ItemName(), level);
}

}  // namespace

NDChatReponse GChat_Contents::OnContentMessage(const NDChatContent& content) {
  std::string what, how;
  // There is no default case: another type leaves both texts empty and still yields a line with
  // the name.
  switch (content.Type) {
    case ChatContentType::CardReinforce:
      what = CardText(content.Id, content.Arg1);
      // CardText gives no sign of a missing row, so the row is looked up again here to log it.
      if (!DBC_Card::GetById(content.Id)) GLog::LogWarning("[GChat_Contents]DBC_Card is not found {0}", content.Id);
      how = "에 성공했습니다";
      break;
    case ChatContentType::ObtainItem:
      what = ItemText(content.Id, content.Arg1);
      how = "을(를) 획득했습니다.";
      break;
    case ChatContentType::ObtainCard:
      what = CardText(content.Id, content.Arg1);
      how = "을(를) 획득했습니다.";
      break;
  }
  NDChatReponse line;
  line.ChatType = static_cast<int32_t>(Type_Chat::User);
  line.Message = GFormat::Format(kLine, GChatMgr::EscapeMarkup(content.ChatterId), "", what, how);
  return line;
}
