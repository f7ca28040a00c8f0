/*
 * Reports card operations and cards played in battle as "Card" events. Both methods send through
 * GTapjoyIndicator with the avatar's level and player phrase. Use also borrows the mode and
 * difficulty texts of GTapjoyIndicatorEntry, so a played card names its field as the entry events
 * do.
 */
#include "account/GTapjoyIndicatorCard.h"

#include "account/GTapjoyIndicator.h"
#include "account/GTapjoyIndicatorEntry.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"

using TI = GTapjoyIndicator;

void GTapjoyIndicatorCard::Indicate(const std::string& type, const std::string& cardInfo_1,
                                    const std::string& cardInfo_2, const std::string& option,
                                    const std::string& useditem_1, const std::string& useditem_2,
                                    const std::string& useditem_3) {
  TI::TrackEvent("Card", "Management", TI::Level(),
                 TI::Param_Str({type, TI::PlayerPhrase(), cardInfo_1, cardInfo_2, option, useditem_1, useditem_2,
                                useditem_3}),
                 TI::GetAvatarNUM(-1), 0);
}

void GTapjoyIndicatorCard::Use(const DBC_Card& cardMDB) {
  const GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
  // Covers both a missing user manager and a field without a row; past this point the user pointer
  // is known to be set.
  if (!field) return;
  std::optional<std::string> mode = GTapjoyIndicatorEntry::ModeText(*field);
  if (!mode) return;
  // The two numbers are flags for automatic revival and the spell AI: "1;0;" means the first is on
  // and the second off.
  TI::TrackEvent("Card", "Use", TI::Level(),
                 TI::Param_Str({"Battle_" + std::to_string(user->CurFieldInstanceId()),
                                TI::PlayerPhrase(), *mode, field->StageName,
                                GTapjoyIndicatorEntry::DifficultyName(*field), TI::CardStr(cardMDB.ID)}),
                 TI::Param_Num({GAutoPlayMgr::AutoRevives() ? 1 : 0, GAutoSpellAiMgr::IsRunning() ? 1 : 0}), 0);
}
