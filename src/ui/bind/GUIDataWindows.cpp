/*
 * Carries out the data managers' window requests, keeping no state of its own. A request reaches
 * its window through the window manager, through a static entry point of the window class, or
 * through the notice and HUD managers. Where the window manager is used directly, its pointer is
 * checked first. Values needed by an opening window are passed in a callback that calls its Begin.
 */
#include "ui/bind/GUIDataWindows.h"

#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIRandomItemResult.h"
#include "ui/forge/GUINpcShopWindow.h"
#include "ui/forge/GUIShopWindow.h"
#include "ui/forge/GUIWndCompareCardPackPopup.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/items/GUIWndCompareNewItemPopup.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/social/rank/GUIRankingWindow.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/GUISocialPartyPopUp.h"
#include "ui/social/GUISocialPartyWindow.h"
#include "ui/social/chat/GUIWindowChatWindow.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/social/rank/GUIWndRankBase.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/effect/GUIWindowGUIEffect.h"

namespace {

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// The window of class T when it is made; `make` makes the window manager if
// it is not there yet.
template <class T>
T* Made(bool make = false) {
  // The choice matters to callers: with `make` a mere question about a window can bring the
  // manager into being, without it a missing manager just gives null.
  GUIMgr* ui = make ? GUIMgr::Get() : Windows();
  return ui ? ui->GetUI<T>() : nullptr;
}

}  // namespace

// Reloads the character display if its window has been made, even when hidden.
void GUIDataWindows::RefreshPreprocessCharacter() {
  GUIWndPreprocess* window = Made<GUIWndPreprocess>();
  if (!window) return;
  window->ReLoadCharacter(true);
  // The update belongs between the two reload calls: it runs after the one with true and before
  // the one with false. A hidden window gets both reloads but no update.
  if (window->IsVisible()) window->UpdateData();
  window->ReLoadCharacter(false);
}

// ---------------------------------------------------------------- shops

bool GUIDataWindows::IsShopVisible() { return GUIMgr::Visible<GUIShopWindow>(); }

// Asks whether the window is made, not whether it can be seen; a loaded but hidden shop counts.
bool GUIDataWindows::IsShopLoaded() { return Made<GUIShopWindow>(true) != nullptr; }

void GUIDataWindows::ShowShop(const ShopWindowArgs& args) { GUIShopWindow::ShowTab(args.tab); }

// Updates the shop even while it is hidden, as long as it is made; otherwise the request is
// dropped and no shop is opened.
void GUIDataWindows::RefreshShop(Type_ShopTab tab) {
  if (GUIShopWindow* window = Made<GUIShopWindow>(true)) window->UpdateData(static_cast<int32_t>(tab));
}

void GUIDataWindows::UpdateShopSlot(int32_t goodsId) {
  if (GUIShopWindow* window = Made<GUIShopWindow>(true)) window->UpdateSlot(goodsId);
}

void GUIDataWindows::ShowNpcShop(const NpcShopWindowArgs& args) {
  GUINpcShopWindow::ShowGoods(args.shop, args.products, args.secondsLeft);
}

void GUIDataWindows::ShowCharacterEquipment() {
  // The view is picked by the prefab name given to Begin, not by the window class.
  if (GUIMgr* ui = GUIMgr::Get())
    ui->OpenUI<GUIWndCharacterFlag>([](GUIWndCharacterFlag& w) { w.Begin(PrefabName::Char_Equipment); });
}

void GUIDataWindows::ShowCardInventory() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUICardDeck_MainWindow>();
}

// ---------------------------------------------------------------- social

void GUIDataWindows::ShowRanking(const RankingWindowArgs& args) {
  // Fading and plain showing exclude each other: this return ends the method, so ShowRank isn't
  // reached as well.
  if (args.fade) return GUIRankingWindow::FadeRank(args.type);
  GUIRankingWindow::ShowRank(args.type);
}

bool GUIDataWindows::IsChatVisible() { return GUIMgr::Visible<GUIWindowChatWindow>(); }

void GUIDataWindows::ShowPartyPopup(const PartyPopupArgs& args) { GUISocialPartyPopUp::ShowInvite(args); }

void GUIDataWindows::ClosePartyPopup() { GUIMgr::CloseIfSafe<GUISocialPartyPopUp>(); }

void GUIDataWindows::ShowSocialMain() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUISocialMainWindow>();
}

// Brings both places that show the party up to date: the HUD in every case, the party window just
// when it is shown.
void GUIDataWindows::RefreshPartyViews() {
  GHUDMgr::Get()->Command(GUIHUD_Command::UnitUpdate);
  if (GUISocialPartyWindow* party = GUIMgr::Shown<GUISocialPartyWindow>()) party->UpdateData();
}

void GUIDataWindows::ResetGuildWindow() {
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return;
  // The window's own show picks the start page first; the reset then shows the
  // page it is on once more, once the window is ready.
  if (GUIWindowGGuild* wnd = mgr->ShowUI<GUIWindowGGuild>())
    wnd->DoAction([wnd](GUIWindowBase*, const ObjectArray&) { wnd->ResetWindow(); }, {});
}

void GUIDataWindows::BrightenBadge(engine::GameObject* badge, engine::GameObject* image, int32_t order) {
  GUIWidgetBright::Apply(badge, image, true, true, order);
}

void GUIDataWindows::SetRankRewardButton(engine::Component* button, bool claimable) {
  // Takes a general component because the caller doesn't know the button's class. A null pointer
  // or a component of another type fails the cast and is ignored.
  if (auto* ctrl = dynamic_cast<GUIRankButtonCtrl*>(button))
    ctrl->ChangeEnabled(claimable, claimable ? "button_setup_ON" : "button_setup");
}

// ---------------------------------------------------------------- items and boxes

void GUIDataWindows::PlayRandomBoxEffect(std::function<void()> onComplete) {
  GUIMgr* ui = GUIMgr::Get();
  // On this path onComplete isn't called, so a caller can't count on it running.
  if (!ui) return;
  // The callback is moved into the lambda, which then owns it however long the window takes to
  // open.
  ui->OpenUI<GUIWindowGUIEffect>(
      [complete = std::move(onComplete)](GUIWindowGUIEffect& w) { w.BeginRandomBox(complete); });
}

// Results tied to the effect window by ShowRandomItemResult go with it.
void GUIDataWindows::CloseEffectWindow() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowGUIEffect>(false);
}

void GUIDataWindows::ShowRandomItemOpen(const RandomItemArgs& args) {
  GUIWndRandomItemOpen::ShowRoulette(args.rewards, args.itemSlot, args.count);
}

// Opens the result of a random box and ties it to the effect window, if that one is made.
void GUIDataWindows::ShowRandomItemResult(const RandomItemArgs& args) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The arguments are copied into the callback. Begin fills the result first; the link to the
  // effect window is optional and left out when no such window exists.
  ui->OpenUI<GUIWndRandomItemResult>([args](GUIWndRandomItemResult& result) {
    result.Begin(args.rewards, args.itemSlot, args.count, args.shopId);
    // Closing the effect window closes the result with it.
    if (GUIMgr* mgr = GUIMgr::Get())
      if (auto* effect = mgr->GetUI<GUIWindowGUIEffect>()) effect->AddSubWindow(&result);
  });
}

// First step of opening a pack. The shop id isn't passed on here; the result window gets it.
void GUIDataWindows::ShowCardPackOpen(const CardPackArgs& args) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->OpenUI<GUIWndRandomCardStep1>([args](GUIWndRandomCardStep1& s) { s.Begin(args.cards, args.itemSlot); });
}

// Shows the cards and also receives the shop id. It opens as a window of its own and doesn't need
// ShowCardPackOpen to have run.
void GUIDataWindows::ShowCardPackResult(const CardPackArgs& args) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->OpenUI<GUIWndRandomCardStep3>(
      [args](GUIWndRandomCardStep3& result) { result.Begin(args.cards, args.itemSlot, args.shopId); });
}

// Doesn't bring up a manager just to close something: if there is none, nothing happens.
void GUIDataWindows::CloseCardPackResult() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWndRandomCardStep3>(false);
}

void GUIDataWindows::OfferCompareItem(const std::shared_ptr<GItem>& item) { GNoticePopupMgr::Get()->AddCompareItem(item); }

void GUIDataWindows::WithdrawCompareItem(const std::shared_ptr<GItem>& item) {
  GNoticePopupMgr::Get()->RemoveCompareItem(item);
}

void GUIDataWindows::QueueAttendance() { GNoticePopupMgr::Get()->AddAttendanceWindow(); }

void GUIDataWindows::QueueEventAttendance() { GNoticePopupMgr::Get()->AddEventAttendanceWindow(); }

void GUIDataWindows::PauseNotices(std::string_view requester, bool pause) {
  // The view is copied into a string of its own, so the call doesn't depend on the caller's
  // buffer.
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause(std::string(requester), pause);
}

void GUIDataWindows::ShowCompareItems(const std::vector<std::shared_ptr<GItem>>& items) {
  GUIWndCompareNewItemPopup::ShowItems(items);
}

void GUIDataWindows::CloseCompareItems() { GUIWndCompareNewItemPopup::Close(); }

void GUIDataWindows::OfferCardPack(const std::shared_ptr<GItem>& item) { GUIWndCompareCardPackPopup::Offer(item); }

// Closes the popup that OfferCardPack goes through.
void GUIDataWindows::CloseCardPackOffer() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWndCompareCardPackPopup>(false);
}

// ---------------------------------------------------------------- cards

std::optional<int32_t> GUIDataWindows::CardMenuTab() {
  // No value means the card window hasn't been made. A made but hidden window still reports its
  // index, so a value doesn't prove that the player sees the menu.
  const GUICardDeck_MainWindow* menu = Made<GUICardDeck_MainWindow>();
  if (!menu) return std::nullopt;
  return static_cast<int32_t>(menu->ShowIndex());
}

// ---------------------------------------------------------------- account

void GUIDataWindows::CloseTopLayers() {
  // Limited to the top layer; windows on other layers stay open.
  if (GUIMgr* ui = Windows()) ui->CloseAllUI(GUIWindowBase::eZLayer::eTop);
}
