#pragma once
// GDataWindows: what the data managers (player/, cards/collection/, account/)
// ask of the interface's windows, one operation per request, with the
// parameters as described records. The managers never name a window's class;
// the interface layer implements this and binds it at start-up
// (ui/bind/GUIDataWindows, registered by RegisterWidgetHooks).
//
// Its operations' own bodies are the neutral default (GBoundInterface): they
// do nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GBoundInterface.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_ShopTab.h"
#include "net/protocol/GRewardInfo.h"
#include "net/protocol/RankType.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class GItem;
class DBC_Card;

// The party popup's modes (their values are what the popup reads).
enum class ePartyPopupMode : int32_t { InitInviteRecv = 0, InitInviteWait = 1, InitInviteSend = 2 };

// The general shop on one tab.
struct ShopWindowArgs {
  Type_ShopTab tab = Type_ShopTab::None;
};
BOOST_DESCRIBE_STRUCT(ShopWindowArgs, (), (tab))

// An NPC's shop: its kind, the product ids in the order shown and the seconds
// until its goods change. Kinds without a shop window open nothing.
struct NpcShopWindowArgs {
  Type_NPC shop = Type_NPC::None;
  std::vector<int32_t> products;
  int32_t secondsLeft = 0;
};
BOOST_DESCRIBE_STRUCT(NpcShopWindowArgs, (), (shop, products, secondsLeft))

// The ranking window on one ranking, shown at once or behind the fade.
struct RankingWindowArgs {
  RankType type = RankType::BP;
  bool fade = false;
};
BOOST_DESCRIBE_STRUCT(RankingWindowArgs, (), (type, fade))

// The party popup: its mode, the other player's name and, for an invitation
// sent or received, that player's id (none while the invitation waits).
struct PartyPopupArgs {
  ePartyPopupMode mode = ePartyPopupMode::InitInviteRecv;
  std::string name;
  std::optional<uint32_t> playerId;
};
BOOST_DESCRIBE_STRUCT(PartyPopupArgs, (), (mode, name, playerId))

// A random box opened: its rewards, the box's slot and how many were opened;
// the result also names the shop goods it came from (0: the bag).
struct RandomItemArgs {
  std::vector<GRewardInfo> rewards;
  int32_t itemSlot = 0;
  int32_t count = 0;
  int32_t shopId = 0;
};
BOOST_DESCRIBE_STRUCT(RandomItemArgs, (), (rewards, itemSlot, count, shopId))

// A card pack opened: its cards, the pack's slot and the shop goods (0: the bag).
struct CardPackArgs {
  std::vector<const DBC_Card*> cards;
  int32_t itemSlot = 0;
  int32_t shopId = 0;
};
BOOST_DESCRIBE_STRUCT(CardPackArgs, (), (cards, itemSlot, shopId))

class GDataWindows : public GBoundInterface<GDataWindows> {
 public:
  virtual ~GDataWindows() = default;

  // --- the user data store
  // The pre-game window reloads its character (and redraws when visible).
  virtual void RefreshPreprocessCharacter() {}

  // --- shops
  virtual bool IsShopVisible() { return false; }
  virtual bool IsShopLoaded() { return false; }  // made, shown or not
  virtual void ShowShop(const ShopWindowArgs&) {}
  virtual void RefreshShop(Type_ShopTab) {}      // the shown shop changes tab
  virtual void UpdateShopSlot(int32_t) {}        // one goods' slot after a purchase
  virtual void ShowNpcShop(const NpcShopWindowArgs&) {}
  virtual void ShowCharacterEquipment() {}       // the character window on its equipment page
  virtual void ShowCardInventory() {}            // the card menu

  // --- social
  virtual void ShowRanking(const RankingWindowArgs&) {}
  virtual bool IsChatVisible() { return false; }
  virtual void ShowPartyPopup(const PartyPopupArgs&) {}
  virtual void ClosePartyPopup() {}
  virtual void ShowSocialMain() {}
  // The HUD's party frames, and the party window when it is visible.
  virtual void RefreshPartyViews() {}
  // The guild window shows and, once ready, shows its page once more.
  virtual void ResetGuildWindow() {}
  // The badge's brightness override on `image`, set by `badge`.
  virtual void BrightenBadge(engine::GameObject* /*badge*/, engine::GameObject* /*image*/, int32_t /*order*/) {}
  // A ranking reward's button (a component on it) enabled while claimable.
  virtual void SetRankRewardButton(engine::Component* /*button*/, bool /*claimable*/) {}

  // --- items and boxes
  // The effect window's random-box flash; `onComplete` runs when it ends.
  virtual void PlayRandomBoxEffect(std::function<void()> /*onComplete*/) {}
  // The effect window closes, and the results it carries with it.
  virtual void CloseEffectWindow() {}
  virtual void ShowRandomItemOpen(const RandomItemArgs&) {}
  virtual void ShowRandomItemResult(const RandomItemArgs&) {}  // closes with the effect window
  virtual void ShowCardPackOpen(const CardPackArgs&) {}
  virtual void ShowCardPackResult(const CardPackArgs&) {}
  virtual void CloseCardPackResult() {}
  // The login's notice queue: new items to compare, attendance windows.
  virtual void OfferCompareItem(const std::shared_ptr<GItem>&) {}
  virtual void WithdrawCompareItem(const std::shared_ptr<GItem>&) {}
  virtual void QueueAttendance() {}
  virtual void QueueEventAttendance() {}
  // The queue holds still while any requester (a class name) pauses it.
  virtual void PauseNotices(std::string_view /*requester*/, bool /*pause*/) {}
  // The comparison popups of new equipment and of a new card pack.
  virtual void ShowCompareItems(const std::vector<std::shared_ptr<GItem>>&) {}
  virtual void CloseCompareItems() {}
  virtual void OfferCardPack(const std::shared_ptr<GItem>&) {}
  virtual void CloseCardPackOffer() {}

  // --- cards
  // The card menu's tab, none when the menu is not made.
  virtual std::optional<int32_t> CardMenuTab() { return std::nullopt; }

  // --- account
  // The top, middle and bottom layers close (the tutorial's and the top-most stay).
  virtual void CloseTopLayers() {}
};
