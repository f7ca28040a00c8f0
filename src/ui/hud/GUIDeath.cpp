/*
 * Decides on showing whether death ends the stage at once, leaves the choice to the player or
 * revives by itself, then runs the count-down. CheckRevive makes that decision, and AutoRevive
 * carries out the automatic case through the same Revive that a manual revival uses. onUpdate
 * gives up when the time is over. Revive, OnObserver and GiveUp all leave through CloseMe, and
 * onClose cancels a revival that is still waiting.
 */
#include "ui/hud/GUIDeath.h"

#include <cmath>

#include "ui/cards/hand/GUICardMgr.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "engine/Time.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Price.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "masterdata/tables/Item_ConstId.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// What the window shows and compares of one price currency.
struct Currency {
  int32_t iconItem = 0;
  int32_t shown = 0;     // the avatar's amount
  int32_t compared = 0;  // the account's amount
  // The end reason auto play gets when the compared amount is below the price.
  GAutoPlayEndType shortReason = GAutoPlayEndType::None;
};

// Field auto play runs, and revives the avatar by itself.
bool AutoPlaying() { return GAutoPlayMgr::IsRunning(); }
bool AutoRevives() { return GAutoPlayMgr::AutoRevives(); }
// Uses the manager without a null test, so callers ask AutoPlaying() first.
void SetAutoPlayEnd(GAutoPlayEndType type) { GAutoPlayMgr::Get()->SetEndType(type); }

// A missing avatar or account counts as an amount of 0. A price type other than these two gives no
// value, which CheckRevive treats as no price.
std::optional<Currency> CurrencyOf(Type_Price type) {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  switch (type) {
    case Type_Price::Crystal:
      return Currency{Item_ConstId::Crystal, avatar ? avatar->Crystal : 0, user ? user->Crystal : 0,
                      GAutoPlayEndType::NotEnoughCrystal};
    case Type_Price::Dena:
      return Currency{Item_ConstId::Dena, avatar ? avatar->Dena : 0, user ? user->Dena : 0,
                      GAutoPlayEndType::NotEnoughDena};
    default: return std::nullopt;
  }
}

// An unknown item leaves the sprite's present picture.
void SetIcon(engine::Sprite* sprite, int32_t itemId) {
  const DBC_Item* item = DBC_Item::GetById(itemId);
  if (sprite && item) sprite->SetSpriteName(item->Icon);
}

}  // namespace

void GUIDeath::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Hidden first, because CheckRevive turns it on only when the amount is too small; a block left
  // from an earlier death would otherwise stay.
  if (engine::GameObject* block = ReviveBlock.Get()) block->SetActive(false);
  CheckRevive();
  m_StartTimer = engine::Time::time();
  m_UIGauge.ClearGauge(nullptr);
  if (engine::Sprite* bar = TimerGauage.Get()) {
    // The bar gets the same WaitTime that onUpdate counts with, so a changed value reaches both
    // the bar and the text.
    m_UIGauge.AddGaugeForLevel(bar, m_MaxGauageWidth, 1, 1, WaitTime, static_cast<float>(WaitTime), nullptr, false);
    m_UIGauge.FullGauge();
    m_UIGauge.SetMaterialCount2(0, 0);
    m_UIGauge.SetGauge2(this, 0);
  }
}

// The tests run from the most final to the least: no revival left, auto play that may not revive,
// no field row, no usable price, and last the amount. The first three give up, and auto play gets
// its end reason before GiveUp is called.
void GUIDeath::CheckRevive() {
  GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  if (!user || !user->IsCanRevive()) {
    if (AutoPlaying()) SetAutoPlayEnd(GAutoPlayEndType::FailStage);
    GiveUp();
    return;
  }
  if (AutoPlaying() && !AutoRevives()) {
    SetAutoPlayEnd(GAutoPlayEndType::FailStage);
    GiveUp();
    return;
  }
  const DBC_Field* field = user->GetFieldTable();
  if (!field) {
    GLog::LogUIWarnning("CannotGetFieldData");
    GiveUp();
    return;
  }
  const std::optional<DBC_Price> price = field->RevivePrice(user->ReviveOrderValue);
  const std::optional<Currency> currency = price ? CurrencyOf(price->PriceType) : std::nullopt;
  // Returning here also means that no automatic revival is scheduled.
  if (!currency) return;  // no price shown; the count-down still runs
  SetIcon(CurSprite.Get(), currency->iconItem);
  SetIcon(ReqSprite.Get(), currency->iconItem);
  if (GUIKavraFont* held = CurCrystal.Get()) held->SetText(std::to_string(currency->shown));
  if (GUIKavraFont* text = ReviveText.Get())
    text->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Battle_Death_ReviveValue, price->Count));
  // An exact amount is enough: with a price of 30, 30 passes, while 29 shows the block and gives a
  // reviving auto play its end reason.
  if (currency->compared >= price->Count) {
    if (AutoRevives()) {
      // Stops an earlier waiting revival, so that at most one is pending.
      FreeCoroutine();
      AutoCoroutine = StartCoroutine(AutoRevive());
    }
    return;
  }
  if (engine::GameObject* block = ReviveBlock.Get()) block->SetActive(true);
  if (AutoPlaying() && AutoRevives()) SetAutoPlayEnd(currency->shortReason);
}

engine::Routine GUIDeath::AutoRevive() {
  co_await engine::WaitForSeconds{kAutoReviveDelay};
  // The handle is dropped before Revive, whose closing can lead to FreeCoroutine; that must not
  // stop the routine it is being called from.
  AutoCoroutine = engine::Coroutine();
  Revive();
}

void GUIDeath::FreeCoroutine() {
  if (AutoCoroutine.IsValid()) StopCoroutine(AutoCoroutine);
  AutoCoroutine = engine::Coroutine();
}

void GUIDeath::onUpdate() {
  GUIWndBase::onUpdate();
  if (!isActiveAndEnabled() || !m_bInit) return;
  // Time left from the moment of showing. The text rounds up by floor plus one: 4.3 s left reads 5
  // and 0.4 s reads 1, so it does not reach 0 before the stage is given up.
  const float left = m_StartTimer + static_cast<float>(WaitTime) - engine::Time::time();
  if (left < 0) {
    GiveUp();
    return;
  }
  if (GUIKavraFont* text = DeathText.Get())
    text->SetText(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Battle_Death_TimeValue,
                                                        static_cast<int32_t>(std::floor(left)) + 1));
}

void GUIDeath::onClose() {
  GUIWndBase::onClose();
  FreeCoroutine();
  m_UIGauge.ClearGauge(nullptr);
}

void GUIDeath::CloseMe() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowDeath>(false);
}

void GUIDeath::Revive() {
  // A revival without the auto-revive setting ends auto play; with the setting, auto play goes on.
  if (!AutoRevives() && GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->StopAutoPlay();
  GTCPSender::GameRestart();
  if (GUICardMgr::IsSafe()) GUICardMgr::Get()->OnSignalIn();
  // Touches are blocked for a moment after the restart request, so that further taps do not reach
  // the interface at once.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->BlockTouchEventBySecond(kTouchBlockSeconds);
  CloseMe();
}

// Takes the hand away and closes the window without sending a restart or give-up request.
void GUIDeath::OnObserver() {
  if (GUICardMgr::IsSafe()) GUICardMgr::Get()->OnSignalOut();
  CloseMe();
}

void GUIDeath::GiveUp() {
  CloseMe();
  if (GUICardMgr::IsSafe()) GUICardMgr::Get()->Hide();
  GTCPSender::GameGiveUp();
}
