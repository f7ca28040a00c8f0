/*
 * Translates game events into analytics calls and, for some early steps, ad-tracking calls.
 * RegisterAnalyticsListeners subscribes one free function per event type to GEventHub; when an
 * event is published, its function picks the fields it needs and passes them to GTapjoyIndicator
 * or to the indicator class of that area. The functions keep no state between events, so no event
 * depends on an earlier one here. Events that carry a pointer, such as the field, log, card or
 * goods, have it dereferenced without a null check, so the publisher must set it.
 */
#include "account/GAnalyticsListeners.h"

#include <array>
#include <string>
#include <utility>

#include "account/GDlAdsMgr.h"
#include "account/GTapjoyIndicator.h"
#include "account/GTapjoyIndicatorCard.h"
#include "account/GTapjoyIndicatorEntry.h"
#include "account/GTapjoyIndicatorItem.h"
#include "account/GTapjoyIndicatorLogin.h"
#include "account/GTapjoyIndicatorMission.h"
#include "account/GTapjoyIndicatorParty.h"
#include "account/GTapjoyIndicatorQuest.h"
#include "account/GTapjoyIndicatorStartOpen.h"
#include "account/GTapjoyIndicatorStore.h"
#include "masterdata/enumtables/DBC_Type_Field.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/GGameEvents.h"
#include "net/protocol/records/LoginMessages.h"

namespace {

using TI = GTapjoyIndicator;
namespace GE = GameEvent;

constexpr const char* kNewUserFunnel = "NewUserFunnel";

// Looks the step up in a small table and sends it twice, first as a funnel event and then as the
// matching ad-tracking call. Tutorial02, for example, gives "05_Tutorial02" and SendTUTORIAL02. A
// step that isn't in the table sends nothing.
void OnMilestone(const GE::Milestone& e) {
  struct Step {
    const char* name;
    void (GDlAdsMgr::*send)();
  };
  // Keeps each funnel name beside its sender as a member pointer, so a new step needs one row and
  // a new array size.
  static constexpr std::array<std::pair<GE::eMilestone, Step>, 6> kSteps = {{
      {GE::eMilestone::DownloadComplete, {"02_DownLoadComplete", &GDlAdsMgr::SendDOWNLOADCOMPLETE}},
      {GE::eMilestone::Tutorial01, {"04_Tutorial01", &GDlAdsMgr::SendTUTORIAL01}},
      {GE::eMilestone::Tutorial02, {"05_Tutorial02", &GDlAdsMgr::SendTUTORIAL02}},
      {GE::eMilestone::Tutorial03, {"06_Tutorial03", &GDlAdsMgr::SendTUTORIAL03}},
      {GE::eMilestone::TutorialComplete, {"07_TutorialComplete", &GDlAdsMgr::SendTUTORIALCOMPLETE}},
      {GE::eMilestone::CharacterNameComplete, {"08_CharacterNameComplete", &GDlAdsMgr::SendCHARACTERNAMECOMPLETE}},
  }};
  for (const auto& [step, what] : kSteps) {
    if (step != e.step) continue;
    TI::TrackEvent(kNewUserFunnel, what.name, 0);
    // The ad-tracking object may be absent; the funnel event above has gone out by then and
    // doesn't depend on it.
    if (GDlAdsMgr* ads = GDlAdsMgr::Get()) (ads->*what.send)();
    return;
  }
}

void OnDungeonFirstCleared(const GE::DungeonFirstCleared& e) {
  const std::optional<std::string> name = e.field->FunnelEventText();
  // A field without a funnel text is not part of the funnel, and this return also skips the
  // ad-tracking calls below.
  if (!name) return;
  TI::TrackEvent("DungeonFunnel", *name, 0);
  GDlAdsMgr* ads = GDlAdsMgr::Get();
  if (!ads) return;
  // The number in the sender's name is not the funnel number: 12 sends SendDUNGEON20 and 2 sends
  // SendDUNGEON10. Other funnel numbers are sent to the analytics only.
  if (e.field->FunnelNumber == 12) ads->SendDUNGEON20();
  if (e.field->FunnelNumber == 2) ads->SendDUNGEON10();
}

void OnLevelReached(const GE::LevelReached& e) { TI::SetUserLevel(e.level); }

void OnFriendsCounted(const GE::FriendsCounted& e) { TI::SetUserFriendCount(e.count); }

void OnQuestFunnelReached(const GE::QuestFunnelReached& e) { TI::QuestTrackEvent(e.funnelNumber, 0, 50); }

void OnPartyInvitation(const GE::PartyInvitation& e) { GTapjoyIndicatorParty::Indicate(e.state); }

void OnBoxOpened(const GE::BoxOpened& e) {
  // Any box other than a card pack is counted under the item box place.
  const char* place =
      e.box == GE::eOpenedBox::CardPack ? GTapjoyIndicatorItem::kCardPackPlace : GTapjoyIndicatorItem::kItemBoxPlace;
  GTapjoyIndicatorItem::Use(place, e.itemId, e.count);
}

// The action, the player's tag, then the details.
void OnPlayerActed(const GE::PlayerActed& e) {
  // The first two places are fixed, so the event's own details start at the third: details "a" and
  // "b" give action, player tag, "a", "b".
  TI::Items texts{e.action, TI::GetPlayerIdClass()};
  for (const std::string& detail : e.details) texts.emplace_back(detail);
  TI::TrackEvent(e.category, e.name, TI::Level(), TI::Param_Str(texts), TI::GetAvatarNUM(e.number), 0);
}

void OnBattleEnded(const GE::BattleEnded& d) {
  const DBC_Type_Field* row = DBC_Type_Field::GetById(static_cast<int32_t>(d.FieldType));
  // Without a master data row there is no event name, so the battle is not sent.
  if (!row) return;
  // The texts are the field instance, the word for "ended" and the word for victory or defeat.
  // Texts and numbers are told apart by position alone, so a new value inserted in the middle
  // would shift the meaning of those after it.
  TI::TrackEvent("Battle", row->Name(), TI::Level(),
                 TI::Param_Str({d.FieldInstanceID, "종료", d.StageWin ? "승리" : "패배"}),
                 TI::Param_Num({d.StarCount, d.ClearTime, d.AutoPlayClear, d.AutoSkillUse, d.ReviveCount,
                                d.AddTimeScore, d.OverHeatScore, d.KeepWin}),
                 0);
}

// Each currency gained or spent under the action's route, then the military
// points and the medals.
void OnCurrencyLogged(const GE::CurrencyLogged& e) {
  const NDCurrencyLog& log = *e.log;
  const std::string context(GetCurrencyRouteLabel(log.Route));
  const std::pair<Type_Price, int32_t> changes[] = {{Type_Price::Crystal, log.Crystal},
                                                    {Type_Price::Dena, log.Dena},
                                                    {Type_Price::Gold, log.Gold},
                                                    {Type_Price::Mileage, log.Mileage}};
  // The sign picks the call and the amount is passed as a positive number: Gold at -300 becomes
  // UseCommodity with 300, Gold at 300 becomes EarnCommodity with 300, and 0 sends nothing.
  for (const auto& [price, amount] : changes) {
    if (amount > 0)
      TI::EarnCommodity(price, context, amount);
    else if (amount < 0)
      TI::UseCommodity(price, context, -amount);
  }
  // These two are handed over as they are, with no test for sign or zero at this point.
  TI::GainMilPoint(context, log.MPoint);
  TI::GainMedal(log.Medal);
}

void OnCharactersListed(const GE::CharactersListed& e) { GTapjoyIndicatorLogin::CharacterLobby(*e.characters); }

void OnCharacterSlotBought(const GE::CharacterSlotBought& e) {
  TI::UseCommodityAddCharSlot(Type_Price::Crystal, "캐릭터구매", e.crystal);
}

void OnFieldEntered(const GE::FieldEntered& e) { GTapjoyIndicatorEntry::Indicate(e.instanceId, *e.field); }

void OnOpenFieldEntered(const GE::OpenFieldEntered&) { GTapjoyIndicatorStartOpen::Indicate(); }

// Turns one detail into the text sent for it. The kind decides which members are read: the id for
// a card, the id and count for an item use, the text for a text.
std::string CardDetailText(const GE::CardDetail& d) {
  switch (d.kind) {
    case GE::CardDetail::eKind::Card:
      return TI::CardStr(d.id);
    case GE::CardDetail::eKind::ItemUse:
      return TI::ItemUseStr(d.id, d.count);
    case GE::CardDetail::eKind::Text:
      return d.text;
    case GE::CardDetail::eKind::None:
      break;
  }
  // Reached for the kind None, which therefore looks the same as a detail that was not given.
  return GTapjoyIndicatorCard::EMPTY;
}

// The operation and its six details, "NULL" for the ones not given.
void OnCardOperation(const GE::CardOperation& e) {
  std::array<std::string, 6> texts;
  // Indicate takes exactly six texts, so the list is padded or cut to fit: with two details,
  // texts[2] to texts[5] are EMPTY, and a seventh detail would be dropped.
  for (size_t i = 0; i < texts.size(); ++i)
    texts[i] = i < e.details.size() ? CardDetailText(e.details[i]) : std::string(GTapjoyIndicatorCard::EMPTY);
  GTapjoyIndicatorCard::Indicate(e.operation, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]);
}

void OnCardPlayed(const GE::CardPlayed& e) { GTapjoyIndicatorCard::Use(*e.card); }

void OnQuestStep(const GE::QuestStep& e) { GTapjoyIndicatorQuest::Indicate(e.questId, e.state, e.resCode); }

void OnMissionCompleted(const GE::MissionCompleted& e) { GTapjoyIndicatorMission::Indicate(e.missionId, e.category); }

void OnGoodsBought(const GE::GoodsBought& e) { GTapjoyIndicatorStore::Indicate(*e.goods); }

}  // namespace

// A new listener function has no effect until it is subscribed here under its event type.
void RegisterAnalyticsListeners() {
  GEventHub::Subscribe<GE::Milestone>(&OnMilestone);
  GEventHub::Subscribe<GE::DungeonFirstCleared>(&OnDungeonFirstCleared);
  GEventHub::Subscribe<GE::LevelReached>(&OnLevelReached);
  GEventHub::Subscribe<GE::FriendsCounted>(&OnFriendsCounted);
  GEventHub::Subscribe<GE::QuestFunnelReached>(&OnQuestFunnelReached);
  GEventHub::Subscribe<GE::PartyInvitation>(&OnPartyInvitation);
  GEventHub::Subscribe<GE::BoxOpened>(&OnBoxOpened);
  GEventHub::Subscribe<GE::PlayerActed>(&OnPlayerActed);
  GEventHub::Subscribe<GE::BattleEnded>(&OnBattleEnded);
  GEventHub::Subscribe<GE::CurrencyLogged>(&OnCurrencyLogged);
  GEventHub::Subscribe<GE::CharactersListed>(&OnCharactersListed);
  GEventHub::Subscribe<GE::CharacterSlotBought>(&OnCharacterSlotBought);
  GEventHub::Subscribe<GE::FieldEntered>(&OnFieldEntered);
  GEventHub::Subscribe<GE::OpenFieldEntered>(&OnOpenFieldEntered);
  GEventHub::Subscribe<GE::CardOperation>(&OnCardOperation);
  GEventHub::Subscribe<GE::CardPlayed>(&OnCardPlayed);
  GEventHub::Subscribe<GE::QuestStep>(&OnQuestStep);
  GEventHub::Subscribe<GE::MissionCompleted>(&OnMissionCompleted);
  GEventHub::Subscribe<GE::GoodsBought>(&OnGoodsBought);
}
