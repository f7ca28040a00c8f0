/*
 * Turns one damage packet into a coloured, localized line for the Battle channel. OnBattleMessage
 * sets the channel and takes its text from MixBattleMessage, which looks up both units and the
 * spell, colours the names and then picks one of four texts by who attacked and whether the hit
 * was critical. Each failed lookup ends in an empty string, so the line still comes back with its
 * channel set.
 */
#include "player/social/GChat_Battle.h"

#include "combat/spells/DamageInfo.h"
#include "core/EnumFlags.h"
#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_Chat.h"
#include "player/social/GChatMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

NDChatReponse GChat_Battle::OnBattleMessage(GChatBattleType type, const DamageInfo& damage) {
  NDChatReponse line;
  line.ChatType = static_cast<int32_t>(Type_Chat::Battle);
  line.Message = MixBattleMessage(type, damage);
  return line;
}

std::string GChat_Battle::MixBattleMessage(GChatBattleType type, const DamageInfo& damage) {
  const NDDamage& hit = damage.packet;
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return {};
  // The other side is the target for Monster and the attacker for any other type. If it is gone,
  // the line is dropped without a warning.
  GObject* other = objects->Find(type == GChatBattleType::Monster ? hit.Target : hit.Attacker);
  if (!other) return {};
  GObject* attacker = objects->Find(hit.Attacker);
  GObject* target = objects->Find(hit.Target);
  // One of the two was already found as other, so this catches the remaining one, such as a
  // missing target when type is Mine.
  if (!attacker || !target) {
    GLog::LogWarning("[GChatBattle]CannotFind object");
    return {};
  }
  const DBC_Spell* spell = DBC_Spell::GetById(hit.SpellId);
  if (!spell) {
    GLog::LogWarning("[GChatBattle]CannotFind spell");
    return {};
  }
  const GChatMgr* chat = GChatMgr::Get();
  GAvatar* avatar = GAvatar::IsCreated() ? GAvatar::Get() : nullptr;
  const std::string myName = GUtil::SetStringColor(chat->GetFontColor(Type_Chat::User),
                                                   GChatMgr::EscapeMarkup(avatar ? avatar->GetPlayerName() : ""));
  const std::string otherName =
      GUtil::SetStringColor(chat->GetFontColor(Type_Chat::Enemy), GChatMgr::EscapeMarkup(other->GetName()));
  const std::string spellName = GUtil::SetStringColor(chat->GetFontColor(Type_Chat::Spell), spell->SpellName());
  const bool critical = gflags::HasAny(hit.HitFlags, HitFlags::Critical);
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // Whether the text says give or receive depends on the attacker, not on type. Without an avatar
  // the receive text is used, with an empty own name.
  if (avatar && static_cast<GObject*>(avatar) == attacker) {
    return texts->FormatByUIString(critical ? Type_UIGameString::ChatWindow_SysMsg_GiveCritical
                                            : Type_UIGameString::ChatWindow_SysMsg_GiveDamage,
                                   myName, spellName, otherName, hit.Damage);
  }
  // The argument order differs from the give texts: here the other's name comes before the spell.
  // It has to match the placeholders of the localized strings.
  return texts->FormatByUIString(critical ? Type_UIGameString::ChatWindow_SysMsg_ReceiveCritical
                                          : Type_UIGameString::ChatWindow_SysMsg_ReceiveDamage,
                                 myName, otherName, spellName, hit.Damage);
}
