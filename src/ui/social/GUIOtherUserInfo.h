#pragma once
// Another player's details as the server sends them (PLAYER_DETAIL): level
// and name, attack and defence, owned cards per rarity, the duel record and
// scores, the worn items around a 3D model in the player's avatar costume,
// and the military rank; buttons invite the player to a party, ask for
// friendship, or open the duel request while the player is in the field.
//
// Only items of slots 1 to 15 (the anchors there are) are shown, one per
// slot: a later item of a slot already filled and an item without its table
// row are skipped. A rarity the card counts do not reach counts 0. The name
// is shown with its markup escaped.
//
// GUIWndOtherUserInfo is the shell ("Char_OtherUserInfo" and the small chat
// view's "Chat_SmallWindow", middle layer, modal, covering); the back key
// closes it through the part's close button.

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "net/protocol/records/LoginMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GChatViewTypeSimple;
class GItem;
class GUI3dUITexture;
class GUICharSlot;
class GUIKavraFont;
struct GPlayerData;
namespace engine {
class Sprite;
}

class GUIOtherUserInfo : public GUIWndBase {
 public:
  static constexpr int kEquipSlotCount = 15;

  std::vector<engine::Ref<engine::GameObject>> m_EquipSlotDummy;
  engine::Ref<GUI3dUITexture> PreviewTexture;
  engine::Ref<GUIKavraFont> LevelAndName, Label_ATK, Label_DEF;
  engine::Ref<GUIKavraFont> RareCardValue, HeroCardValue, LegendCardValue, ImmortalCardValue, mythologyCardValue;
  engine::Ref<GUIKavraFont> PKState, PKScore, CombatPoint, HornorScore;
  engine::Ref<engine::Sprite> MilRankSprite;
  engine::Ref<GUIKavraFont> MilRankName;
  engine::Ref<engine::GameObject> ChatPosition;
  BOOST_DESCRIBE_CLASS(GUIOtherUserInfo, (),
                       (m_EquipSlotDummy, PreviewTexture, LevelAndName, Label_ATK, Label_DEF, RareCardValue,
                        HeroCardValue, LegendCardValue, ImmortalCardValue, mythologyCardValue, PKState, PKScore,
                        CombatPoint, HornorScore, MilRankSprite, MilRankName, ChatPosition),
                       (), ())

  std::vector<engine::Ref<GUICharSlot>> m_EquipSlot;
  uint64_t m_ObjectId = 0;
  NDPlayerDetail m_OtherplayerDetail;
  std::map<Type_EquipSlot, std::shared_ptr<GItem>> otherPlayerEquipItems;
  // The record the model was built from (the job in the avatar costume).
  std::shared_ptr<GPlayerData> m_ModelData;

  void onClose() override;

  void SetInfo(const NDPlayerDetail& detail);
  void CreateSlot();
  void CreateItemInfo(const std::vector<GPropertyBag>& items, GPlayerData& data);
  static void AvatarInfo(GPlayerData& data, const GItem& item);
  void RefreshEquipSlot(const std::shared_ptr<GItem>& item);
  void ClickAction(const std::shared_ptr<GItem>& item);
  void NoneAction(const std::shared_ptr<GItem>&) {}

  void CloseButton();
  void InviteParty();
  void OnAddFriend();
  void AddFriendStep1();
  void OnPvpButton();

  // The win rate shown: wins over all duels in percent, truncated; 0 without duels.
  static int32_t WinRate(int32_t wins, int32_t losses);

 private:
  void RemoveModel();
};

class GUIWndOtherUserInfo : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;

  void SetInfo(const NDPlayerDetail& detail);
  GUIOtherUserInfo* Part();
  // Shows the window filled with the record (the answer to a player's details).
  static GUIWndOtherUserInfo* Open(const NDPlayerDetail& detail);

 private:
  engine::Ref<GUIOtherUserInfo> m_OtherUserInfo;
  // The small chat view, started once at the part's chat position.
  engine::Ref<GChatViewTypeSimple> m_Chat;
};
