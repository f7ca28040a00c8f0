/*
 * Keeps the cards of the hand and decides where each one stands. A change of cards, HP, MP, phase,
 * visibility or selection is first stored in m_CardHands, the manager or the avatar, and then
 * OnCardSorting rebuilds the whole layout from that state. The selection, the drag flag, the
 * lowered and visible flags and the current HP and MP are shared through GUICardMgr. A touch
 * begins in OnCardSelectStart or OnCardDragStart and ends in OnCardSelectUp or OnCardDragEndUp; a
 * play goes through OnUseCard, which puts the manager into the Used state.
 */
#include "ui/cards/hand/GUICardHands.h"

#include <algorithm>

#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GUtil_Prefs.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCollider.h"
#include "net/GGameEvents.h"
#include "startup/GMainModeMgr.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardLeftName.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardPreview.h"
#include "ui/cards/hand/GUICardUsed.h"
#include "ui/hud/GUICombo.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/widgets/GUILongTapUseGuide.h"
#include "world/avatar/GAvatar.h"

namespace {
constexpr float kLayoutTime = 0.5f;
// Up to this many cards stand at full spacing; a larger hand is squeezed by Read into the same
// width.
constexpr int kFullWidthCards = 7;
const engine::Vector3 kUpright{0, 0, 0};
// A rotation about the left axis (-1, 0, 0), as Euler angles.
engine::Vector3 TiltBack(float degrees) {
  return engine::Quaternion::AngleAxis(degrees, engine::Vector3{-1, 0, 0}).eulerAngles();
}
bool HasMpFlag(const GUICard& card) {
  // The consume value is read as bit flags, so the Mp bit is found even when another bit is set
  // beside it.
  return (static_cast<int32_t>(card.GetConsume()) & static_cast<int32_t>(GUICard::ConsumeType::Mp)) != 0;
}
bool Unaffordable(const GUICard& card) { return card.GetConsume() != GUICard::ConsumeType::None; }
bool IsTutorialField() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsTutorialFieldMode(); }
// Without an avatar the phase counts as not started, which keeps the hand lowered.
bool PhaseStarted() { return GAvatar::IsCreated() && GAvatar::Get()->GetPhaseStart(); }
}  // namespace

void GUICardHands::Init() {
  if (!m_BasePanel) m_BasePanel.Reset(gameObject()->GetComponent<engine::Panel>());
}

void GUICardHands::OnEnable() {
  if (!GAvatar::IsCreated()) return;
  // The avatar's values as they are now: nothing reported them while the hand slept.
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->CurrentHP = GAvatar::Get()->GetHp();
  mgr->CurrentMP = GAvatar::Get()->GetMp();
}

void GUICardHands::Update() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // Both flags are set by OnCardDragStart and cleared by OnCardDragEndUp and ResetSelectCard, so
  // the preview stops following as soon as the drag is over or called off.
  if (!mgr || !mgr->IsDragCard || !m_bUpdatePreivewPos) return;
  if (GUICardPreview* preview = mgr->GetCardPreview())
    preview->transform()->SetPosition(engine::InterfaceCamera::lastWorldPosition());
}

void GUICardHands::AddCard(GUICard* newCard) {
  if (!newCard) return;
  const bool known = std::any_of(m_CardHands.begin(), m_CardHands.end(),
                                 [newCard](const engine::Ref<GUICard>& c) { return c.Get() == newCard; });
  // A card already held is not listed twice, but its cost, collider, parent and place are still
  // refreshed below.
  if (!known) m_CardHands.emplace_back(newCard);
  OnMpModifier();
  newCard->SetBoxCollier(true);
  newCard->transform()->SetParent(transform());
  OnCardSorting();
}

void GUICardHands::RemoveHands(GUICard* card) {
  // Entries whose object is gone are dropped along with the card. The card object itself is not
  // destroyed here.
  std::erase_if(m_CardHands, [card](const engine::Ref<GUICard>& c) { return !c || c.Get() == card; });
  OnCardSorting();
}

void GUICardHands::ClearHandsAll() {
  // The loop runs over a copy, because finishing a tween can run a callback that changes
  // m_CardHands.
  const auto cards = m_CardHands;
  for (const auto& c : cards)
    if (c) c->KillTween(true);
  m_CardHands.clear();
}

void GUICardHands::DestroyHandsAll() {
  for (const auto& c : m_CardHands) {
    if (!c) continue;
    // The callback is dropped before the destroy, so that it cannot run for a card on its way out.
    c->m_Callback = nullptr;
    engine::Object::Destroy(c->gameObject());
  }
  m_CardHands.clear();
}

void GUICardHands::KillTween(bool complate) {
  const auto cards = m_CardHands;
  for (const auto& c : cards)
    if (c) c->KillTween(complate);
}

void GUICardHands::OnMpModifier() {
  const auto& mods = GUICardMgr::Get()->MpModifiers;
  Each([&](GUICard& c) { c.CalcMp(mods); });
}

void GUICardHands::UpdateValidCard() {
  GUICardMgr* mgr = GUICardMgr::Get();
  Each([&](GUICard& c) { c.UpdateVaildCard(mgr->CurrentMP, mgr->CurrentHP); });
}

void GUICardHands::OnChangeMp(int32_t mp) {
  // Stored before the layout, because OnCardSorting checks the cards again with the manager's
  // value, not with this argument.
  GUICardMgr::Get()->CurrentMP = mp;
  Each([&](GUICard& c) { c.OnChangeMp(mp); });
  OnCardSorting();
}

void GUICardHands::OnChangeHp(int32_t hp) {
  GUICardMgr::Get()->CurrentHP = hp;
  Each([&](GUICard& c) { c.OnChangeHp(hp); });
  OnCardSorting();
}

float GUICardHands::NodeY(const engine::Ref<GUICardNode>& node, float fallback) {
  // A missing node or transform gives the fallback; the layouts pass the base height, so such a
  // card simply stays level with the others.
  const std::vector<CardNode> first = NodeOf(node, 0);
  return first.empty() || !first[0].Trans ? fallback : first[0].Trans->position().y;
}

GUICardHands::Situation GUICardHands::Read() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // The layouts count and dereference the entries without a null test, so they must call Read
  // first.
  std::erase_if(m_CardHands, [](const engine::Ref<GUICard>& c) { return !c; });
  const int n = static_cast<int>(m_CardHands.size());
  Situation s{};
  s.spacing = mgr->GetCardOffset();
  // With a spacing of 1.0, 9 cards stand 1.0 * 6 / 8 = 0.75 apart, so first to last is still 6.0,
  // as with 7 cards.
  if (n > kFullWidthCards) s.spacing = s.spacing * (kFullWidthCards - 1) / static_cast<float>(n - 1);
  const std::vector<CardNode> base = NodeOf(m_HandsBasePosNode, 0);
  if (!base.empty() && base[0].Trans) {
    s.base = base[0].Trans->position();
    s.scale = base[0].Trans->localScale();
  } else {
    s.scale = {1, 1, 1};
  }
  s.hidden = !mgr->bVisible;
  s.lowered = mgr->bHandsOut || !PhaseStarted();
  return s;
}

bool GUICardHands::InPlay() const {
  GUICardMgr* mgr = GUICardMgr::Get();
  return !mgr->bHandsOut && mgr->bVisible && PhaseStarted();
}

float GUICardHands::GetCardOffsetX(const engine::Vector3& pos, float horizontal) const {
  const int n = static_cast<int>(m_CardHands.size());
  if (n < 1) return 0.0f;
  // The x of the leftmost card, with the row centred on pos.x. For pos.x 0 and a spacing of 2, 5
  // cards start at -4 and end at 4; 4 cards start at -4 + 1 = -3 and end at 3.
  float x = pos.x - static_cast<float>(n / 2) * horizontal;
  if (n % 2 == 0) x += horizontal / 2.0f;
  return x;
}

void GUICardHands::OnCardSorting(bool /*colliderCheck*/) {
  // The branches below read each card's consume state, so it is brought up to date with the
  // current HP and MP first.
  UpdateValidCard();
  GUICardMgr* mgr = GUICardMgr::Get();
  const Situation s = Read();
  const int n = static_cast<int>(m_CardHands.size());
  const float h = s.spacing;
  const float x0 = GetCardOffsetX(s.base, h);
  const float invalidY = NodeY(m_CardInvaildPosNode, s.base.y);
  const float hiddenY = NodeY(m_CardInvisiblePosNode, s.base.y);
  const std::vector<CardNode> longTap = NodeOf(m_LongTapPosNode, 0);
  const float longTapY = longTap.empty() || !longTap[0].Trans ? s.base.y : longTap[0].Trans->position().y;
  const engine::Vector3 longTapScale =
      longTap.empty() || !longTap[0].Trans ? s.scale : longTap[0].Trans->localScale();
  GUICard* selected = mgr->SelectCard.Get();

  for (int i = 0; i < n; ++i) {
    GUICard& card = *m_CardHands[static_cast<size_t>(i)];
    // The value drops by 0.2 per card, 0 for the first and -0.4 for the third, so no two cards
    // share it.
    card.SetBoxCollierCenter(-0.2f * static_cast<float>(i));
    float y = s.base.y;
    engine::Vector3 angles = TiltBack(-45.0f), scale = s.scale;
    bool name = true, grey = false, fadeIn = true;
    // The order of the branches is the order of precedence: hidden, then lowered, then selected,
    // then not playable. A lowered hand therefore ignores the selection, and the selected card is
    // not lowered for its cost.
    if (s.hidden) {
      y = hiddenY, angles = kUpright, name = false, grey = true, fadeIn = false;
    } else if (s.lowered) {
      y = invalidY, angles = kUpright, name = false, grey = true, fadeIn = false;
    } else if (selected && selected->RefID == card.RefID) {
      // Without this the layout would undo the FadeOut that OnCardDragStart gives the dragged
      // card.
      fadeIn = false;
      // A dragged card waits upright at the long-tap height and scale; one that is only touched
      // keeps the base place and leans further, -60 instead of -45 degrees.
      if (mgr->IsDragCard)
        y = longTapY, angles = kUpright, scale = longTapScale;
      else
        angles = TiltBack(-60.0f);
    } else if (Unaffordable(card) || (!selected && card.IsBlock(mgr->BlockModifiers))) {
      // Blocks count only while no card is selected, so a touch does not lower the blocked cards;
      // cards that cannot be paid for stay down either way.
      y = invalidY, angles = kUpright, name = false, grey = true;
    }
    // A card whose place and look stay as they are keeps its move under way
    // and its grey switch.
    card.MoveToLayout({x0 + static_cast<float>(i) * h, y, s.base.z}, angles, scale, kLayoutTime);
    if (name)
      card.OnNameFadeIn(card.CardMDB);
    else
      card.OnNameFadeOut();
    if (card.IsGray() != grey) card.SetGrayScale(grey);
    if (fadeIn) card.FadeIn();
  }
  UpdateFactionEffect();
}

// Uses the same slots as OnCardSorting but takes no account of selection, drag or blocks; in a
// raised hand only the Mp flag lowers a card.
void GUICardHands::OnCardSortingReset() {
  UpdateValidCard();
  const Situation s = Read();
  const int n = static_cast<int>(m_CardHands.size());
  const float h = s.spacing;
  const float x0 = GetCardOffsetX(s.base, h);
  for (int i = 0; i < n; ++i) {
    GUICard& card = *m_CardHands[static_cast<size_t>(i)];
    card.SetBoxCollierCenter(-0.2f * static_cast<float>(i));
    float y;
    engine::Vector3 angles = kUpright;
    bool grey = false;
    if (s.hidden) {
      y = NodeY(m_CardInvisiblePosNode, s.base.y);
    } else if (s.lowered) {
      y = NodeY(m_CardInvaildPosNode, s.base.y);
    } else {
      y = HasMpFlag(card) ? NodeY(m_CardInvaildPosNode, s.base.y) : s.base.y;
      angles = TiltBack(-45.0f);
      grey = true;
    }
    card.MovePosition({x0 + static_cast<float>(i) * h, y, s.base.z}, angles, s.scale, kLayoutTime, 0.0f, nullptr);
    card.SetGrayScale(grey);
  }
}

void GUICardHands::OnCardSelectStart(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  // A refused card leaves the earlier selection as it was; the layout runs in both cases.
  if (card && !mgr->bHandsOut && PhaseStarted() && !Unaffordable(*card)) mgr->SelectCard.Reset(card);
  OnCardSorting();
}

void GUICardHands::OnCardSelectUp(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (card && InPlay() && !Unaffordable(*card)) {
    // The selection is released before the play, so that the layout at the end treats no card as
    // selected.
    mgr->SelectCard.Reset();
    OnUseCard(card);
  } else if (!InPlay()) {
    // Not being in play is reported ahead of a lack of MP, and a card held back only by something
    // other than MP gives no message.
    GSystemMessageBox::Get()->Show("사용할수 없는 상태 입니다.", 2.0f);
  } else if (card && HasMpFlag(*card)) {
    GSystemMessageBox::Get()->Show("Mp가 부족합니다.", 2.0f);
  }
  OnCardSorting();
}

void GUICardHands::OnCardDragStart(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (!card || GAutoSpellAiMgr::IsRunning() || mgr->IsDragCard || !InPlay() || Unaffordable(*card))
    return;
  m_bUpdatePreivewPos = true;
  if (GUICardPreview* preview = mgr->GetCardPreview()) {
    preview->SetUIFromDBC(card->CardMDB);
    preview->transform()->SetPosition(engine::InterfaceCamera::lastWorldPosition());
    preview->FadeIn();
  }
  if (m_LongTapUseGuide) m_LongTapUseGuide->FadeIn();
  // The preview stands in for the card from here on; OnCardDragEndUp or ResetSelectCard fades the
  // card back in.
  card->FadeOut();
  mgr->IsDragCard = true;
  mgr->SelectCard.Reset(card);
  OnCardSorting();
}

bool GUICardHands::ReleasedInsideHand() const {
  if (!m_LongTapUseCollider) return false;
  // The pointer is brought into the collider's own space, so its centre and size apply directly
  // whatever the scale on screen. With centre 0 and size 400 by 100, (150, 40) is inside and (150,
  // 60) is outside; a point on the edge is inside. Without a collider every release counts as
  // outside.
  const engine::Vector3 p =
      m_LongTapUseCollider->transform()->InverseTransformPoint(engine::InterfaceCamera::lastWorldPosition());
  const engine::Vector3& c = m_LongTapUseCollider->center;
  const engine::Vector3& size = m_LongTapUseCollider->size;
  return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

void GUICardHands::OnCardDragEndUp(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  if (GUICardPreview* preview = mgr->GetCardPreview()) preview->FadeOut();
  if (m_LongTapUseGuide) m_LongTapUseGuide->FadeOut();
  if (card) card->FadeIn();
  // Decided before the flags are cleared below, because it reads m_bUpdatePreivewPos. If
  // ResetSelectCard called the drag off, that flag is already false and the release plays nothing,
  // except in the tutorial field, where neither the flag, the place nor the cost is tested.
  const bool play = IsTutorialField() || (card && !ReleasedInsideHand() && !Unaffordable(*card) && m_bUpdatePreivewPos);
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
  m_bUpdatePreivewPos = false;
  if (play) OnUseCard(card);
  OnCardSorting();
}

void GUICardHands::OnUseCard(GUICard* card) {
  if (!card) return;
  // Switched off before the change of state, so that the card cannot be touched again while it is
  // being used.
  card->SetBoxCollier(false);
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->Change(eCardState::Used, mgr->GetCardUsed(), CardStateArg(card));
  // The tutorial watches the hand through the callback: without a watcher
  // there is no lesson, and no first-use funnel event goes out.
  if (CallBackFunc.empty()) return;
  CallBackFunc.Invoke("OnUseCard", ObjectArray{card});
  if (!IsTutorialField()) return;
  // The first uses of the tutorial, once per device.
  if (GUtil_Prefs::GetInt("Punnel_UseCard", 0) == 0) {
    GUtil_Prefs::SetInt("Punnel_UseCard", 1);
    GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::Tutorial01});
  }
  // Has its own stored mark, apart from the one above: if the very first use is card 14001, both
  // milestones go out, otherwise this one waits for that card.
  if (card->CardID == 14001 && GUtil_Prefs::GetInt("Punnel_DefenseUseCard", 0) == 0) {
    GUtil_Prefs::SetInt("Punnel_DefenseUseCard", 1);
    GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::Tutorial03});
  }
}

void GUICardHands::ResetSelectCard() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // The preview, guide and fade are undone only when a card is selected; the name, the flags and
  // the layout are reset in any case. The card is not played.
  if (GUICard* selected = mgr->SelectCard.Get()) {
    if (GUICardPreview* preview = mgr->GetCardPreview()) {
      preview->SetActive(false);
      preview->FadeOut();
    }
    if (m_LongTapUseGuide) m_LongTapUseGuide->FadeOut();
    selected->FadeIn();
  }
  if (GUICardLeftName* name = mgr->GetCardName()) name->Reset();
  mgr->SelectCard.Reset();
  mgr->IsDragCard = false;
  m_bUpdatePreivewPos = false;
  OnCardSorting();
}

void GUICardHands::SignalOut() {
  GUICardMgr* mgr = GUICardMgr::Get();
  // The flag outlasts this call: until SignalIn clears it, every later layout keeps the hand down
  // and InPlay stays false.
  mgr->bHandsOut = true;
  mgr->SelectCard.Reset();
  OnCardSorting();
}

void GUICardHands::SignalIn() {
  GUICardMgr::Get()->bHandsOut = false;
  OnCardSorting();
}

void GUICardHands::PhaseStart() {
  // The phase flag lives on the avatar, so without one this only lays the hand out again, still
  // lowered.
  if (GAvatar::IsCreated()) GAvatar::Get()->SetPhaseStart(true);
  OnCardSorting();
}

void GUICardHands::PhaseEnd() {
  if (GAvatar::IsCreated()) GAvatar::Get()->SetPhaseStart(false);
  GUICardMgr::Get()->SelectCard.Reset();
  OnCardSorting();
}

void GUICardHands::OnVisible(bool visible) {
  // Set before the layout, which reads it to choose the hidden pose.
  GUICardMgr::Get()->bVisible = visible;
  Each([&](GUICard& c) { c.OnVisible(visible); });
  OnCardSorting();
}

void GUICardHands::SetHandsBoxCollier(bool enable) {
  Each([&](GUICard& c) { c.SetBoxCollier(enable); });
}

void GUICardHands::UpdateFactionEffect() {
  const int32_t school = GUICardMgr::Get()->UseComplateSchoolID;
  // A school of 0 leaves the effects as they are. OnCardSorting ends with this call, so a card
  // added later gets the effect too.
  if (school == 0) return;
  Each([&](GUICard& c) { c.SetPactionEffect(school); });
}

void GUICardHands::SetTacicsEffectDisable() {
  Each([&](GUICard& c) { c.SetTacicsEffectDisable(); });
}

void GUICardHands::UpdateCombo() {
  const int32_t combo = GUICardMgr::Get()->UseComboCount;
  if (combo <= 0) return;
  if (GUICombo* banner = m_Combo.Get()) banner->ShowCombo(combo);
}
