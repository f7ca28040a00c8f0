/*
 * Hands shop, membership, attendance and rank replies to the managers and windows that wait for
 * them. Shop replies are passed on even without a body, while the other handlers test the return
 * code and the record themselves before they change any state.
 */
#include "handlers/ShopHandlers.h"

#include <memory>
#include <string>

#include "core/GLog.h"
#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GShopMgr.h"
#include "world/avatar/GAvatar.h"

bool Handler_NpcShopInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDShopInfo>();
  // The pointer leads into the local optional and is valid only during this call. A body that does
  // not parse arrives as null beside the return code, and the manager's answer becomes the
  // handler's.
  return GShopMgr::Get()->Recv_RequestInfo(data ? &*data : nullptr, response.ReturnCode);
}

bool Handler_NpcShopBuy::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDNpcShopBuy>();
  // Unlike the shop information, a purchase counts as handled whatever the manager makes of it.
  GShopMgr::Get()->Recv_NpcBuyItem(data ? &*data : nullptr, response.ReturnCode);
  return true;
}

bool Handler_ShopBuy::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<ShopItem>();
  GShopMgr::Get()->Recv_ShopBuyItem(data ? &*data : nullptr, response.ReturnCode);
  return true;
}

bool Handler_MemberShip::OnHandle(KavraClient*, const KavraResponse& response) {
  // The membership screen hears the answer: a refusal switches its button back.
  if (response.ReturnCode != 0) {
    GHandlerWindows::Get().AnswerMembershipBenefit(response.ReturnCode);
    return true;
  }
  auto data = response.Parsing<NDMemberShipBenefit>();
  if (!data) return false;
  const GPlayerData* player = GAvatar::FindPlayerData();
  if (!player) return false;
  const int32_t flag = static_cast<int32_t>(data->Flag);
  // Benefits are bits of one number, so a flag is added only while its bit is clear. With 1 held
  // and flag 2, 1 & 2 is 0 and 3 is stored; the same reply again finds 3 & 2 set, and neither the
  // value nor the badge changes.
  if ((player->MemberShipBenefit & flag) == 0) {
    handlers::SetAvatarValue("MemberShipBenefit", player->MemberShipBenefit | flag);
    GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Membership);
  }
  // The screen hears success also when the benefit was already held.
  GHandlerWindows::Get().AnswerMembershipBenefit(0);
  return true;
}

bool Handler_AttendanceInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return false;
  auto data = response.Parsing<NDAttend>();
  if (!data) return false;
  // The store gets a shared copy that outlives the parsed record.
  GUserDataMgr::Get()->UpdateAttendance(std::make_shared<NDAttend>(*data));
  return true;
}

bool Handler_MilitaryRank::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMilitaryGrow>();
  if (response.ReturnCode != 0 || !data) return false;
  // The window opens before the table lookup, so a missing table row costs only the tracking
  // event.
  GHandlerWindows::Get().ShowMilitaryRank(*data);

  const DBC_Type_Ability* ability = DBC_Type_Ability::GetById(data->Ability);
  // An ability without a row is tracked by its number as text.
  const std::string abilityText = ability ? ability->Name() : std::to_string(data->Ability);
  // The row looked up is the one after the reported grade: for grade 4 it is the row whose
  // RankOrder is 5, and its RequirePoint is the amount tracked. After the last grade there is no
  // such row, which is logged and still handled.
  const int32_t order = data->Grade + 1;
  const DBC_MilitaryRank* rank = DBC_MilitaryRank::First([order](const DBC_MilitaryRank& r) { return r.RankOrder == order; });
  if (!rank) {
    GLog::LogWarning("Handler_MilitaryRank : no military rank after grade {0}", data->Grade);
    return true;
  }
  handlers::TrackEvent("Play", "RankPoint", "소비", {std::to_string(rank->MilitaryRankName), abilityText},
                       rank->RequirePoint);
  return true;
}
