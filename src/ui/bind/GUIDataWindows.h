#pragma once
// The windows the data managers ask for (player/GDataWindows.h), as the
// interface's window manager shows them: each window through its typed show.
// Without a window manager (before it is made, after it is gone) the calls do
// nothing and no window is visible. Bound at start-up by
// RegisterWidgetHooks.

#include "player/GDataWindows.h"

class GUIDataWindows : public GDataWindows {
 public:
  void RefreshPreprocessCharacter() override;

  bool IsShopVisible() override;
  bool IsShopLoaded() override;
  void ShowShop(const ShopWindowArgs& args) override;
  void RefreshShop(Type_ShopTab tab) override;
  void UpdateShopSlot(int32_t goodsId) override;
  void ShowNpcShop(const NpcShopWindowArgs& args) override;
  void ShowCharacterEquipment() override;
  void ShowCardInventory() override;

  void ShowRanking(const RankingWindowArgs& args) override;
  bool IsChatVisible() override;
  void ShowPartyPopup(const PartyPopupArgs& args) override;
  void ClosePartyPopup() override;
  void ShowSocialMain() override;
  void RefreshPartyViews() override;
  void ResetGuildWindow() override;
  void BrightenBadge(engine::GameObject* badge, engine::GameObject* image, int32_t order) override;
  void SetRankRewardButton(engine::Component* button, bool claimable) override;

  void PlayRandomBoxEffect(std::function<void()> onComplete) override;
  void CloseEffectWindow() override;
  void ShowRandomItemOpen(const RandomItemArgs& args) override;
  void ShowRandomItemResult(const RandomItemArgs& args) override;
  void ShowCardPackOpen(const CardPackArgs& args) override;
  void ShowCardPackResult(const CardPackArgs& args) override;
  void CloseCardPackResult() override;
  void OfferCompareItem(const std::shared_ptr<GItem>& item) override;
  void WithdrawCompareItem(const std::shared_ptr<GItem>& item) override;
  void QueueAttendance() override;
  void QueueEventAttendance() override;
  void PauseNotices(std::string_view requester, bool pause) override;
  void ShowCompareItems(const std::vector<std::shared_ptr<GItem>>& items) override;
  void CloseCompareItems() override;
  void OfferCardPack(const std::shared_ptr<GItem>& item) override;
  void CloseCardPackOffer() override;

  std::optional<int32_t> CardMenuTab() override;

  void CloseTopLayers() override;
};
