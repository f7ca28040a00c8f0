/*
 * Runs a reward card from its face-down start to the release of everything it borrowed. Initialize
 * must come first, because it turns the card over and fetches the recycled slot that SetInfo then
 * fills. ManualSlotAction starts the turn, and OpenEvent adds the closing effects when the turn
 * completes. Meanwhile Update picks the visible objects from the current angle, not from a stored
 * flag. OnEndFx ends the cycle by giving back effects, sound and slot, after which Initialize can
 * prepare the card again.
 */
#include "ui/stage/GUIItem.h"

#include <cmath>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
std::shared_ptr<GUIFx> AddFx(engine::Component* target, const std::string& name, bool behind) {
  // Yields null when there is no target or effect manager; callers test the result, so null
  // results stay out of m_FxList.
  if (!target || !GUIFxMgr::IsSafe()) return nullptr;
  return GUIFxMgr::Get()->AddFx(target, name, behind, false, GUIWindowBase::eZLayer::eMax);
}
}  // namespace

void GUIItem::SetColliderStatus(bool isActive) {
  if (auto* collider = GetComponent<engine::WidgetCollider>()) collider->SetEnabled(isActive);
}

void GUIItem::Initialize() {
  SetColliderStatus(false);
  transform()->SetLocalEulerAngles(engine::Vector3{0, -180, 0});
  IsClicked = false;
  m_IsBonus = false;
  SetActive(Item, false);
  // A slot is fetched only when none is held, so calling Initialize twice does not take a second
  // one.
  if (!ItemIcon.Get() && Item.Get() && GUIMgr::IsSafe())
    if (engine::GameObject* slot = GUIMgr::Get()->AllocRecycleUI(kSlotTemplate, Item.Get()))
      if (auto* icon = slot->GetComponent<GUIContentSlot>()) {
        // The slot comes from a recycle pool, so both handlers are cleared before this card uses
        // it.
        icon->SetClickAction(nullptr);
        icon->SetCheckAction(nullptr);
        ItemIcon.Reset(icon);
      }
}

void GUIItem::SetInfo(const RewardItemInfo& reward, bool isBonus) {
  m_Info = reward;
  m_RewardType = reward.RewardItemType;
  m_IsBonus = isBonus;
  SetActive(Item, m_RewardType == BattleRewardItemType::Item);
  GUIContentSlot* icon = ItemIcon.Get();
  if (m_RewardType == BattleRewardItemType::Card) {
    // A card reward shows the card's own face.
    const DBC_Card* card = DBC_Card::GetById(reward.RewardItem);
    if (engine::TextureWidget* face = CardIcon.Get()) {
      if (card) GUITextureUtil::SetCardIcon(face, card->IconName);
      face->gameObject()->SetActive(card != nullptr);
    }
    // With no card row the face is hidden and only a warning is logged, while a missing item row
    // further down opens a message box.
    if (!card) GLog::LogWarning("DBC_Card does not exist Id : {0}", reward.RewardItem);
    if (icon && icon->BonusGroup.Get()) icon->BonusGroup.Get()->SetActive(false);
    return;
  }
  if (engine::TextureWidget* face = CardIcon.Get()) face->gameObject()->SetActive(false);
  const DBC_Item* row = DBC_Item::GetById(reward.RewardItem);
  if (row) {
    if (icon) {
      icon->SetInfoMdb(row, reward.RewardItemAmount);
      if (engine::GameObject* bonus = icon->BonusGroup.Get()) bonus->SetActive(isBonus);
    }
    return;
  }
  if (icon) icon->SetEmpty();
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, std::string("경고"),
              GFormat::Format("존재하지않는아이템아이디 {0}\n 버그리포트 해주세요", reward.RewardItem));
}

// Brings the angle into 0 to 360, then accepts the quarters on both sides of 0. The -180 of
// Initialize passes both loops, becomes 180 and gives false; 300 gives true. The limits are
// uneven: 90 is not face up, 270 is.
bool GUIItem::IsFaceUp() const {
  float y = transform()->localEulerAngles().y;
  while (y < -180) y += 360;
  while (y >= 360) y -= 360;
  if (y < 0) y += 360;
  return (y >= 0 && y < 90) || (y >= 270 && y < 360);
}

void GUIItem::Update() {
  if (engine::GameObject* f = m_Front.Get()) f->transform()->SetParent(transform(), false);
  if (engine::GameObject* b = m_Back.Get()) b->transform()->SetParent(transform(), false);
  if (IsFaceUp()) {
    SetActive(m_Front, true);
    SetActive(m_Back, false);
    SetActive(Item, m_RewardType != BattleRewardItemType::Card);
  } else {
    SetActive(m_Front, true);
    SetActive(m_Back, true);
    SetActive(Item, false);
  }
}

void GUIItem::SetClick() {
  IsClicked = true;
  GUIContentSlot* icon = ItemIcon.Get();
  if (auto fx = AddFx(icon ? static_cast<engine::Component*>(icon->GetWidget()) : nullptr, AutoOpenEffect, false))
    m_FxList.push_back(std::move(fx));
  if (GSoundMgr* sound = GSoundMgr::Get())
    fxSound.Reset(sound->Play(GPathUtil::Get()->m_Sound_UI + kTurnSound, false, -1.0f));
}

void GUIItem::ManualSlotAction() {
  // IsClicked stays set until Initialize, so a second call cannot start another turn or repeat the
  // sound.
  if (IsClicked) return;
  SetClick();
  // The callback holds a plain this, so the card must outlive the turn or have it killed first, as
  // OnEndFx does.
  engine::Tweens::LocalRotate(transform(), engine::Vector3{0, 0, 0}, kTurnTime, engine::RotateMode::Euler)
      ->OnComplete([this] { OpenEvent(); });
}

void GUIItem::OpenEvent() {
  GUIContentSlot* icon = ItemIcon.Get();
  if (auto fx = AddFx(icon ? static_cast<engine::Component*>(icon->GetWidget()) : nullptr, FrontMirrorEffect, false))
    m_FxList.push_back(std::move(fx));
  if (auto fx = AddFx(EffectWidget.Get(), BackLoopEffect, true)) m_FxList.push_back(std::move(fx));
}

void GUIItem::ShowObject() {
  transform()->SetLocalEulerAngles(engine::Vector3{0, 0, 0});
  gameObject()->SetActive(true);
}

void GUIItem::HideObject() { gameObject()->SetActive(false); }

void GUIItem::OnEndFx() {
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_FxList) GUIFxMgr::Get()->Remove(fx);
  m_FxList.clear();
  if (engine::AudioSource* s = fxSound.Get()) s->Stop();
  fxSound.Reset(nullptr);
  engine::Tweens::Kill(transform());
  if (GUIContentSlot* icon = ItemIcon.Get()) {
    // The rotation is reset before the slot goes back, so its next user does not inherit a tilt.
    // Clearing ItemIcon lets the next Initialize fetch a slot again.
    icon->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(icon->gameObject());
    ItemIcon.Reset(nullptr);
  }
}
