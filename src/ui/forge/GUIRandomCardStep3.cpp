/*
 * Deals the drawn cards face down, turns them over one at a time or all together, and then offers
 * what can be done next. SetValue resets the state and builds the faces, Floating opens the table
 * to clicks, and ClickEvent or OpenOneTime flips cards until m_OpenCount reaches m_ResultCount.
 * CheckLastCard then starts EndRoutine, which sets up the shop or bag buttons. Backs, faces and
 * special effects are matched by card index. Dispose ends the tweens and puts the backs at the
 * deal point, both on closing and before another pack is opened.
 */
#include "ui/forge/GUIRandomCardStep3.h"

#include "cards/collection/GCardData.h"
#include "cards/collection/GCardDeckData.h"
#include "cards/collection/GCardDeckMgr.h"
#include "core/GFormat.h"
#include "core/GUtil_Scene.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Store_Goods.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "startup/GPathUtil.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/cards/GUICard_Base.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIFx.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace {

using GDrawSupport::Shown;
using GDrawSupport::Text;
constexpr int32_t kIllustCard = 2;
// A flip has two halves: the back turns from 0 to -90 degrees and vanishes edge-on, then the face,
// waiting at 90, turns to 0.
const engine::Vector3 kEdgeOn(0, 90, 0);
const engine::Vector3 kTurned(0, -90, 0);
const engine::Vector3 kFlat(0, 0, 0);

void Collider(engine::Transform* back, bool on) {
  if (!back) return;
  if (auto* c = back->gameObject()->GetComponent<engine::WidgetCollider>()) c->SetEnabled(on);
}
// Takes the pointer by reference, so the owner's copy is cleared too and a second call does
// nothing.
void KillSeq(std::shared_ptr<engine::Sequence>& seq) {
  if (seq) seq->Kill();
  seq.reset();
}
engine::Transform* FxTransform(const std::shared_ptr<GUIFx>& fx) {
  engine::GameObject* go = fx ? fx->GetObj() : nullptr;
  return go ? go->transform() : nullptr;
}

}  // namespace

engine::Transform* GUIRandomCardStep3::Back(int32_t i) const {
  if (i < 0 || i >= static_cast<int32_t>(CardBack.size())) return nullptr;
  engine::Widget* w = CardBack[static_cast<size_t>(i)].Get();
  return w ? w->transform() : nullptr;
}

// Gives the local position of the layout's child number i, so the layout's children decide where
// the cards land. Without a layout or such a child it gives the origin.
engine::Vector3 GUIRandomCardStep3::Place(int32_t i) const {
  engine::GameObject* layout = m_DummyObj.Get();
  if (!layout || i < 0 || i >= static_cast<int32_t>(layout->transform()->childCount())) return kFlat;
  return layout->transform()->GetChild(i)->localPosition();
}

void GUIRandomCardStep3::ResetEffects() {
  GDrawSupport::StopSounds(m_SoundList);
  GDrawSupport::RemoveFx(m_FxList);
  for (auto& [i, fx] : m_SpecialFxList) GDrawSupport::RemoveFx(fx);
  m_SpecialFxList.clear();
}

void GUIRandomCardStep3::SetValue(engine::GameObject* layout, const std::vector<const DBC_Card*>& cards,
                                  int32_t count, int32_t slot) {
  ResetEffects();
  isSeqEnd = false;
  m_IsEnd = false;
  Shown(m_GridBtn, true);
  Shown(m_ShopBtn, false);
  Shown(ButtonObj, false);
  HideRetry();
  Shown(m_EquipBtn, false);
  Shown(m_EquipBlockBtn, false);
  if (GUIKavraFont* l = ButtonText.Get()) l->SetText(Type_UIGameString::Item_Info_PopUp_Card_MultipleUse);

  m_DummyObj.Reset(layout);
  // The list's own size sets the result count, not the count argument.
  m_ResultCount = static_cast<int32_t>(cards.size());
  (void)count;
  m_OpenCount = 0;
  m_RewardCards.clear();
  FreeSamples();
  m_RetryTargetSlot = slot;
  m_CardScale = m_ResultCount == 1 ? 1.0f : 0.5f;
  const engine::Vector3 deal =
      FirstDummy.Get() ? FirstDummy->transform()->localPosition() : engine::Vector3(0, 0, 0);
  // All backs are reset, not just those about to be dealt, because earlier flips may have left
  // them turned, squeezed to zero width and without a collider.
  for (int32_t i = 0; i < static_cast<int32_t>(CardBack.size()); ++i) {
    engine::Transform* back = Back(i);
    if (!back) continue;
    back->SetLocalEulerAngles(kFlat);
    back->SetLocalPosition(deal);
    back->SetLocalScale(engine::Vector3(m_CardScale, m_CardScale, m_CardScale));
    Collider(back, true);
  }

  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* parent = layout && layout->transform()->parent() ? layout->transform()->parent()->gameObject()
                                                                       : gameObject();
  for (int32_t i = 0; i < m_ResultCount && ui; ++i) {
    engine::GameObject* piece = ui->AllocRecycleUI("Card_CardCommon", parent);
    GUICard_Base* face = piece ? piece->GetComponent<GUICard_Base>() : nullptr;
    if (!face) {
      if (piece) ui->FreeRecycleUI(piece);
      continue;
    }
    engine::Transform* t = piece->transform();
    t->SetLocalPosition(Place(i));
    t->SetLocalScale(engine::Vector3(m_CardScale, m_CardScale, m_CardScale));
    t->SetLocalEulerAngles(kEdgeOn);
    face->SetUIFromDBC(cards[static_cast<size_t>(i)], false);
    piece->SetActive(false);
    piece->SetName(std::to_string(i));
    m_RewardCards.emplace_back(face);
    sampleObj.emplace_back(piece);
  }

  KillSeq(m_rewardSeq);
  if (m_ResultCount == 0) {
    // Nothing to deal: straight to the end.
    isSeqEnd = true;
    CheckLastCard();
    return;
  }
  // Card i leaves at 0.2 * i seconds and flies for 0.2 s, so each leaves as the one before lands.
  // Five cards are down at 1.0 s, and Floating follows 0.04 s plus m_IntervalTime later.
  m_rewardSeq = engine::Tweens::Sequence();
  for (int32_t i = 0; i < m_ResultCount; ++i)
    if (engine::Transform* back = Back(i))
      m_rewardSeq->Insert(0.2f * static_cast<float>(i), engine::Tweens::LocalMove(back, Place(i), 0.2f));
  m_rewardSeq->AppendInterval(0.04f + m_IntervalTime);
  const engine::Ref<GUIRandomCardStep3> self(this);
  m_rewardSeq->AppendCallback([self] {
    if (self) self->Floating();
  });
}

void GUIRandomCardStep3::Floating() {
  // ClickEvent ignores clicks until this is set, so no card can be clicked open while it is still
  // being dealt.
  isSeqEnd = true;
  Shown(ButtonObj, true);
  if (engine::Table* table = ButtonTable.Get()) table->Reposition();
  for (int32_t i = 0; i < m_ResultCount; ++i) {
    engine::Transform* back = Back(i);
    engine::Transform* face =
        i < static_cast<int32_t>(m_RewardCards.size()) && m_RewardCards[static_cast<size_t>(i)].Get()
            ? m_RewardCards[static_cast<size_t>(i)]->transform()
            : nullptr;
    const engine::Vector2 dir = GUtil::GetRandomDirection();
    const engine::Vector3 p = Place(i);
    const engine::Vector3 to = p + engine::Vector3(dir.x * 5.0f, dir.y * 5.0f, 0);
    // Joining the face to its back moves both along one path, so the face turns up exactly where
    // the back vanished. Each lap takes 4 s: 2 s out and 2 s home.
    auto seq = engine::Tweens::Sequence();
    if (back) seq->Append(engine::Tweens::LocalMove(back, to, 2.0f));
    if (face) seq->Join(engine::Tweens::LocalMove(face, to, 2.0f));
    if (back) seq->Append(engine::Tweens::LocalMove(back, p, 2.0f));
    if (face) seq->Join(engine::Tweens::LocalMove(face, p, 2.0f));
    seq->SetLoops(-1);
    m_SeqFloatringCard.push_back(seq);
    const DBC_Card* row = i < static_cast<int32_t>(m_RewardCards.size()) && m_RewardCards[static_cast<size_t>(i)].Get()
                              ? DBC_Card::GetById(m_RewardCards[static_cast<size_t>(i)]->GetTableID())
                              : nullptr;
    if (row && row->CardIllust == kIllustCard && back) {
      auto fx = GDrawSupport::AddFx(back->gameObject()->GetComponent<engine::Widget>(), "EF_UI_Item_Cardpack_Open_Card",
                                    false, true, GDrawSupport::eZLayer::eTopMost);
      if (engine::Transform* ft = FxTransform(fx)) {
        const float s = m_CardScale * 2.2f;
        ft->SetLocalScale(engine::Vector3(s, s, s));
      }
      // Kept under the card's index so that a flip can find the effect and turn it along with the
      // card.
      if (fx) m_SpecialFxList[i] = fx;
    }
  }
  if (m_ResultCount == 1) OpenOneTime();
}

// Turns over the card whose back was clicked. The back is found by comparing objects, and a click
// before the deal is over, on an unknown object, or on a card without a face does nothing.
void GUIRandomCardStep3::ClickEvent(engine::GameObject* backObject) {
  if (!isSeqEnd || !backObject) return;
  int32_t i = 0;
  for (; i < m_ResultCount; ++i)
    if (Back(i) && Back(i)->gameObject() == backObject) break;
  if (i >= m_ResultCount || i >= static_cast<int32_t>(m_RewardCards.size())) return;
  engine::Transform* back = Back(i);
  GUICard_Base* face = m_RewardCards[static_cast<size_t>(i)].Get();
  if (!back || !face) return;
  // Switched off at once, so a second click cannot count the same card again.
  Collider(back, false);
  engine::Transform* ft = face->transform();
  // Zero width hides the face during the first half; the callback between the two turns gives it
  // its width and takes the back's away.
  ft->SetLocalScale(engine::Vector3(0, m_CardScale, m_CardScale));
  face->gameObject()->SetActive(true);
  const float scale = m_CardScale;
  auto card = engine::Tweens::Sequence();
  card->Append(engine::Tweens::LocalRotate(back, kTurned, m_ScaleTime));
  card->AppendCallback([b = engine::Ref<engine::Transform>(back), f = engine::Ref<engine::Transform>(ft), scale] {
    if (engine::Transform* bt = b.Get()) bt->SetLocalScale(engine::Vector3(0, bt->localScale().y, bt->localScale().z));
    if (engine::Transform* t = f.Get()) t->SetLocalScale(engine::Vector3(scale, scale, scale));
  });
  card->Append(engine::Tweens::LocalRotate(ft, kFlat, m_ScaleTime));
  m_SeqReward.push_back(card);
  auto special = engine::Tweens::Sequence();
  if (auto it = m_SpecialFxList.find(i); it != m_SpecialFxList.end())
    if (engine::Transform* fxT = FxTransform(it->second)) {
      special->Append(engine::Tweens::LocalRotate(fxT, kTurned, m_ScaleTime));
      special->Append(engine::Tweens::LocalRotate(fxT, kFlat, m_ScaleTime));
    }
  m_SeqReward.push_back(special);
  if (auto fx = GDrawSupport::AddFx(back->gameObject()->GetComponent<engine::Widget>(),
                                    "EF_UI_Reward_UnSelectCardFlip_Front", false, false,
                                    GDrawSupport::eZLayer::eTopMost))
    m_FxList.push_back(fx);
  // Counted when the flip starts, so after the last card CheckLastCard runs while that card is
  // still turning.
  ++m_OpenCount;
  m_SoundList.emplace_back(GDrawSupport::PlayUISound("SO_Ui_Result_Select_Card_01"));
  CheckLastCard();
}

// Has two uses: with cards left it turns all of them over together, and once every card is open it
// hands over to ContirmButton. A card already opened by hand takes part too, but its back is at
// -90 and its face flat, so those turns change nothing.
void GUIRandomCardStep3::OpenOneTime() {
  if (m_OpenCount >= m_ResultCount) {
    ContirmButton();
    return;
  }
  KillSeq(m_SeqOpenOneTimeReward);
  m_SeqOpenOneTimeReward = engine::Tweens::Sequence();
  bool first = true;
  for (int32_t i = 0; i < m_ResultCount; ++i) {
    engine::Transform* back = Back(i);
    if (!back) continue;
    if (auto fx = GDrawSupport::AddFx(back->gameObject()->GetComponent<engine::Widget>(),
                                      "EF_UI_Reward_UnSelectCardFlip_Front", false, false,
                                      GDrawSupport::eZLayer::eTopMost))
      m_FxList.push_back(fx);
    auto turn = engine::Tweens::LocalRotate(back, kTurned, m_ScaleTime);
    // The first turn is appended and the others join it, so all backs turn at once and the
    // callback runs after them.
    if (first) m_SeqOpenOneTimeReward->Append(turn);
    else m_SeqOpenOneTimeReward->Join(turn);
    first = false;
    if (auto it = m_SpecialFxList.find(i); it != m_SpecialFxList.end())
      if (engine::Transform* fxT = FxTransform(it->second))
        m_SeqOpenOneTimeReward->Join(engine::Tweens::LocalRotate(fxT, kTurned, m_ScaleTime));
  }
  const engine::Ref<GUIRandomCardStep3> self(this);
  m_SeqOpenOneTimeReward->AppendCallback([self] {
    GUIRandomCardStep3* me = self.Get();
    if (!me) return;
    for (int32_t i = 0; i < me->m_ResultCount; ++i) {
      if (engine::Transform* back = me->Back(i))
        back->SetLocalScale(engine::Vector3(0, back->localScale().y, back->localScale().z));
      if (i >= static_cast<int32_t>(me->m_RewardCards.size())) continue;
      GUICard_Base* face = me->m_RewardCards[static_cast<size_t>(i)].Get();
      if (!face) continue;
      const float s = me->m_CardScale;
      face->transform()->SetLocalScale(engine::Vector3(s, s, s));
      face->gameObject()->SetActive(true);
      me->m_SeqReward.push_back(engine::Tweens::Sequence());
      me->m_SeqReward.back()->Append(engine::Tweens::LocalRotate(face->transform(), kFlat, me->m_ScaleTime));
    }
    for (auto& [i, fx] : me->m_SpecialFxList)
      if (engine::Transform* fxT = FxTransform(fx)) engine::Tweens::LocalRotate(fxT, kFlat, me->m_ScaleTime);
  });
  // Marked as open straight away, so the next call confirms instead of flipping again.
  m_OpenCount = m_ResultCount;
  CheckLastCard();
  m_SoundList.emplace_back(GDrawSupport::PlayUISound("SO_Ui_Result_Auto_Card_01"));
  for (int32_t i = 0; i < m_ResultCount; ++i) Collider(Back(i), false);
}

void GUIRandomCardStep3::CheckLastCard() {
  if (m_OpenCount != m_ResultCount) return;
  Shown(ButtonObj, false);
  if (GUIKavraFont* l = ButtonText.Get()) l->SetText(Type_UIGameString::Item_Info_PopUp_Card_Confirm);
  // A pending EndRoutine is stopped first, so the end buttons are set up once.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = StartCoroutine(EndRoutine());
}

engine::Routine GUIRandomCardStep3::EndRoutine() {
  co_await engine::WaitForSeconds{0.5f};
  Shown(ButtonObj, true);
  SetupEndButtons();
  if (engine::Table* table = ButtonTable.Get()) table->Reposition();
  m_Coroutine = {};
  m_IsEnd = true;
}

void GUIRandomCardStep3::HideRetry() {
  Shown(RetryActive, false);
  Shown(RetryDisactive, false);
}

void GUIRandomCardStep3::ShowRetry(bool active) {
  Shown(RetryActive, active);
  Shown(RetryDisactive, !active);
}

// A ShopId other than 0 means the pack came from the shop, so the offer is to buy again; 0 means
// it came from the bag.
void GUIRandomCardStep3::SetupEndButtons() {
  if (ShopId != 0) ShopEndButtons();
  else BagEndButtons();
}

// Offers another purchase only when the goods row exists and the shop allows it; in both other
// cases the buy button and m_GridBtn are hidden. The box is reset through GItemMgr in all three
// cases.
void GUIRandomCardStep3::ShopEndButtons() {
  const DBC_Store_Goods* goods = DBC_Store_Goods::GetById(ShopId);
  GItemMgr* items = GItemMgr::Get();
  if (!goods) {
    GLog::LogWarning("DBC_Store_Goods table Error Id : {0}", ShopId);
    ShopId = 0;
    Shown(m_ShopBtn, false);
    HideRetry();
    Shown(m_GridBtn, false);
  } else if (GShopMgr::Get()->CanBuyItem(ShopId)) {
    Shown(m_GridBtn, true);
    Shown(m_ShopBtn, true);
    HideRetry();
    GCUtil::SetGoodsIcon(m_ShopGoods.Get(), goods->PriceType);
    if (GUIKavraFont* l = m_ShopText.Get()) l->SetText(Type_UIGameString::Shop_CardOpen_BTN_MoreOpen, goods->PriceCount);
  } else {
    Shown(m_ShopBtn, false);
    HideRetry();
    Shown(m_GridBtn, false);
  }
  if (engine::Table* table = ButtonTable.Get()) table->Reposition();
  if (items) items->ReSetBox();
}

// Decides two things: whether the equip button puts the drawn card straight into the default deck
// or opens the deck window, and whether another pack can be opened.
void GUIRandomCardStep3::BagEndButtons() {
  const std::string retry =
      GFormat::Format(GDrawSupport::UIText(Type_UIGameString::Item_Info_PopUp_Card_MoreUse), m_ResultCount);
  Text(RetryActiveText, retry);
  Text(RetryDisactiveText, retry);
  Shown(m_EquipBtn, true);
  m_IsEquip = false;
  Shown(m_EquipBlockBtn, false);
  GCardDeckMgr* decks = GCardDeckMgr::Get();
  GItemMgr* items = GItemMgr::Get();
  const int32_t remain = items ? items->RemainBoxCount : 0;
  const GCardDeckData* deck = decks ? decks->Deck_GetDefault() : nullptr;
  const std::string deckMenu = GDrawSupport::UIText(Type_UIGameString::Item_Info_Popup_MoveEquip);
  // Several cards, or a deck with no room, rule out direct equipping, so m_IsEquip stays false and
  // the retry button depends only on packs being left.
  if (m_ResultCount > 1 || (deck && deck->IsFullDeck())) {
    Text(m_EquipContext, deckMenu);
    ShowRetry(remain > 0);
    return;
  }
  Text(m_EquipContext, deckMenu);
  // From here on an early return leaves both retry buttons hidden, as SetValue set them.
  if (!deck) {
    GLog::LogWarning("Card Add Faield");
    return;
  }
  const DBC_Card* drawn = m_RewardCards.empty() || !m_RewardCards.front().Get()
                              ? nullptr
                              : DBC_Card::GetById(m_RewardCards.front()->GetTableID());
  if (!drawn) {
    GLog::LogWarning("CardDBC is Null");
    return;
  }
  if (const std::optional<std::vector<uint32_t>> fresh = decks->Card_GetNewCards()) {
    const GPlayerData* avatar = GAvatar::FindPlayerData();
    for (uint32_t index : *fresh) {
      GCardData* card = decks->Card_Find(index);
      if (!card) {
        GLog::LogWarning("Card Find Faield");
        continue;
      }
      const DBC_Card* row = DBC_Card::GetById(card->EntryID);
      if (!row) {
        GLog::LogWarning("GetNew Card Failed");
        continue;
      }
      // Looks for an unused copy of the drawn card that is not yet in the deck. EntryID names the
      // kind of card, index the player's own copy. If several copies match, the last one decides.
      if (card->HasFlag(ItemSlotFlag::Used) || static_cast<int32_t>(card->EntryID) != drawn->ID) continue;
      if (deck->FindCard(index)) continue;
      // A true result from CheckNotAvailableCard counts here as leave to add the card, and the
      // card's Job must be the player's as well.
      const bool fits = avatar && avatar->Job == row->Job && deck->CheckNotAvailableCard(row->GroupId);
      m_IsEquip = fits;
      m_EquipableCard = fits ? index : 0;
      Text(m_EquipContext, fits ? GDrawSupport::UIText(Type_UIGameString::Item_Info_Popup_DirectlyEquip) : deckMenu);
    }
  }
  // Here m_ResultCount is 1. One pack left therefore passes this test, and the retry then needs
  // room for at least one more card.
  if (remain <= 0 || remain < m_ResultCount) {
    ShowRetry(false);
    return;
  }
  ShowRetry(decks->Card_IsSpaceEnoughCount() >= m_ResultCount);
}

void GUIRandomCardStep3::RetryOpen() {
  // Dispose leaves m_RetryTargetSlot alone, so the slot can still be used below to find the next
  // pack. If the slot is now empty, ContirmButton is called instead.
  Dispose();
  GItemMgr* items = GItemMgr::Get();
  std::shared_ptr<GItem> pack = items ? items->GetInventoryItem(m_RetryTargetSlot) : nullptr;
  if (!pack) {
    ContirmButton();
    return;
  }
  GEventHub::Publish(GameEvent::BoxOpened{GameEvent::eOpenedBox::CardPack, pack->GetTableId(), 1});
  GTCPSender::CardRandomBox(m_RetryTargetSlot, false);
}

void GUIRandomCardStep3::On_ShopingAgain() {
  Dispose();
  GShopMgr::Get()->Send_ShopBuyItem(ShopId, false);
  // The id is cleared only after it has been sent; Dispose does not touch it.
  ShopId = 0;
}

void GUIRandomCardStep3::OnClickEquip() {
  GUIMgr* ui = GUIMgr::Get();
  if (!m_IsEquip) {
    if (ui) ui->CloseUI<GUIWndCharacterFlag>(false);
    ContirmButton();
    if (ui) ui->ShowUI<GUICardDeck_MainWindow>({static_cast<int32_t>(GUIMenuWindow::eIndex::First)});
    return;
  }
  GCardDeckMgr* decks = GCardDeckMgr::Get();
  const GCardDeckData* deck = decks ? decks->Deck_GetDefault() : nullptr;
  if (!decks || !decks->Card_GetNewCards()) return GLog::LogWarning("!!!!!!!!!");
  if (!deck) return GLog::LogWarning("Card Add Faield");
  // A copy goes to the server; the deck changes when the server accepts it.
  GCardDeckData copy(*deck);
  if (m_EquipableCard != 0 && !copy.AddCard(m_EquipableCard)) return GLog::LogWarning("Card Add Faield");
  const engine::Ref<GUIRandomCardStep3> self(this);
  // The reply may come after the window has closed, so the manager is fetched again and self is
  // tested. Both outcomes call Card_PacketClear; success also shows m_EquipBlockBtn.
  decks->Deck_SendUpdate(
      copy,
      [self](const std::any&) {
        if (GCardDeckMgr* m = GCardDeckMgr::Get()) m->Card_PacketClear();
        if (self) Shown(self->m_EquipBlockBtn, true);
      },
      [](int32_t) {
        if (GCardDeckMgr* m = GCardDeckMgr::Get()) m->Card_PacketClear();
        GDrawSupport::OkBox(Type_UIGameString::Warning, GDrawSupport::UIText(Type_UIGameString::Error_ServerError));
      },
      false);
}

// Tweens are killed before the faces are released, as the sequences still point at them. ShopId,
// the slot and the counts are left as they are.
void GUIRandomCardStep3::Dispose() {
  m_EquipableCard = 0;
  KillSeq(m_rewardSeq);
  KillSeq(m_SeqOpenOneTimeReward);
  for (auto& seq : m_SeqFloatringCard) KillSeq(seq);
  m_SeqFloatringCard.clear();
  for (auto& seq : m_SeqReward) KillSeq(seq);
  m_SeqReward.clear();
  const engine::Vector3 deal =
      FirstDummy.Get() ? FirstDummy->transform()->localPosition() : engine::Vector3(0, 0, 0);
  for (int32_t i = 0; i < static_cast<int32_t>(CardBack.size()); ++i)
    if (engine::Transform* back = Back(i)) {
      back->SetLocalPosition(deal);
      back->SetLocalEulerAngles(kFlat);
      back->SetLocalScale(engine::Vector3(m_CardScale, m_CardScale, m_CardScale));
      Collider(back, true);
    }
  Shown(ButtonObj, false);
  HideRetry();
  m_RewardCards.clear();
  FreeSamples();
  ResetEffects();
}

void GUIRandomCardStep3::onClose() {
  // Stopped first so that EndRoutine cannot show buttons on a window that is closing.
  if (m_Coroutine.IsValid()) StopCoroutine(m_Coroutine);
  m_Coroutine = {};
  GUIWndBase::onClose();
  GDrawSupport::PauseMusic(false);
  Dispose();
}

void GUIWndRandomCardStep3::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("RandomBox_CardOpenStep3"));
  GUIWindow::onCreate();
  m_CardResult.Reset(GetChildWnd<GUIRandomCardStep3>());
}

// Before the end the back key does nothing. At the end every card is open, so OpenOneTime goes
// straight to ContirmButton. Both cases return true.
bool GUIWndRandomCardStep3::onBack() {
  if (GUIRandomCardStep3* part = m_CardResult.Get(); part && part->IsEnd()) part->OpenOneTime();
  return true;
}

void GUIWndRandomCardStep3::SetInfo(const std::vector<const DBC_Card*>& list, int32_t slot, int32_t shopId) {
  GUIRandomCardStep3* part = m_CardResult.Get();
  if (!part) return;
  // Set even when it is 0, so an id from an earlier shop pack cannot give a bag pack the shop
  // buttons.
  part->ShopId = shopId;
  part->SetInfo(list, slot, static_cast<int32_t>(list.size()));
}
