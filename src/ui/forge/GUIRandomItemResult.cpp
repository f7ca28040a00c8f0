/*
 * Shows the rewards of opened item boxes and offers the next step. The window stores the shop id
 * and hands the list on, SetValue builds the reward slots and starts their flight, and the
 * sequence's last callback starts EndRoutine, which picks the shop or the bag buttons by ShopId
 * and marks the end. Retry and buy again clear the screen through Dispose before they send their
 * request. Sequence and coroutine are separate handles: Dispose kills the first, onClose stops the
 * second.
 */
#include "ui/forge/GUIRandomItemResult.h"

#include "core/GFormat.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "masterdata/types/Type_Item.h"
#include "net/GTCPSender.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIFx.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "net/GGameEvents.h"

namespace {

using GDrawSupport::Shown;
constexpr const char* kSlotTemplate = "Char_ItemBigSlot";

}  // namespace

void GUIRandomItemResult::SetInfo(const std::vector<GRewardInfo>& list, int32_t slot, int32_t itemCount) {
  GUIRandomItemResultBase::SetInfo(list, slot, itemCount);
}

// Resets the screen before it builds, since the same part can show one result after another. The
// button group stays hidden until EndRoutine has decided which buttons apply.
void GUIRandomItemResult::SetValue(engine::GameObject* layout, const std::vector<GRewardInfo>& rewards, int32_t count,
                                   int32_t slot) {
  m_IsEnd = false;
  Shown(m_GridBtn, true);
  Shown(ButtonGroup, false);
  Shown(m_ShopBtn, false);
  Shown(RetryActive, false);
  m_CurObj.Reset(layout);
  m_ResultItem = rewards;
  m_ItemCount = count;
  m_RetryTargetSlot = slot;
  m_Slots.clear();
  FreeSamples();
  Shown(RetryDisactive, true);
  if (layout) layout->SetActive(true);

  GUIMgr* ui = GUIMgr::Get();
  // The slots hang beside the layout, not in it, so that GetChild below still finds the place
  // marks by index. Without a layout parent they go under this object.
  engine::GameObject* parent =
      layout && layout->transform()->parent() ? layout->transform()->parent()->gameObject() : gameObject();
  const engine::Panel* panel = gameObject()->GetComponentInParent<engine::Panel>();
  const int base = panel ? panel->depth() : 0;
  for (size_t i = 0; i < rewards.size() && ui; ++i) {
    engine::GameObject* piece = ui->AllocRecycleUI(kSlotTemplate, parent);
    GUIItemSlot* slotPart = piece ? piece->GetComponent<GUIItemSlot>() : nullptr;
    // A piece without the slot part goes back to the pool and building stops, so the remaining
    // rewards get no slot. m_Slots and sampleObj grow together.
    if (!slotPart) {
      if (piece) ui->FreeRecycleUI(piece);
      GLog::LogWarning("CheckReard Item");
      break;
    }
    // Each later slot gets a depth one higher: with a panel depth of 20 the third slot gets 22.
    if (engine::Widget* w = slotPart->GetWidget()) w->SetDepth(static_cast<int>(i) + base);
    piece->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    SetSlot(rewards[i], *slotPart);
    if (auto fx = GDrawSupport::AddFx(slotPart->GetWidget(), "EF_UI_Item_Box_Open_Icon", true, true,
                                      GDrawSupport::eZLayer::eMax))
      m_Fx.push_back(fx);
    m_Slots.emplace_back(slotPart);
    sampleObj.emplace_back(piece);
  }

  if (sequence) sequence->Kill();
  sequence = engine::Tweens::Sequence();
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    GUIItemSlot* s = m_Slots[i].Get();
    engine::Transform* mark = layout && static_cast<int>(i) < layout->transform()->childCount()
                                  ? layout->transform()->GetChild(static_cast<int>(i))
                                  : nullptr;
    // Joined moves run together. A slot without a mark, as when the layout has fewer children than
    // there are rewards, stays at the centre.
    if (s && mark) sequence->Join(engine::Tweens::LocalMove(s->transform(), mark->localPosition(), 0.2f));
  }
  // The callback holds a reference instead of the bare pointer, because the screen may be gone
  // when the flight ends. It is appended even with no slots, so an empty result also gets its end
  // buttons.
  const engine::Ref<GUIRandomItemResult> self(this);
  sequence->AppendCallback([self] {
    if (GUIRandomItemResult* me = self.Get()) me->m_Coroutine = me->StartCoroutine(me->EndRoutine());
  });
}

void GUIRandomItemResult::SetSlot(const GRewardInfo& reward, GUIItemSlot& slot) {
  const DBC_Item* row = DBC_Item::GetById(reward.TableId);
  // A reward without an item row still takes up its slot, left empty, and a box tells the player
  // the missing id; the other rewards go on.
  if (!row) {
    slot.SetEmpty();
    GDrawSupport::OkBox("경고", GFormat::Format("[ERROR]보상테이블에는 아이디가 있으나, 아이템 테이블에는 없는 "
                                                "아이템입니다 \n아이템아이디:{0}",
                                                reward.TableId));
    return;
  }
  slot.SetInfoMdb(row, reward.StackCount);
}

// The buttons are chosen while their group is hidden, then shown, then laid out by the table.
// m_IsEnd is set last, so the back key can't confirm while the buttons are still missing.
engine::Routine GUIRandomItemResult::EndRoutine() {
  co_await engine::WaitForSeconds{1.5f};
  if (ShopId != 0) ShopEndButtons();
  else BagEndButtons();
  Shown(ButtonGroup, true);
  if (engine::Table* table = ButtonTable.Get()) table->Reposition();
  m_Coroutine = {};
  m_IsEnd = true;
}

void GUIRandomItemResult::ShopEndButtons() {
  GItemMgr* items = GItemMgr::Get();
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(ShopId);
  // Used when no further purchase is possible: for an unknown goods row or when CanBuyItem
  // refuses.
  auto hideAll = [&] {
    Shown(RetryActive, false);
    Shown(RetryDisactive, false);
    Shown(m_ShopBtn, false);
    Shown(m_GridBtn, false);
    if (items) items->ReSetBox();
  };
  if (!goods) {
    GLog::LogWarning("DBC_Store_Goods table Error Id : {0}", ShopId);
    ShopId = 0;
    return hideAll();
  }
  if (!GShopMgr::Get()->CanBuyItem(ShopId)) return hideAll();
  Shown(m_GridBtn, true);
  Shown(m_ShopBtn, true);
  Shown(RetryActive, false);
  Shown(RetryDisactive, false);
  GCUtil::SetGoodsIcon(m_ShopGoods.Get(), goods->PriceType);
  if (GUIKavraFont* l = m_ShopText.Get()) l->SetText(Type_UIGameString::Shop_EquipOpen_BTN_MoreOpen, goods->PriceCount);
}

void GUIRandomItemResult::BagEndButtons() {
  Shown(RetryActive, true);
  const std::string text = GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Item_Info_PopUp_Itembox_MoreUse),
                                           static_cast<int32_t>(m_ResultItem.size()));
  if (GUIKavraFont* l = RetryLabel.Get()) l->SetText(text);
  if (GUIKavraFont* l = RetryBlockerLabel.Get()) l->SetText(text);
  GItemMgr* items = GItemMgr::Get();
  const int32_t remaining = items ? items->RemainBoxCount : 0;
  // Repeating takes as many boxes as before: after opening 10 with 7 left, the retry is disabled.
  // The first test covers a count of zero.
  bool active = remaining >= 1 && remaining >= m_ItemCount;
  if (active && items) {
    if (std::shared_ptr<GItem> box = items->GetInventoryItem(items->UseBoxSlotId); box && box->ItemTable) {
      bool ok = false;
      // Room is asked for the whole batch: a box with ItemCount 2 opened 5 times needs 10. If the
      // slot no longer holds a box, the count test alone decides.
      items->CheckRandomBoxItem(static_cast<Type_Item>(box->ItemTable->ItemType), box->ItemTable->ItemCount * m_ItemCount,
                                ok);
      active = ok;
    }
  }
  Shown(RetryActive, active);
  Shown(RetryDisactive, !active);
  // Comes last, after RemainBoxCount and UseBoxSlotId have been read above.
  if (items) items->ReSetBox();
}

void GUIRandomItemResult::OnRetryOpen() {
  Dispose();
  GItemMgr* items = GItemMgr::Get();
  // Dispose leaves m_RetryTargetSlot and m_ItemCount alone, so the same slot and count serve
  // again. An emptied slot closes the effect window instead of sending a request.
  std::shared_ptr<GItem> box = items ? items->GetInventoryItem(m_RetryTargetSlot) : nullptr;
  if (!box) {
    if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowGUIEffect>(false);
    return;
  }
  GEventHub::Publish(GameEvent::BoxOpened{GameEvent::eOpenedBox::ItemBox, box->GetTableId(), m_ItemCount});
  GTCPSender::ItemRandomBox(m_ItemCount, m_RetryTargetSlot, false);
}

void GUIRandomItemResult::On_ShopingAgain() {
  Dispose();
  // Straight to the sender: no purchase callbacks, so a refusal shows nothing here.
  GTCPSender::ShopBuy(ShopId, false);
  // Cleared only after the send, which needs the id.
  ShopId = 0;
}

// Killing the sequence keeps its callback from starting EndRoutine on a cleared screen.
void GUIRandomItemResult::Dispose() {
  GDrawSupport::RemoveFx(m_Fx);
  if (sequence) sequence->Kill();
  sequence.reset();
  Shown(ButtonGroup, false);
  Shown(RetryActive, false);
  Shown(RetryDisactive, true);
  m_Slots.clear();
  FreeSamples();
  GDrawSupport::StopSounds(m_SoundList);
}

void GUIRandomItemResult::onClose() {
  // Stopped before Dispose, or the waiting EndRoutine could show the button group again after it
  // was hidden.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = {};
  GUIWndBase::onClose();
  GDrawSupport::PauseMusic(false);
  Dispose();
}

void GUIWndRandomItemResult::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("RandomBox_ItemResult"));
  GUIWindow::onCreate();
  m_RandomBoxResult.Reset(GetChildWnd<GUIRandomItemResult>());
}

bool GUIWndRandomItemResult::onBack() {
  if (GUIRandomItemResult* part = m_RandomBoxResult.Get(); part && part->IsEnd()) part->ContirmButton();
  return true;
}

void GUIWndRandomItemResult::SetInfo(const std::vector<GRewardInfo>& list, int32_t slot, int32_t count,
                                     int32_t shopId) {
  GUIRandomItemResult* part = m_RandomBoxResult.Get();
  if (!part) return;
  // Set before the list, because EndRoutine reads it to choose between the shop (not 0) and the
  // bag (0).
  part->ShopId = shopId;
  part->SetInfo(list, slot, count);
}
