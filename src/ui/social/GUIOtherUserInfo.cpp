/*
 * Fills another player's profile from one NDPlayerDetail record and carries out its buttons.
 * SetInfo drops the previous model and items, builds a GPlayerData from the job, writes the
 * labels, places the worn items and only then adds the 3D model, because avatar items write their
 * table ids into that same GPlayerData. The slot icons are taken from GItemIconMgr on the first
 * fill, reused by later ones and given back by CloseButton. The shell finds the part among its
 * children and passes the record on; Open shows the shell before filling it.
 */
#include "ui/social/GUIOtherUserInfo.h"

#include <any>
#include <cmath>

#include "player/GUtil_Content.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_MilitaryRank.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "masterdata/types/Type_CardRare.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_Job.h"
#include "net/GTCPSender.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/social/GMsnMgr.h"
#include "player/social/GPartyMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GPlayer.h"
#include "world/players/GPlayerAnimName.h"

using namespace GUISocialUtil;

namespace {

// Local coordinate at which icons without an item are parked; they are moved away rather than
// deactivated.
constexpr float kOutOfSight = 1000000.0f;

std::string Text(int32_t value) { return std::to_string(value); }

}  // namespace

// The sum is made in 64 bits, so two large counts cannot overflow it, and a sum of 0 is replaced
// by 1 to avoid dividing by zero. With 1 win and 2 losses, 100 / 3 = 33.33 gives 33.
int32_t GUIOtherUserInfo::WinRate(int32_t wins, int32_t losses) {
  const int64_t all = static_cast<int64_t>(wins) + losses;
  const double divisor = all == 0 ? 1.0 : static_cast<double>(all);
  return static_cast<int32_t>(std::trunc(static_cast<double>(wins) * 100.0 / divisor));
}

// Does nothing without the render manager or the preview texture. It runs both on closing and
// before each refill, so a new model does not join the old one on the texture.
void GUIOtherUserInfo::RemoveModel() {
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  if (GUI3dUITexture* texture = PreviewTexture.Get(); renders && texture) renders->RemoveRender(texture);
}

void GUIOtherUserInfo::onClose() {
  GUIWndBase::onClose();
  RemoveModel();
}

void GUIOtherUserInfo::SetInfo(const NDPlayerDetail& detail) {
  RemoveModel();
  // Needed before a refill: CreateItemInfo keeps the first item of a slot, so an item left from
  // the previous player would shut out the new one.
  otherPlayerEquipItems.clear();
  m_OtherplayerDetail = detail;
  m_ObjectId = detail.ObjectId;
  // The items and the model both depend on this record, so a null one skips those steps while the
  // labels are still written.
  std::shared_ptr<GPlayerData> data =
      GPlayer::JobToPlayerData(static_cast<Type_Job>(detail.Job), engine::Vector3::zero(), 0.0f);
  m_ModelData = data;

  SetText(LevelAndName, UIText(Type_UIGameString::Others_LeftSide_Level, Text(detail.Level), Escaped(detail.Name)));
  // The fraction is cut off, not rounded: 1234.9 shows as 1234.
  SetText(Label_ATK, UIText(Type_UIGameString::Others_LeftSide_AP, Text(static_cast<int32_t>(std::trunc(detail.ATK)))));
  SetText(Label_DEF, UIText(Type_UIGameString::Others_LeftSide_DP, Text(static_cast<int32_t>(std::trunc(detail.DEF)))));
  const struct {
    const engine::Ref<GUIKavraFont>* label;
    Type_UIGameString text;
    Type_CardRare rare;
  } cards[] = {
      {&RareCardValue, Type_UIGameString::Others_RightSide_RareGrade, Type_CardRare::Rare},
      {&HeroCardValue, Type_UIGameString::Others_RightSide_HeroGrade, Type_CardRare::Hero},
      {&LegendCardValue, Type_UIGameString::Others_RightSide_LegendGrade, Type_CardRare::Legend},
      {&ImmortalCardValue, Type_UIGameString::Others_RightSide_ImmortalGrade, Type_CardRare::Immortal},
      {&mythologyCardValue, Type_UIGameString::Others_RightSide_MythologyGrade, Type_CardRare::Myth},
  };
  for (const auto& c : cards) {
    // The index is the rarity's own enum value, not its position in the array above.
    const size_t at = static_cast<size_t>(c.rare);
    const int32_t count = at < detail.CardTypes.size() ? detail.CardTypes[at] : 0;
    SetText(*c.label, UIText(c.text, DBC_Type_CardRare::ToColorString(c.rare), Text(count)));
  }
  SetText(PKState, UIText(Type_UIGameString::Others_RightSide_PKScore, Text(detail.PKWin), Text(detail.PKLose),
                          Text(WinRate(detail.PKWin, detail.PKLose))));
  SetText(PKScore, Text(detail.PKScore));
  SetText(CombatPoint, Text(detail.CombatScore));
  SetText(HornorScore, Text(detail.HornorScore));

  // The icons have to exist before the items are laid out on them.
  CreateSlot();
  if (data) CreateItemInfo(detail.EquipItems, *data);

  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  // The model comes after CreateItemInfo, which has by then put the avatar armor, booster and
  // weapon ids into data.
  if (GUI3dUITexture* texture = PreviewTexture.Get(); renders && texture && data)
    if (GUI3dPlayer* model = renders->AddPlayer(data, texture, true))
      model->ChangeMotion(GPlayerAnimName::eAnim::Common_UI_Idle, true);

  // The record's rank is one lower than the table id: rank 0 reads row 1.
  if (const DBC_MilitaryRank* rank = DBC_MilitaryRank::GetById(detail.MilitaryRank + 1)) {
    if (engine::Sprite* icon = MilRankSprite.Get()) icon->SetSpriteName(rank->Icon);
    SetText(MilRankName, DBC_Type_MilitaryRank::ToColorString(rank->MilitaryRankName));
  }
}

// Allocates only while the list is empty, so showing a second player in the same window reuses the
// icons.
void GUIOtherUserInfo::CreateSlot() {
  if (!m_EquipSlot.empty()) return;
  for (const auto& anchor : m_EquipSlotDummy) {
    engine::GameObject* at = anchor.Get();
    auto* icon = dynamic_cast<GUICharSlot*>(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, at, at));
    if (icon) {
      icon->SetState(Type_ItemSlotState::Custom);
      icon->SetIconType(GItemSlotType::Medium);
      icon->SetSimplePopup();
    }
    // A missing icon keeps the index of the later ones.
    m_EquipSlot.emplace_back(icon);
  }
}

// Works in two passes: the first picks the items and completes the map and the avatar ids, the
// second puts the icons in place. An item that cannot be converted, has no table row or falls
// outside the slots is left out without stopping the rest.
void GUIOtherUserInfo::CreateItemInfo(const std::vector<GPropertyBag>& items, GPlayerData& data) {
  // An icon out of sight holds nothing: neither the item of the player shown
  // before nor one it showed in another window before the pool gave it here.
  for (const auto& icon : m_EquipSlot)
    if (GUICharSlot* slot = icon.Get()) {
      slot->SetEmpty();
      slot->transform()->SetLocalPosition(engine::Vector3(kOutOfSight, kOutOfSight, kOutOfSight));
    }
  for (const GPropertyBag& bag : items) {
    auto record = std::make_shared<GItemData>();
    if (!Extensions::CopyToObject(bag, *record)) continue;
    auto item = std::make_shared<GItem>();
    if (!item->Create(record)) continue;  // no table row
    item->UnLimit = true;
    const Type_EquipSlot slot = item->GetEquipSlot();
    const int32_t key = static_cast<int32_t>(slot);
    // Slots count from 1, so 0 and 16 are both dropped, while 15 is still taken.
    if (key < 1 || key > kEquipSlotCount) continue;
    // This check stands before AvatarInfo so that a second item of a slot cannot change the
    // costume either.
    if (!otherPlayerEquipItems.emplace(slot, item).second) continue;  // the first of a slot stays
    AvatarInfo(data, *item);
  }
  // Done after the loop because each icon is handed the whole map, which must be complete by then.
  for (const auto& [slot, item] : otherPlayerEquipItems) RefreshEquipSlot(item);
}

// Changes the costume only for items of the avatar category in the body, booster or weapon slot;
// for other items the record stays as it was.
void GUIOtherUserInfo::AvatarInfo(GPlayerData& data, const GItem& item) {
  if (item.GetCategory() != Type_ItemCategory::Avatar) return;
  switch (item.GetEquipSlot()) {
    case Type_EquipSlot::AvatarBody: data.AvatarArmor = item.GetTableId(); break;
    case Type_EquipSlot::AvatarBooster: data.AvatarBooster = item.GetTableId(); break;
    case Type_EquipSlot::AvatarWeapon: data.AvatarWeapon = item.GetTableId(); break;
    default: break;
  }
}

void GUIOtherUserInfo::RefreshEquipSlot(const std::shared_ptr<GItem>& item) {
  if (!item) return;
  // Slot 1 uses icon 0 and slot 15 icon 14. The list is as long as the anchors set on the part, so
  // a slot beyond them is skipped.
  const int32_t index = static_cast<int32_t>(item->GetEquipSlot()) - 1;
  if (index < 0 || index >= static_cast<int32_t>(m_EquipSlot.size())) return;
  GUICharSlot* icon = m_EquipSlot[static_cast<size_t>(index)].Get();
  if (!icon) return;
  // Brings the icon back from its parking place onto its anchor.
  icon->transform()->SetLocalPosition(engine::Vector3::zero());
  icon->SetInfo(item, otherPlayerEquipItems);
}

// Opens the item popup on the left and gives its button bar a single center button, Confirm, whose
// callback is empty.
void GUIOtherUserInfo::ClickAction(const std::shared_ptr<GItem>& item) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!item || !popups) return;
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Left, item, {}));
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
  bar->SetCenter(Type_UIGameString::Confirm, [](const std::shared_ptr<GItem>&) {}, true);
}

void GUIOtherUserInfo::CloseButton() {
  if (GUIWndBase* owner = m_Owner.Get())
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->CloseUI(owner, false);
  for (const auto& icon : m_EquipSlot)
    if (GUICharSlot* slot = icon.Get()) GItemIconMgr::FreeItemIcon(slot);
  // CreateSlot allocates only into an empty list, so without this the next fill would use icons
  // already given back.
  m_EquipSlot.clear();
}

void GUIOtherUserInfo::InviteParty() {
  if (GPartyMgr* party = GPartyMgr::Get())
    party->Send_GroupInvite(GUtil::ObjectIdToPlayerId(m_ObjectId), m_OtherplayerDetail.Name);
}

// First step of a friend request: the list of friends is asked for, and the request itself follows
// in AddFriendStep1. The action is set before asking, so it is in place when the answer comes, and
// it holds a Ref checked on use because the part may be gone by then.
void GUIOtherUserInfo::OnAddFriend() {
  GMsnMgr::Get()->SetRefreshUIAction([ref = engine::Ref<GUIOtherUserInfo>(this)] {
    if (GUIOtherUserInfo* part = ref.Get()) part->AddFriendStep1();
  });
  GTCPSender::GetMsnList_Normal();
}

void GUIOtherUserInfo::AddFriendStep1() {
  // Cleared first so that a later refresh of the list does not send the request again.
  GMsnMgr::Get()->ClearRefreshUIAction();
  GTCPSender::MsnRequestFriend(m_OtherplayerDetail.PlayerId);
}

// Compares object ids with the players now in the field, since the record may describe someone who
// has left; in that case a message box appears instead.
void GUIOtherUserInfo::OnPvpButton() {
  GObjectMgr* objects = GObjectMgr::Get();
  bool present = false;
  if (objects)
    for (GOtherPlayer* other : objects->FindOtherPlayers())
      if (other && other->GetObjectID() == m_OtherplayerDetail.ObjectId) present = true;
  if (present) {
    if (GUIMgr* mgr = GUIMgr::Get())
      mgr->OpenUI<GUIWindowPvpMode>([enemy = m_OtherplayerDetail](GUIWindowPvpMode& w) { w.Begin(enemy); });
    return;
  }
  OkBox(kConfirm, UIText(Type_UIGameString::Mode_Duel_PopUp_LogOut));
}

// -- the shell

void GUIWndOtherUserInfo::onCreate() {
  m_bCoverLowerWindows = true;
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Char_OtherUserInfo"));
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Chat_SmallWindow"));
  GUIWindow::onCreate();
  // Looks the part up after the base call and keeps the reference for later use.
  Part();
}

void GUIWndOtherUserInfo::onInitialize() {
  GUIWindow::onInitialize();
  // Drops the reference kept from before so that Part searches the children afresh.
  m_OtherUserInfo.Reset(nullptr);
  GUIOtherUserInfo* part = Part();
  // The chat view is started once; a repeated initialization stops here while the reference holds.
  if (m_Chat) return;
  m_Chat.Reset(GetChildWnd<GChatViewTypeSimple>());
  if (GChatViewTypeSimple* chat = m_Chat.Get()) chat->Begin(part ? part->ChatPosition.Get() : nullptr);
}

void GUIWndOtherUserInfo::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWndOtherUserInfo::onBack() {
  GUIWindow::onBack();
  // Goes through the part's button rather than closing the window directly, so the slot icons are
  // given back as well.
  if (GUIOtherUserInfo* part = Part()) part->CloseButton();
  return true;
}

// Searches the children only while no part is held, so callers need not care whether the lookup
// has happened; the result can be null.
GUIOtherUserInfo* GUIWndOtherUserInfo::Part() {
  if (!m_OtherUserInfo) m_OtherUserInfo.Reset(GetChildWnd<GUIOtherUserInfo>());
  return m_OtherUserInfo.Get();
}

void GUIWndOtherUserInfo::SetInfo(const NDPlayerDetail& detail) {
  if (GUIOtherUserInfo* part = Part()) part->SetInfo(detail);
}

// Returns null when there is no window manager. The callback owns a copy of the record and calls
// onShow before filling the part.
GUIWndOtherUserInfo* GUIWndOtherUserInfo::Open(const NDPlayerDetail& detail) {
  GUIMgr* mgr = GUIMgr::GetIfSafe();
  if (!mgr) return nullptr;
  return mgr->OpenUI<GUIWndOtherUserInfo>([detail](GUIWndOtherUserInfo& wnd) {
    wnd.onShow({});
    wnd.SetInfo(detail);
  });
}
