/*
 * Composes the Battle channel line for a buff or debuff from the own name, the spell name and the
 * aura's own text, each in its chat colour. AuraType decides both the colour of the effect and the
 * localized sentence.
 */
#include "player/social/GChat_BattleAura.h"

#include "core/GUtil_Text.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/types/Type_Chat.h"
#include "player/social/GChatMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr int32_t kBuff = 1;
constexpr int32_t kDebuff = 2;

}  // namespace

NDChatReponse GChat_BattleAura::OnBattleAuraMessage(const DBC_Spell& spell, const DBC_Spell_Aura& aura) {
  NDChatReponse line;
  line.ChatType = static_cast<int32_t>(Type_Chat::Battle);
  // Leaves before any manager is used: an AuraType of 3, for example, returns a line with its
  // channel set and Message empty.
  if (aura.AuraType != kBuff && aura.AuraType != kDebuff) return line;
  const GChatMgr* chat = GChatMgr::Get();
  const std::string myName =
      GUtil::SetStringColor(chat->GetFontColor(Type_Chat::User),
                            GChatMgr::EscapeMarkup(GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerName() : ""));
  const std::string spellName = GUtil::SetStringColor(chat->GetFontColor(Type_Chat::Spell), spell.SpellName());
  const bool buff = aura.AuraType == kBuff;
  const std::string effect =
      GUtil::SetStringColor(chat->GetFontColor(buff ? Type_Chat::Buff : Type_Chat::Debuff), aura.OneshotString());
  // Both sentences take the same three arguments in the same order, so their placeholders must
  // agree.
  line.Message = GLocalizeMgr::Get()->FormatByUIString(
      buff ? Type_UIGameString::ChatWindow_SysMsg_GiveBuff : Type_UIGameString::ChatWindow_SysMsg_ReceiveDeBuff,
      myName, spellName, effect);
  return line;
}
