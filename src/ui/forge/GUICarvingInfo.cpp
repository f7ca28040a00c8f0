/*
 * Draws the main item's sockets and turns the player's choices into the add, swap, level-up and
 * release requests. SetInfo takes the item and goes to Select mode; a socket button then stores
 * the socket and changes the window's mode, and a stone click marks the stone in the item
 * manager's inventory selection, which the confirm methods read back. Add, swap and level-up keep
 * what was sent until the Recv methods show the result, and confirming it leads to
 * ConfirmNextStep. Release instead registers its callbacks with the item manager before sending.
 * m_SelectSocketIndex counts from 1, with 0 for none, while m_SocketIndex of the release counts
 * from 0, with -1 for none.
 */
#include <algorithm>
#include <utility>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/types/Type_ItemInven.h"
#include "net/GTCPSender.h"
#include "net/protocol/GItemData.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUICarvingResult.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;
using Look = GUICarvingSlot::CarvingType;

GItemMgr* Items() { return GItemMgr::GetIfSafe(); }

void SetLabel(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void GoToEquipment() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->FadeUI<GUIWndCharacterFlag>(ObjectArray{PrefabName::Char_Equipment});
}

// One usage event of a carving operation: the main item and the stone row.
void TrackCarving(const char* word, const GItem& main, const DBC_Item& stone) {
  forge::TrackEquipment(word, {forge::ItemTriple(main), forge::RowPair(stone)});
}

}  // namespace

// ---------------------------------------------------------------------------
// GUICarvingSlot

void GUICarvingSlot::Initialize() {
  // Hands back an icon from an earlier call first, since ResetData runs this on the same slots
  // each time and would otherwise leave the old icon allocated.
  FreeItem();
  StoneIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, IconDummyPosition.Get(), nullptr));
}

// The reference is dropped after the icon goes back to the icon manager, so a second call finds no
// icon and does nothing.
void GUICarvingSlot::FreeItem() {
  if (GUIItemSlot* icon = StoneIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  StoneIcon.Reset();
}

// Clears what is drawn and leaves m_Info, m_ShowType and ButtonGroup as they were; a caller that
// wants a definite look follows up with SetChangeMode.
void GUICarvingSlot::ResetUI() {
  if (GUIItemSlot* icon = StoneIcon.Get()) {
    icon->SetEmpty();
    icon->SetInfo(nullptr);
    icon->gameObject()->SetActive(false);
  }
  forge::Show(NoneGroup, false);
  forge::Show(EmptyGroup, false);
  forge::Show(FullGroup, false);
  forge::Show(BlockBg, false);
  SetLabel(Name, "");
  SetLabel(Effect, "");
  forge::Show(Select, false);
  // Shown again here because SetChangeMode only ever hides this button, for a stone at the highest
  // level.
  forge::Show(UpgradeButton, true);
}

// Picks the look from the record: no record gives None, group 0 gives Empty, and a positive group
// gives Full with its stone. A negative group leaves the slot in the cleared state of ResetUI.
void GUICarvingSlot::SetInfo(const std::optional<ForgeSocketInfo>& info) {
  ResetUI();
  if (!info) {
    SetChangeMode(Look::None);
  } else if (info->Socket == 0) {
    SetChangeMode(Look::Empty);
  } else if (info->Socket > 0) {
    // Has to come before the Full look, which reads the level from m_Info to decide whether the
    // upgrade button stays.
    SetMaterialStone(*info);
    SetChangeMode(Look::Full);
  }
}

// Switches the groups and the icon's lock to one look and remembers it in m_ShowType, which
// OnBlock tests later. Stone, name and effect are filled in by the callers. LevelUp is remembered
// but changes nothing on screen.
void GUICarvingSlot::SetChangeMode(Look mode) {
  m_ShowType = mode;
  GUIItemSlot* icon = StoneIcon.Get();
  switch (mode) {
    case Look::None:
      forge::Show(NoneGroup, true);
      forge::Show(EmptyGroup, false);
      forge::Show(FullGroup, false);
      forge::Show(ButtonGroup, false);
      if (icon) icon->SetLock(true, forge::Text(Type_UIGameString::Item_DetailInfo_SelectUnable));
      break;
    case Look::Empty:
      forge::Show(NoneGroup, false);
      forge::Show(EmptyGroup, true);
      forge::Show(FullGroup, false);
      forge::Show(ButtonGroup, false);
      if (icon) icon->SetLock(false, "");
      break;
    case Look::Full:
      forge::Show(NoneGroup, false);
      forge::Show(EmptyGroup, false);
      forge::Show(FullGroup, true);
      forge::Show(ButtonGroup, true);
      if (icon) {
        icon->SetLock(false, "");
        icon->SetColliderStatus(false);
      }
      // The same limit as in CheckCanLevelUp, so a stone that cannot rise any further offers no
      // upgrade button.
      if (m_Info && m_Info->Lv == GUIReinforce::HolyStoneUpgradeMaxLev) forge::Show(UpgradeButton, false);
      break;
    case Look::Change:
      forge::Show(NoneGroup, false);
      forge::Show(EmptyGroup, false);
      forge::Show(FullGroup, true);
      forge::Show(ButtonGroup, false);
      if (icon) {
        icon->SetLock(false, "");
        icon->SetColliderStatus(false);
      }
      break;
    case Look::LevelUp: break;
  }
}

// A socketed stone exists only as group, level and experience in the main item's record, so the
// icon is filled from the group's table row and not from a GItem.
void GUICarvingSlot::SetMaterialStone(const ForgeSocketInfo& info) {
  m_Info = info;
  const DBC_Item* row = forge::StoneItem(info.Socket);
  // m_Info is already stored at this point, so the level stays readable even for a group without
  // an item row; the icon then remains hidden as ResetUI left it.
  if (!row) return;
  if (GUIItemSlot* icon = StoneIcon.Get()) {
    icon->SetInfoMdb(row, 1);
    icon->gameObject()->SetActive(true);
  }
  forge::Show(ButtonGroup, true);
  SetStoneLabels(info.Socket, row->ItemName(), info.Lv);
}

// Draws a stone that is a real item, such as one picked from the bag. isEquiped overrides the
// button state SetChangeMode has just set; the preview of a picked stone passes false, because the
// socket's buttons act on the stone already in the socket. Only the Change look fills the icon,
// while Full sets just the labels.
void GUICarvingSlot::SetStone(Look mode, const ItemPtr& item, bool isEquiped) {
  ResetUI();
  switch (mode) {
    case Look::None:
    case Look::Empty: SetChangeMode(mode); return;
    case Look::Full:
      SetChangeMode(Look::Full);
      forge::Show(ButtonGroup, isEquiped);
      break;
    case Look::Change:
      SetChangeMode(Look::Change);
      forge::Show(ButtonGroup, isEquiped);
      if (GUIItemSlot* icon = StoneIcon.Get()) {
        icon->gameObject()->SetActive(true);
        icon->SetInfo(item);
      }
      break;
    case Look::LevelUp: return;
  }
  // A stone without item data passes level 0, which SetStoneLabels reads as level 1.
  if (item && item->ItemTable)
    SetStoneLabels(item->ItemTable->HolystoneGroupID, item->ItemTable->ItemName(),
                   item->ItemData ? item->ItemData->Level : 0);
}

void GUICarvingSlot::ShowButton(bool isShow) { forge::Show(ButtonGroup, isShow); }

// Level 0 counts as 1, so group 5 at level 0 is looked up as group 5, level 1. Without a table row
// the labels and the remembered name keep their previous contents.
void GUICarvingSlot::SetStoneLabels(int32_t holystoneId, const std::string& name, int32_t level) {
  if (level == 0) level = 1;
  const DBC_Item_HolyStone* row = forge::StoneRow(holystoneId, level);
  if (!row) {
    GLog::LogWarning("HolystoneTable Error");
    return;
  }
  selectedHolystoneName = name;
  SetLabel(Effect, forge::StoneScript(*row, holystoneTag));
  if (GUIKavraFont* label = Name.Get()) label->SetText(Type_UIGameString::Forge_ItemCarving_HolyStoneName, level, name);
}

// The action sits on the icon, so it is lost if the slot has none yet; SetSocketStatus therefore
// initializes the slot before calling this.
void GUICarvingSlot::SetCustomClickEvent(std::function<void()> act) {
  if (GUIItemSlot* icon = StoneIcon.Get()) icon->SetClickAction(std::move(act));
}

void GUICarvingSlot::OnSelect(bool isShow) { forge::Show(Select, isShow); }

// Only a slot in the Full look gets the cover, so empty and closed sockets stay uncovered; taking
// the cover off works in every look.
void GUICarvingSlot::OnBlock(bool block) {
  if (!block) forge::Show(BlockBg, false);
  else if (m_ShowType == Look::Full) forge::Show(BlockBg, true);
}

void GUICarvingSlot::EmptyBlock() { forge::Show(BlockBg, false); }

// Adds up the gold for feeding materialCount stones one after another, each charged at the level
// reached so far, with surplus experience carried over. Say a stone gives 60, level 1 needs 100 at
// 10 gold and level 2 needs 200 at 20 gold. From zero experience, three stones cost 10 + 10 + 20 =
// 40: the second overshoots by 20, leaving 180 to go at level 2 when the third is charged.
void GUICarvingSlot::SetTotalAmount(int32_t materialCount, const std::function<void(int32_t)>& actEvt) {
  // Without a stored socket the callback is not called at all, whereas a missing table row still
  // reports a sum of 0.
  if (!m_Info) return;
  const DBC_Item* stone = forge::StoneItem(m_Info->Socket);
  const int32_t materialExp = stone ? stone->MaterialEXP : 0;
  int32_t level = m_Info->Lv;
  const DBC_Item_HolyStone* row = forge::StoneRow(m_Info->Socket, level);
  int32_t remaining = (row ? row->ReqEXP : 0) - m_Info->Exp;
  int32_t sum = 0;
  for (int32_t i = 0; i < materialCount && row; ++i) {
    sum += row->RequireGold;
    remaining -= materialExp;
    if (remaining <= 0) {
      const DBC_Item_HolyStone* next = forge::StoneRow(m_Info->Socket, level + 1);
      // There is no higher level to reach, so the remaining stones are not charged.
      if (!next) break;
      ++level;
      row = next;
      remaining += row->ReqEXP;
    }
  }
  if (actEvt) actEvt(sum);
}

// ---------------------------------------------------------------------------
// GUICarvingInfo

GUICarvingInfo::GUICarvingInfo()
    : m_RefreshData(engine::Action::Bind(this, &GUICarvingInfo::RefreshData)),
      m_RecvRelease(engine::Action::Bind(this, &GUICarvingInfo::RecvReleaseHolystone)),
      m_ConfirmNext(engine::Action::Bind(this, &GUICarvingInfo::ConfirmNextStep)) {}

// Returns three entries in socket order whatever the item, so callers that have checked the socket
// number may index without testing the size. An item without data yields three closed, empty
// sockets. Whether a socket is open comes from the item's flags, not from its socket record.
std::vector<ForgeSocketInfo> GUICarvingInfo::Sockets(const GItem& item) {
  const GItemData* d = item.ItemData.get();
  if (!d) return std::vector<ForgeSocketInfo>(3);
  return {{d->Socket01, d->SocketLv01, d->SocketExp01, item.HasFlags(ItemFlags::OpenSlot1)},
          {d->Socket02, d->SocketLv02, d->SocketExp02, item.HasFlags(ItemFlags::OpenSlot2)},
          {d->Socket03, d->SocketLv03, d->SocketExp03, item.HasFlags(ItemFlags::OpenSlot3)}};
}

// Takes socket numbers from 1. The value 0 for "none chosen" yields null, which lets callers pass
// m_SelectSocketIndex without testing it first.
GUICarvingSlot* GUICarvingInfo::SocketSlot(int32_t socket) const {
  if (socket < 1 || socket > static_cast<int32_t>(SocketGroup.size())) return nullptr;
  return SocketGroup[static_cast<size_t>(socket - 1)].Get();
}

// The selection holds bag slot numbers, not items, so the stone is looked up afresh on each call.
// Null without a manager or a selection.
ItemPtr GUICarvingInfo::FirstSelectedStone() const {
  GItemMgr* items = Items();
  if (!items || items->GetInventorySelects().empty()) return nullptr;
  return items->GetInventoryItem(items->GetInventorySelects().front());
}

// Lays the panel out for one mode. Title, covers and both carving buttons are reset first, so each
// case only has to switch on what it needs.
void GUICarvingInfo::SetChangeMode(GForgeMode mode) {
  if (GUIKavraFont* title = InfoWindowTitleGuideLabel.Get())
    title->SetText(Type_UIGameString::Forge_ItemCarving_SelectCarvingSlot);
  SetAnyBlockSlot();
  forge::Show(BtnCarvingActive, false);
  forge::Show(BtnCarvingDiactive, false);
  switch (mode) {
    case GForgeMode::None:
      m_ItemSelectState = Type_ItemSlotState::Custom;
      forge::Show(NoneGroup, true);
      forge::Show(SelectGroup, false);
      ModePanelCtrl(true, false);
      if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetLock(false, "");
      ShowSocketEmpty();
      if (GUIKavraFont* title = InfoWindowTitleGuideLabel.Get())
        title->SetText(Type_UIGameString::Forge_ItemCarving_Title);
      break;
    case GForgeMode::Select:
      forge::Show(NoneGroup, false);
      forge::Show(SelectGroup, true);
      // Cleared before the sockets are drawn, because SetSocketStatus would otherwise paint a
      // still selected stone into the socket chosen earlier.
      m_SelectSocketIndex = 0;
      SetSelectSlot(0);
      SetSocketStatus(m_SelectItem);
      if (GUIKavraFont* text = StonePanelDescribeText.Get())
        text->SetText(Type_UIGameString::Forge_ItemCarving_HolyStoneGuide);
      ModePanelCtrl(true, false);
      break;
    case GForgeMode::StoneChange:
      forge::Show(NoneGroup, false);
      forge::Show(SelectGroup, true);
      forge::Show(BtnCarvingDiactive, true);
      SetSocketStatus(m_SelectItem);
      // Must follow SetSocketStatus, whose ResetUI on each slot hides the selection marker.
      SetSelectSlot(m_SelectSocketIndex);
      if (GUIKavraFont* text = StonePanelDescribeText.Get())
        text->SetText(Type_UIGameString::Forge_ItemCarving_HolyStoneGuide);
      ModePanelCtrl(false, true);
      break;
    case GForgeMode::StoneLevelUp:
      forge::Show(NoneGroup, false);
      forge::Show(SelectGroup, true);
      // Covers the other filled sockets, going by the looks of the last drawing. The sockets are
      // not redrawn in this case, as that would take the covers off again; OnStartLevelUp has
      // drawn them just before.
      SetBlockSlot();
      SetSelectSlot(m_SelectSocketIndex);
      ModePanelCtrl(false, true);
      break;
  }
  if (GUICarving* panel = CarvingPanel.Get()) panel->SlotChangeState(m_ItemSelectState);
}

// Shows the item list, the stone list or neither, and rebuilds only a list that is shown. The
// scroll-to-top flags are raised first so that they are already set when the rebuild starts.
void GUICarvingInfo::ModePanelCtrl(bool itemGroup, bool stoneGroup) {
  GUICarving* panel = CarvingPanel.Get();
  if (panel) panel->SetScrollTop();
  forge::Show(ItemScrollPanel, itemGroup);
  if (itemGroup && panel) panel->RefreshItemList();
  forge::Show(StoneScrollPanel, stoneGroup);
  if (stoneGroup && panel) panel->RefreshStoneList();
}

// Takes the marker off all sockets before setting one, so at most one is marked; 0 leaves none
// marked.
void GUICarvingInfo::SetSelectSlot(int32_t socket) {
  for (const auto& slot : SocketGroup)
    if (GUICarvingSlot* s = slot.Get()) s->OnSelect(false);
  if (GUICarvingSlot* s = SocketSlot(socket)) s->OnSelect(true);
}

// With socket 2 chosen, sockets 1 and 3 are asked to cover themselves and socket 2 to uncover.
void GUICarvingInfo::SetBlockSlot() {
  for (int32_t n = 1; n <= static_cast<int32_t>(SocketGroup.size()); ++n)
    if (GUICarvingSlot* s = SocketSlot(n)) s->OnBlock(n != m_SelectSocketIndex);
}

void GUICarvingInfo::SetAnyBlockSlot() {
  for (const auto& slot : SocketGroup)
    if (GUICarvingSlot* s = slot.Get()) s->EmptyBlock();
}

void GUICarvingInfo::ShowSocketEmpty() {
  for (const auto& slot : SocketGroup)
    if (GUICarvingSlot* s = slot.Get()) s->ResetUI();
}

// Makes the item the main item and always ends in Select mode with no socket chosen. It also runs
// as the item manager's refresh action through RefreshData, so a bag update during a change or
// level-up brings the panel back to that state.
void GUICarvingInfo::SetInfo(const ItemPtr& item) {
  if (GItemMgr* items = Items()) {
    // Removing before adding keeps a single registration however often an item is set. This
    // happens before the null check, so even a call without an item renews it.
    items->RemoveRefreshAction(m_RefreshData);
    items->AddRefreshAction(m_RefreshData);
  }
  if (!item) {
    GLog::LogPellan("[CarvingInfo]Gitem Data is null");
    return;
  }
  m_SelectItem = item;
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetInfo(item);
  if (GUICarving* panel = CarvingPanel.Get()) panel->InitStoneData();
  SetSocketStatus(item);
  SetChangeMode(GForgeMode::Select);
}

void GUICarvingInfo::RefreshData() { SetInfo(m_SelectItem); }

// Redraws every socket from the item's current record, which discards markers, covers and
// previews. Sockets that are not open are hidden altogether.
void GUICarvingInfo::SetSocketStatus(const ItemPtr& item) {
  if (!item) return;
  const auto sockets = Sockets(*item);
  engine::Ref<GUICarvingInfo> self(this);
  for (size_t i = 0; i < SocketGroup.size() && i < sockets.size(); ++i) {
    GUICarvingSlot* slot = SocketGroup[i].Get();
    if (!slot) continue;
    // Icons are missing on the first drawing and after Close has freed them, so they are allocated
    // when needed.
    if (!slot->StoneIcon.Get()) slot->Initialize();
    if (sockets[i].Flags) {
      slot->gameObject()->SetActive(true);
      slot->SetInfo(sockets[i]);
    } else {
      slot->gameObject()->SetActive(false);
      slot->SetInfo(std::nullopt);
    }
    const int32_t socket = static_cast<int32_t>(i) + 1;
    // The loop index counts from 0 and the requests from 1, so the first slot reports socket 1.
    // The click holds a checked reference to the panel instead of a bare pointer, as the icon
    // belongs to the icon manager and may outlast the panel.
    slot->SetCustomClickEvent([self, socket] {
      if (self.Get()) self->OnStartChange(socket);
    });
  }
  // While a socket is chosen and a stone selected, the picked stone is drawn over the socket's own
  // contents, so a redraw in the middle of a change keeps the preview.
  if (m_SelectSocketIndex > 0)
    if (ItemPtr stone = FirstSelectedStone())
      if (GUICarvingSlot* chosen = SocketSlot(m_SelectSocketIndex)) chosen->SetStone(Look::Change, stone, false);
}

// Returns the panel to its state without an item and forgets any add, swap or level-up still
// waiting for its answer.
void GUICarvingInfo::ResetData() {
  for (const auto& slot : SocketGroup)
    if (GUICarvingSlot* s = slot.Get()) s->Initialize();
  // Dropped before the mode change, which refreshes the item list, so that GetMainItem already
  // reports no main item while the list is rebuilt.
  m_SelectItem.reset();
  SetChangeMode(GForgeMode::None);
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetEmpty();
  m_SelectSocketIndex = 0;
  m_SelectStoneSlot.clear();
  m_SentStone.reset();
  m_SentSocketIndex = 0;
  m_SentSocketLevel = 0;
}

// Stops the refreshes and gives the socket icons back; the next SetSocketStatus allocates new
// ones.
void GUICarvingInfo::Close() {
  if (GItemMgr* items = Items()) items->RemoveRefreshAction(m_RefreshData);
  for (const auto& slot : SocketGroup)
    if (GUICarvingSlot* s = slot.Get()) s->FreeItem();
}

// The panel keeps the icon until SetItemIconEmpty gives it back to the icon manager. The callback
// passed along takes the main item off through the window, provided the window still exists.
void GUICarvingInfo::SetItemIcon(GUIContentSlot* slot) {
  ItemIcon.Reset(slot);
  engine::Ref<GUICarving> panel = CarvingPanel;
  forge::PlaceMainIcon(slot, ItemIconGrid.Get(), [panel](const ItemPtr& item) {
    if (panel.Get()) panel->RemoveMainItem(item);
  });
}

void GUICarvingInfo::SetItemIconEmpty() {
  if (GUIContentSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset();
}

// -- choosing a stone

void GUICarvingInfo::SetStoneInfo(const ItemPtr& item) {
  if (!item) {
    GLog::LogPellan("[CarvingInfo]Gitem Data is null");
    return;
  }
  if (!m_SelectItem) {
    GLog::LogPellan("[CarvingInfo]MainTarget Item is null");
    return;
  }
  IOMaterial(item);
}

void GUICarvingInfo::IOMaterial(const ItemPtr& item) {
  GItemMgr* items = Items();
  if (!items) return;
  auto& selects = items->GetInventorySelects();
  // Picking a different stone replaces the earlier one: with slot 12 selected, a click on slot 30
  // clears the selection before 30 is set. A stone already selected is not cleared here, which
  // leaves the effect of a second click to SetInventorySelect.
  if (std::find(selects.begin(), selects.end(), item->GetSlot()) == selects.end()) items->ClearInventorySelects();
  items->SetInventorySelect(item->GetSlot());
  GUICarving* panel = CarvingPanel.Get();
  if (panel) panel->RefreshStoneList();
  // Only a change previews the stone in the socket; in a level-up the socket goes on showing the
  // stone that is to be raised.
  if (panel && panel->GetCurrentMode() == GForgeMode::StoneChange) SetShowSelectedStone();
}

// Enables the carving button only while a stone is selected, and draws that stone in the chosen
// socket. With nothing selected the sockets are redrawn from the item, which removes an earlier
// preview.
void GUICarvingInfo::SetShowSelectedStone() {
  forge::Show(BtnCarvingActive, false);
  forge::Show(BtnCarvingDiactive, true);
  if (ItemPtr stone = FirstSelectedStone()) {
    forge::Show(BtnCarvingActive, true);
    forge::Show(BtnCarvingDiactive, false);
    if (GUICarvingSlot* chosen = SocketSlot(m_SelectSocketIndex)) chosen->SetStone(Look::Change, stone, false);
  } else {
    SetSocketStatus(m_SelectItem);
  }
}

// -- change

void GUICarvingInfo::OnStartChange(int32_t socket) {
  SetSocketStatus(m_SelectItem);
  // Stored before the mode changes, since the StoneChange layout marks the socket named here.
  m_SelectSocketIndex = socket;
  if (GUICarving* panel = CarvingPanel.Get()) panel->SetChangeMode(GForgeMode::StoneChange);
  if (GItemMgr* items = Items()) items->ClearInventorySelects();
}

// Despite its name, true means that the selected stones fit. A stone with job 0 fits every main
// item, any other job must equal the item's: job 3 on a job 2 item gives false. A selected slot
// that holds no item is skipped, while an empty selection gives false.
bool GUICarvingInfo::CheckConfirmAddStoneError() const {
  GItemMgr* items = Items();
  if (!items || items->GetInventorySelects().empty() || !m_SelectItem) return false;
  const Type_Job job = m_SelectItem->GetJob();
  for (int32_t slot : items->GetInventorySelects()) {
    ItemPtr stone = items->GetInventoryItem(slot);
    if (stone && static_cast<int32_t>(stone->GetJob()) != 0 && stone->GetJob() != job) return false;
  }
  return true;
}

// Shared by add and swap, which differ in the request and in the hint shown when no stone is
// picked. A missing socket, a missing main item or a stone of another job ends it without a
// message.
void GUICarvingInfo::SendStone(bool swap) {
  if (m_SelectSocketIndex == 0 || !m_SelectItem) return;
  ItemPtr stone = FirstSelectedStone();
  if (!stone) {
    forge::Box(MessageBoxType::Only_OK, "경고",
               forge::Text(swap ? Type_UIGameString::Forge_ItemCarving_NoHolyStone_PopUp
                                : Type_UIGameString::Forge_ItemCarving_HolyStoneGuide));
    return;
  }
  if (static_cast<int32_t>(stone->GetJob()) != 0 && stone->GetJob() != m_SelectItem->GetJob()) return;
  // Kept before sending, so that RecvAddStoneProcess can still name the stone once the selection
  // has been emptied.
  m_SentStone = stone;
  if (swap) GTCPSender::ItemCarvingChange(m_SelectItem->GetSlot(), m_SelectSocketIndex, stone->GetSlot());
  else GTCPSender::ItemCarving(m_SelectItem->GetSlot(), m_SelectSocketIndex, stone->GetSlot());
}

void GUICarvingInfo::OnAddStoneConfirm() { SendStone(false); }
void GUICarvingInfo::OnSwapStoneConfirm() { SendStone(true); }

// -- level-up

bool GUICarvingInfo::CheckCanLevelUp(int32_t level) { return level != GUIReinforce::HolyStoneUpgradeMaxLev; }

// Lets a level-up begin only below the highest level. The range check protects the index into the
// three socket records.
void GUICarvingInfo::OnLevelUp(int32_t socket) {
  if (!m_SelectItem || socket < 1 || socket > 3) return;
  if (CheckCanLevelUp(Sockets(*m_SelectItem)[static_cast<size_t>(socket - 1)].Lv)) OnStartLevelUp(socket);
}

// Checks item and socket again because it can be called directly, and stops for an empty socket,
// which has no stone to raise.
void GUICarvingInfo::OnStartLevelUp(int32_t socket) {
  if (!m_SelectItem || socket < 1 || socket > 3) return;
  if (GItemMessage::HasErrorOnlyProtected(m_SelectItem)) return;
  if (Sockets(*m_SelectItem)[static_cast<size_t>(socket - 1)].Socket == 0) return;
  // Cleared before the sockets are drawn, so that a stone left over from a change is not previewed
  // in one of them.
  if (GItemMgr* items = Items()) items->ClearInventorySelects();
  SetSocketStatus(m_SelectItem);
  // Stored before the mode change, because the StoneLevelUp layout covers every filled socket
  // except this one.
  m_SelectSocketIndex = socket;
  if (GUICarving* panel = CarvingPanel.Get()) {
    panel->SetChangeMode(GForgeMode::StoneLevelUp);
    panel->InitStoneData();
  }
}

// Both outputs are written in every case and are 0 when there is no main item or no chosen socket,
// so callers need not initialize them.
void GUICarvingInfo::GetSelectSocketStoneData(int32_t& group, int32_t& level) const {
  group = level = 0;
  if (!m_SelectItem || m_SelectSocketIndex < 1 || m_SelectSocketIndex > 3) return;
  const ForgeSocketInfo s = Sockets(*m_SelectItem)[static_cast<size_t>(m_SelectSocketIndex - 1)];
  group = s.Socket;
  level = s.Lv;
}

// The counterpart for a release, reading m_SocketIndex, which counts from 0: index 0 here and
// m_SelectSocketIndex 1 in GetSelectSocketStoneData name the same socket.
void GUICarvingInfo::GetStoneDataBySocketIndex(int32_t& group, int32_t& level) const {
  group = level = 0;
  if (!m_SelectItem || m_SocketIndex < 0 || m_SocketIndex > 2) return;
  const ForgeSocketInfo s = Sockets(*m_SelectItem)[static_cast<size_t>(m_SocketIndex)];
  group = s.Socket;
  level = s.Lv;
}

// The price comes from the socketed stone's group and present level, not from the stone being used
// up. It is defined for exactly one selected stone; every other case returns 0, so a 0 may also
// mean that no price was found.
int32_t GUICarvingInfo::GetRequireUpgradeGold() {
  GItemMgr* items = Items();
  const size_t count = items ? items->GetInventorySelects().size() : 0;
  if (count == 0) {
    GLog::LogWarning("[CarvingLevelUp]SelectStone 0");
    return 0;
  }
  if (count > 1) {
    GLog::LogWarning("[CarvingLevelUp]SelectStone over select");
    return 0;
  }
  int32_t group = 0, level = 0;
  GetSelectSocketStoneData(group, level);
  // A count of one proves that the manager exists; what is still open is whether the selected slot
  // holds an item.
  if (!items->GetInventoryItem(items->GetInventorySelects().front())) return 0;
  const DBC_Item_HolyStone* row = forge::StoneRow(group, level);
  return row ? row->RequireGold : 0;
}

// Checks socket, selection and gold, then asks for confirmation in a popup. Nothing is sent until
// the popup calls OnConfirmUpgradeStep2.
void GUICarvingInfo::OnLevelupConfirm() {
  if (m_SelectSocketIndex == 0) {
    forge::Box(MessageBoxType::Only_OK, "경고", "선택된 슬롯이없습니다. CarvingError.");
    return;
  }
  GItemMgr* items = Items();
  const size_t count = items ? items->GetInventorySelects().size() : 0;
  if (count != 1) {
    GLog::LogWarning(count == 0 ? "[CarvingLevelUp]SelectStone 0" : "[CarvingLevelUp]SelectStone over select");
    return;
  }
  const int32_t price = GetRequireUpgradeGold();
  // Gold equal to the price is enough. With 500 gold and a price of 800 the player is offered the
  // gold shop and the level-up ends here.
  if (forge::PlayerGold() < price) {
    forge::Box(MessageBoxType::OK_Cancel, "확인", forge::Text(Type_UIGameString::Forge_ItemCarving_ShortageGold_PopUp),
               [] { GUtil::OpenGoldShop(); });
    return;
  }
  int32_t group = 0, level = 0;
  GetSelectSocketStoneData(group, level);
  GUIMgr* ui = GUIMgr::GetIfSafe();
  auto* popup = ui ? ui->ShowUI<GUIWindowCarvingUpgradePopup>() : nullptr;
  engine::Ref<GUICarvingInfo> self(this);
  if (popup)
    popup->SetInfo(group, level, [self] {
      if (self.Get()) self->OnConfirmUpgradeStep2();
    });
}

void GUICarvingInfo::OnConfirmUpgradeStep2() {
  GItemMgr* items = Items();
  // Tested again because selection and main item may have changed while the popup was open.
  if (!items || items->GetInventorySelects().empty() || !m_SelectItem) return;
  // Socket and level are noted before the request leaves, as RecvUpgradeStoneProcess needs the
  // level from before the rise.
  m_SentSocketIndex = m_SelectSocketIndex;
  m_SentSocketLevel = m_SelectSocketIndex >= 1 && m_SelectSocketIndex <= 3
                          ? Sockets(*m_SelectItem)[static_cast<size_t>(m_SelectSocketIndex - 1)].Lv
                          : 0;
  GTCPSender::ItemCarvingLevelUp(m_SelectItem->GetSlot(), m_SelectSocketIndex, items->GetInventorySelects().front());
}

// -- release

void GUICarvingInfo::OnReleaseHolystone(int32_t socketIndex) {
  if (!m_SelectItem) return;
  if (GItemMessage::HasErrorOnlyProtected(m_SelectItem)) return;
  // Has to be set first, because GetStoneDataBySocketIndex here and in both later checks reads the
  // socket from it.
  m_SocketIndex = socketIndex;
  int32_t group = 0, level = 0;
  GetStoneDataBySocketIndex(group, level);
  const DBC_Item_HolyStone* row = forge::StoneRow(group, level);
  if (!row) return;
  GLocalizeMgr* loc = GLocalizeMgr::GetIfSafe();
  const std::string text =
      loc ? loc->FormatByUIString(Type_UIGameString::Forge_ItemCarving_HolyStoneCancel_PopUp, row->UnequipDena) : "";
  engine::Ref<GUICarvingInfo> self(this);
  forge::Box(MessageBoxType::OK_Cancel, "경고", text, [self] {
    if (self.Get()) self->OnReleaseHolystoneStep1();
  });
}

// Looks the fee up again when the player confirms. Without user data the dena counts as 0, so any
// positive fee brings up the shop offer.
bool GUICarvingInfo::CheckEnoughDena() {
  int32_t group = 0, level = 0;
  GetStoneDataBySocketIndex(group, level);
  const DBC_Item_HolyStone* row = forge::StoneRow(group, level);
  if (!row) return false;
  const int32_t dena = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->Dena : 0;
  if (dena >= row->UnequipDena) return true;
  forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ItemCarving_MoreDena),
             [] { GUtil::OpenGoldShop(); });
  return false;
}

// A released stone takes a new bag slot only if no item with its table id is there yet. In a bag
// of 100 with 100 used, the release passes when such an item is present and is stopped otherwise.
bool GUICarvingInfo::CheckEnoughBagSlot() {
  GItemMgr* items = Items();
  int32_t group = 0, level = 0;
  GetStoneDataBySocketIndex(group, level);
  const DBC_Item* stone = forge::StoneItem(group);
  if (!items || !stone) return false;
  const int32_t free = items->GetCurContentTypeMaxCount(Type_ItemInven::Consumable) -
                       items->GetCurContentTypeCurCount(Type_ItemInven::Consumable);
  const int32_t needed = items->GetInvenItemByTableId(stone->ID) ? 0 : 1;
  if (free >= needed) return true;
  forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ItemCarving_MoreInventory),
             [] { GoToEquipment(); });
  return false;
}

void GUICarvingInfo::OnReleaseHolystoneStep1() {
  // The checks run in this order and stop at the first failure, so at most one of their boxes
  // appears.
  if (!m_SelectItem || !CheckEnoughDena() || !CheckEnoughBagSlot()) return;
  // Not null here, since CheckEnoughBagSlot fails without a manager.
  GItemMgr* items = Items();
  int32_t group = 0, level = 0;
  GetStoneDataBySocketIndex(group, level);
  // Both callbacks are registered before the request is sent, so the item update that answers it
  // finds them in place. RecvReleaseRefused takes both back.
  items->SetUpdateObjectRefreshAction(m_ConfirmNext);
  items->RemoveRefreshAction(m_RecvRelease);
  items->AddRefreshAction(m_RecvRelease);
  // Kept for the message in RecvReleaseHolystone, when the socket may already be empty. The
  // stone's level serves as the number of stones returned, so a level 3 stone is reported as 3.
  RemoveStoneGroupId = group;
  RemoveStoneCount = level;
  GTCPSender::ItemCarvingRelease(m_SelectItem->GetSlot(), m_SocketIndex);
  if (const DBC_Item* stone = forge::StoneItem(group)) TrackCarving("신석각인_해제", *m_SelectItem, *stone);
  // Reset only after the request has used it.
  m_SocketIndex = -1;
}

// Removes itself first, so the message appears once per release and not at each later item
// refresh.
void GUICarvingInfo::RecvReleaseHolystone() {
  if (GItemMgr* items = Items()) items->RemoveRefreshAction(m_RecvRelease);
  const DBC_Item* stone = forge::StoneItem(RemoveStoneGroupId);
  if (!stone) return;
  GLocalizeMgr* loc = GLocalizeMgr::GetIfSafe();
  if (!loc) return;
  forge::Box(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
             loc->FormatByUIString(Type_UIGameString::Forge_ItemCarving_RemoveHolyStone_PopUp, stone->ItemName(),
                                   RemoveStoneCount));
}

// Undoes the two registrations of OnReleaseHolystoneStep1. The remembered group and count may
// stay, as the next release overwrites them.
void GUICarvingInfo::RecvReleaseRefused() {
  if (GItemMgr* items = Items()) {
    items->RemoveRefreshAction(m_RecvRelease);
    items->ClearUpdateObjectRefreshAction();
  }
}

// -- answers

void GUICarvingInfo::ShowResult(const ForgeResult& result) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return;
  engine::Ref<GUICarvingInfo> self(this);
  ui->OpenUI<GUIWindowForgeResultManager>([self, result](GUIWindowForgeResultManager& wnd) {
    wnd.Begin(result, [self] {
      if (self.Get()) self->ConfirmNextStep();
    });
  });
}

void GUICarvingInfo::RecvAddStoneProcess() {
  GItemMgr* items = Items();
  // Taking the stone out of the member means one answer consumes it once. If none was kept, the
  // current selection stands in, and without either no result is shown.
  ItemPtr stone = std::exchange(m_SentStone, nullptr);
  if (!stone) stone = FirstSelectedStone();
  if (!items || !stone) return;
  // The selection names slots, so if it stayed, whatever lies in that slot next would count as the
  // chosen stone.
  items->ClearInventorySelects();
  items->ClearPopupItem();
  ShowResult(ForgeCarvingAddResult{m_SelectItem, stone});
}

// Socket and level from the sending are used up here: a level-up sent for socket 2 at level 3
// shows its result with 2 and 3. With none noted, the result gets the currently chosen socket and
// no earlier level.
void GUICarvingInfo::RecvUpgradeStoneProcess() {
  const int32_t socket = std::exchange(m_SentSocketIndex, 0);
  const int32_t level = std::exchange(m_SentSocketLevel, 0);
  if (socket != 0) ShowResult(ForgeCarvingUpgradeResult{m_SelectItem, socket, level});
  else ShowResult(ForgeCarvingUpgradeResult{m_SelectItem, m_SelectSocketIndex});
}

// Reached from a confirmed result or, after a release, as the manager's update action. That action
// is cleared so it does not run again, then the main item goes through the window's click handling
// once more.
void GUICarvingInfo::ConfirmNextStep() {
  if (GItemMgr* items = Items()) items->ClearUpdateObjectRefreshAction();
  if (GUICarving* panel = CarvingPanel.Get()) panel->OnSlotItemClick(m_SelectItem);
}

// -- queries nothing in the window calls

int32_t GUICarvingInfo::GetItemEmptyStoneSlot(const ItemPtr& item) const {
  if (!item) return 0;
  int32_t n = 0;
  for (const ForgeSocketInfo& s : Sockets(*item)) n += s.Socket == 0;
  return n;
}

int32_t GUICarvingInfo::GetCanAddStoneSlot(const ItemPtr& item) const {
  if (!item) return 0;
  int32_t n = 0;
  for (const ForgeSocketInfo& s : Sockets(*item)) n += s.Flags && s.Socket == 0;
  return n;
}

// Capturing the bare pointer is enough, because SetTotalAmount calls the function before it
// returns and does not keep it.
void GUICarvingInfo::NotifyChangeConsumeCount(int32_t matCount) {
  if (GUICarvingSlot* slot = SocketSlot(m_SelectSocketIndex))
    slot->SetTotalAmount(matCount, [this](int32_t price) { SetPrice(price); });
}
