/*
 * Carries one card from its table row to the screen. SetCardInfo finds the row, gets the cost
 * through CalcMp and fills the labels; the cost is then weighed against the manager's MP to set
 * m_ConsumeType, which automatic use reads. Every movement method turns its input into Steps and
 * hands them to Play, where the sequence is built, and its end comes back through OnComplete.
 * Drags and releases reach GUICardMgr only after a press has armed m_CardStartRelease.
 */
#include "ui/cards/hand/GUICard.h"

#include <cmath>

#include "combat/auto/GAutoSpellAiMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/enumtables/DBC_Type_SpellUsage.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardName.h"
#include "ui/framework/GUIBlockBoxCollider.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
constexpr int kOverrideOrder = 100;

const char* ComboFxOf(int32_t school) {
  switch (school) {
    case 2: return "EF_Battle_SchoolCombo_02";  // Fire
    case 3: return "EF_Battle_SchoolCombo_03";  // Water
    case 4: return "EF_Battle_SchoolCombo_01";  // Tree
    default: return nullptr;
  }
}
}  // namespace

void GUICard::Awake() {
  if (m_CastEffect) m_CastEffect->SetActive(false);
  if (m_Lock) m_Lock->SetActive(false);
  if (!m_BasePanel) m_BasePanel.Reset(gameObject()->GetComponent<engine::Panel>());
  SetTacicsEffectDisable();
  if (m_Sprite_Icon) GCUtil::InitCheck(m_Sprite_Icon.Get(), "GUICard");
  // Both faces start hidden; ChooseFace, run from OnEnable and then on every Update, shows the one
  // that the rotation calls for.
  if (m_Front) m_Front->SetActive(false);
  if (m_Back) m_Back->SetActive(false);
}

void GUICard::OnEnable() {
  // A card that is enabled again counts as affordable until the next UpdateVaildCard.
  m_ConsumeType = ConsumeType::None;
  ChooseFace();
}

void GUICard::OnDestroy() {
  if (m_Sprite_Icon) GUITextureUtil::FreeIcon(m_Sprite_Icon.Get());
  SetTacicsEffectDisable();
  KillTween(true);
}

// Picks the face from the turn about the y axis, so a flip swaps faces as the card passes 90 and
// 270 degrees. A y of -200 becomes 160 and shows the back. An angle in neither range leaves both
// faces as they were.
void GUICard::ChooseFace() {
  float y = transform()->eulerAngles().y;
  while (y < -180.0f) y += 360.0f;
  const bool front = (y >= 0 && y < 90) || (y >= 270 && y < 360);
  const bool back = y >= 90 && y < 270;
  if (!front && !back) return;
  if (m_Front) m_Front->SetActive(front);
  if (m_Back) m_Back->SetActive(back);
}

// --- display and cost ---

void GUICard::SetCardInfo(uint32_t cardID, const std::vector<MpModifier>& mpModifiers) {
  CardID = cardID;
  CardMDB = DBC_Card::GetById(static_cast<int32_t>(cardID));
  // With an unknown ID the row is null, so the labels and the cost keep their earlier values.
  if (const DBC_Card* row = CardMDB) {
    CalcMp(mpModifiers);
    if (m_Label_Type) {
      const DBC_Type_SpellUsage* usage = DBC_Type_SpellUsage::GetById(row->UsageType);
      if (!usage) {
        GLog::LogWarning("DBC_Type_SpellUsage does not exist Id : {0}", row->UsageType);
        return;
      }
      std::string text;
      // Usage types 1 to 3 pick entries 0 to 2 of the table; with another type the text stays
      // empty and the label is blanked.
      if (row->UsageType >= 1 && row->UsageType <= 3) {
        static constexpr Type_UIGameString kUsage[] = {Type_UIGameString::Card_Common_Combat,
                                                       Type_UIGameString::Card_Common_Defense,
                                                       Type_UIGameString::Card_Common_Special};
        text = GLocalizeMgr::Get()->FormatByUIString(kUsage[row->UsageType - 1], usage->Name());
      }
      m_Label_Type->SetText(text);
    }
    if (m_Label_Short) m_Label_Short->SetText(row->CardDefShort());
    if (m_Label_Mana) m_Label_Mana->SetText(std::to_string(UseMp));
    if (m_Sprite_Icon) GUITextureUtil::SetCardIcon(m_Sprite_Icon.Get(), row->IconName);
    if (m_Sprite_Faction)
      if (const DBC_Type_School* school = DBC_Type_School::GetById(row->CardSchool))
        m_Sprite_Faction->SetSpriteName(school->Icon);
    if (m_Grade) m_Grade->UnderIdxOn(row->CardRare);
    if (m_GradeGrid) m_GradeGrid->Reposition();
    if (m_CardName) m_CardName->SetCardName(row);
  }
  if (GUICardMgr* mgr = GUICardMgr::Get()) UpdateVaildCard(mgr->CurrentMP, mgr->CurrentHP);
}

// Starts again from the row's cost on each call, so repeated calls don't pile up modifiers. The
// conditional kinds compare CondValue with the matching column of the row, and Target compares it
// with the card's own ID.
void GUICard::CalcMp(const std::vector<MpModifier>& mpModifiers) {
  const DBC_Card* row = CardMDB;
  if (!row) return;
  UseMp = row->ConsumeMP;
  for (const MpModifier& m : mpModifiers) {
    bool applies = false;
    switch (m.Condition) {
      case MpModifierType::All:
      case MpModifierType::OneTime: applies = true; break;
      case MpModifierType::School: applies = m.CondValue == row->CardSchool; break;
      case MpModifierType::Faction: applies = m.CondValue == row->CardFaction; break;
      case MpModifierType::Usage: applies = m.CondValue == row->UsageType; break;
      case MpModifierType::Target: applies = m.CondValue == row->ID; break;
      default: break;
    }
    if (applies) UseMp += m.ModMp;
  }
  // The floor is applied after the whole sum, so the order of the modifiers doesn't matter: cost 2
  // with -3 and +2 ends at 1, where a floor after each step would give 2.
  if (UseMp <= 0) UseMp = 0;
  if (m_Label_Mana) {
    m_Label_Mana->SetText(std::to_string(UseMp));
    // Green marks a cost below the row's, red one above it, white an unchanged one.
    const engine::Color color = UseMp < row->ConsumeMP   ? engine::Color{0, 1, 0, 1}
                                : UseMp > row->ConsumeMP ? engine::Color{1, 0, 0, 1}
                                                         : engine::Color{1, 1, 1, 1};
    m_Label_Mana->SetTextColor(color);
  }
}

// Compares UseMp, the modified cost, so CalcMp has to run first. A cost equal to the MP is still
// affordable, and the HP value plays no part in the result.
void GUICard::UpdateVaildCard(int32_t mp, int32_t /*hp*/) {
  if (!CardMDB) return;
  if (UseMp > mp)
    m_ConsumeType = ConsumeType::Mp;
  else
    m_ConsumeType = ConsumeType::None;
}

void GUICard::OnChangeMp(int32_t mp) { UpdateVaildCard(mp, GUICardMgr::Get() ? GUICardMgr::Get()->CurrentHP : 0); }

void GUICard::OnChangeHp(int32_t hp) { UpdateVaildCard(GUICardMgr::Get() ? GUICardMgr::Get()->CurrentMP : 0, hp); }

// Stops at the first modifier that matches, so one is enough to block. The two MP conditions test
// the row's cost, not UseMp, and include the limit: with CondValue 3, OverMp blocks costs of 3 and
// up, UnderMp costs of 3 and down. An empty list unblocks the card and hides the lock.
bool GUICard::IsBlock(const std::vector<CardBlockModifier>& blockModifiers) {
  const DBC_Card* row = CardMDB;
  bool blocked = false;
  if (row) {
    for (const CardBlockModifier& b : blockModifiers) {
      switch (b.Condition) {
        case CardBlockType::School: blocked = row->CardSchool == b.CondValue; break;
        case CardBlockType::Faction: blocked = row->CardFaction == b.CondValue; break;
        case CardBlockType::Usage: blocked = row->UsageType == b.CondValue; break;
        case CardBlockType::OverMp: blocked = row->ConsumeMP >= b.CondValue; break;
        case CardBlockType::UnderMp: blocked = row->ConsumeMP <= b.CondValue; break;
        default: break;
      }
      if (blocked) break;
    }
  }
  if (m_Lock) m_Lock->SetActive(blocked);
  return blocked;
}

bool GUICard::IsAutoVaildCard() const {
  GUICardMgr* mgr = GUICardMgr::Get();
  // While the automatic play runs, the card that the player is dragging is withheld from it. RefID
  // is compared because two cards in the hand can share a CardID.
  if (mgr && GAutoSpellAiMgr::IsRunning() && mgr->IsDragCard && mgr->SelectCard &&
      mgr->SelectCard->RefID == RefID)
    return false;
  return m_ConsumeType == ConsumeType::None;
}

// --- effects and look ---

void GUICard::SetPactionEffect(int32_t school) {
  const DBC_Card* row = CardMDB;
  if (!row) return;
  if (row->CardSchool != school) {
    SetTacicsEffectDisable();
    return;
  }
  GUICardMgr* mgr = GUICardMgr::Get();
  const bool dragging = mgr && mgr->IsDragCard;
  if (!dragging) {
    CreateTacicsComboFX(school);
    return;
  }
  // During a drag only the dragged card loses its effect; other cards of the school keep whatever
  // they show, and none gets a new one.
  if (mgr->SelectCard && mgr->SelectCard->RefID == RefID) SetTacicsEffectDisable();
}

void GUICard::CreateTacicsComboFX(int32_t eSchool) {
  // Asking again for the school already shown leaves the running effect alone instead of
  // restarting it. The pointer is tested too, because m_eCurrentComboFaction keeps its value after
  // the effect is removed.
  if (m_TacicsComboFX && eSchool == m_eCurrentComboFaction) return;
  SetTacicsEffectDisable();
  m_eCurrentComboFaction = eSchool;
  const char* fx = ComboFxOf(eSchool);
  if (!fx || !m_FXParent) return;
  // AddFx takes a widget to attach to, so the parent object is given one if it has none.
  engine::Widget* widget = m_FXParent->GetComponent<engine::Widget>();
  if (!widget) widget = m_FXParent->AddComponent<engine::Widget>();
  m_TacicsComboFX = GUIFxMgr::Get()->AddFx(widget, fx, false, true, GUIFxMgr::eZLayer::eMax);
}

void GUICard::SetTacicsEffectDisable() {
  // The manager is asked for only while IsSafe holds, as this also runs from OnDestroy; the card's
  // own pointer is dropped either way.
  if (m_TacicsComboFX && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_TacicsComboFX);
  m_TacicsComboFX.reset();
}

void GUICard::OnVisible(bool visible) {
  if (m_TacicsComboFX) m_TacicsComboFX->SetActive(visible);
}

void GUICard::SetGrayScale(bool enable) {
  m_bGray = enable;
  if (enable)
    GUIWidgetGrayScale::Apply(gameObject(), gameObject(), true, true, kOverrideOrder);
  else
    GUIWidgetGrayScale::Restore(gameObject(), gameObject());
}

void GUICard::SetBoxCollier(bool active) {
  if (active) {
    GUIBlockBoxCollider::Restore(gameObject(), gameObject());
    return;
  }
  GUIBlockBoxCollider::Apply(gameObject(), gameObject(), false, true, kOverrideOrder);
  // Forgets a press still under way, so that its later drag or release is not reported to the
  // manager.
  m_CardStartRelease = false;
}

void GUICard::SetBoxCollierCenter(float center) {
  if (m_BoxCollider) m_BoxCollider->center = {0, 0, center};
}

void GUICard::Fade(float duration, float from, float to) {
  m_TweenAlphaCtrl.Begin(gameObject(), duration, from, to, {}, 0.0f);
}

void GUICard::FadeOut() {
  m_bFadeOut = true;
  Fade(0.1f, 1.0f, 0.0f);
}

void GUICard::FadeIn() {
  // Acts only after FadeOut; otherwise a visible card would jump to alpha 0 and fade in again.
  // OnBlendAlpha doesn't set the flag, so FadeIn does not undo that fade.
  if (!m_bFadeOut) return;
  m_bFadeOut = false;
  Fade(0.1f, 0.0f, 1.0f);
}

void GUICard::OnBlendAlpha(float duration) { Fade(duration, 1.0f, 0.0f); }

void GUICard::OnNameFadeIn(const DBC_Card* card) {
  if (m_CardName) m_CardName->OnNameFadeIn(card);
}

void GUICard::OnNameFadeOut() {
  if (m_CardName) m_CardName->OnNameFadeOut();
}

void GUICard::SetCardActive(bool active) { gameObject()->SetActive(active); }

void GUICard::SetMaterialSorting(engine::GameObject* effect, int offset) {
  GUICardMgr::SortEffect(effect, m_BasePanel.Get(), offset);
}

// --- movement ---

GUICard::Step GUICard::StepOf(const CardNode& node, engine::Ease stepEase) {
  Step s;
  if (node.Trans) {
    // The pose is read now, so moving the node later doesn't bend a movement already built from
    // it.
    s.position = node.Trans->position();
    s.angles = node.Trans->eulerAngles();
    s.scale = node.Trans->localScale();
  }
  s.duration = node.Duration;
  s.delay = node.Delay;
  s.stepEase = stepEase;
  return s;
}

void GUICard::Play(const std::vector<Step>& steps, OnEndCallback callback, engine::Ease ease) {
  m_Callback = std::move(callback);
  // The new callback is already stored here, so completing the old sequence instead of just
  // stopping it would report the new movement as finished.
  engine::Tweens::KillById(TweenId(), false);
  auto seq = engine::Tweens::Sequence();
  m_LastMove = seq;
  m_LastMoveIsLayout = false;
  engine::Transform* t = transform();
  for (const Step& s : steps) {
    if (s.delay > 0) seq->AppendInterval(s.delay);
    if (s.rotateOnly) {
      seq->Append(engine::Tweens::Rotate(t, s.angles, s.duration));
    } else {
      auto move = engine::Tweens::Move(t, s.position, s.duration);
      auto scale = engine::Tweens::LocalScale(t, s.scale, s.duration);
      auto rot = engine::Tweens::Rotate(t, s.angles, s.duration);
      if (s.stepEase != engine::Ease::Unset) {
        move->SetEase(s.stepEase);
        scale->SetEase(s.stepEase);
        rot->SetEase(s.stepEase);
      }
      seq->Append(move).Join(scale).Join(rot);
    }
    // Overwritten by each step, so the target ends up as the pose of the last one.
    m_TargetPosition = s.position;
    m_TargetAngles = s.angles;
    m_TargetScale = s.scale;
  }
  seq->SetId(TweenId()).SetTarget(this).SetEase(ease == engine::Ease::Unset ? engine::Ease::OutQuad : ease);
  // The sequence holds a checked reference, so one that ends after the card is gone calls nothing.
  engine::Ref<GUICard> self(this);
  seq->OnComplete([self] {
    if (self) self->OnComplete();
  });
}

// The first node is only the starting pose: the card jumps there at once and that node's duration
// and delay are not used. Three nodes thus give two animated steps.
void GUICard::MoveStart(const std::vector<CardNode>& nodes, OnEndCallback callback, engine::Ease ease) {
  std::vector<Step> steps;
  if (!nodes.empty()) {
    const Step first = StepOf(nodes[0]);
    transform()->SetPosition(first.position);
    transform()->SetEulerAngles(first.angles);
    transform()->SetLocalScale(first.scale);
    // Set here as well because Play changes the target only when it has steps, and a single node
    // leaves it none.
    m_TargetPosition = first.position;
    m_TargetAngles = first.angles;
    m_TargetScale = first.scale;
    for (size_t i = 1; i < nodes.size(); ++i) steps.push_back(StepOf(nodes[i]));
  }
  Play(steps, std::move(callback), ease);
}

void GUICard::Move(const std::vector<CardNode>& nodes, OnEndCallback callback, engine::Ease ease) {
  std::vector<Step> steps;
  for (const CardNode& n : nodes) steps.push_back(StepOf(n));
  Play(steps, std::move(callback), ease);
}

void GUICard::UseMove(const std::vector<CardNode>& nodes, OnEndCallback callback) {
  if (m_CastEffect) {
    SetMaterialSorting(m_CastEffect.Get(), 5);
    m_CastEffect->SetActive(true);
  }
  std::vector<Step> steps;
  for (const CardNode& n : nodes) steps.push_back(StepOf(n, engine::Ease::OutCirc));
  // The steps carry their own OutCirc easing, so the sequence stays Linear and doesn't bend the
  // timing a second time.
  Play(steps, std::move(callback), engine::Ease::Linear);
}

void GUICard::MovePosition(const engine::Vector3& position, const engine::Vector3& angle,
                           const engine::Vector3& scale, float duration, float delay, OnEndCallback callback,
                           engine::Ease ease) {
  Step s;
  s.position = position;
  s.angles = angle;
  s.scale = scale;
  s.duration = duration;
  s.delay = delay;
  Play({s}, std::move(callback), ease);
}

void GUICard::MoveToLayout(const engine::Vector3& position, const engine::Vector3& angle, const engine::Vector3& scale,
                           float duration) {
  // The layout may ask for the same pose repeatedly, and restarting the tween each time would keep
  // delaying the arrival. Only a request equal in pose and duration to the last layout move can be
  // skipped.
  if (m_LastMoveIsLayout && m_LastMove && duration == m_LayoutDuration && position == m_TargetPosition &&
      angle == m_TargetAngles && scale == m_TargetScale) {
    if (m_LastMove->isActive()) return;  // on its way there
    const engine::Transform* t = transform();
    // A finished move is not enough, since the card may have been placed elsewhere afterwards. The
    // squared limit 1e-8 allows a distance of 0.0001, and rotations are compared as quaternions
    // because 350 and -10 degrees are the same turn.
    const bool there = m_LastMove->isComplete() && (t->position() - position).sqrMagnitude() < 1e-8f &&
                       (t->localScale() - scale).sqrMagnitude() < 1e-8f &&
                       engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(angle)) < 1e-3f;
    if (there) return;
  }
  MovePosition(position, angle, scale, duration, 0.0f, nullptr);
  // Must follow MovePosition, because Play clears this flag for every movement.
  m_LastMoveIsLayout = true;
  m_LayoutDuration = duration;
}

void GUICard::Rotate(const engine::Vector3& angle, float duration, OnEndCallback callback) {
  Step s;
  // Position and scale are filled from the present pose only to keep the recorded target right; a
  // rotateOnly step animates the angles alone.
  s.position = transform()->position();
  s.scale = transform()->localScale();
  s.angles = angle;
  s.duration = duration;
  s.rotateOnly = true;
  Play({s}, std::move(callback), engine::Ease::Linear);
}

void GUICard::KillTween(bool complete) { engine::Tweens::KillById(TweenId(), complete); }

void GUICard::OnComplete() {
  if (m_Callback) {
    // Called through a copy, because the callback may start another movement and so replace
    // m_Callback while it is still running.
    OnEndCallback cb = m_Callback;
    cb(this);
  }
}

void GUICard::OnUse() {
  Fade(0.3f, 1.0f, 0.0f);
  // Ends a running movement at its target and lets its callback run before the card goes.
  KillTween(true);
  engine::Ref<engine::GameObject> self(gameObject());
  // The delay is just longer than the 0.3 second fade, so the object goes once it has faded out.
  // The reference covers a card destroyed earlier by other means.
  engine::Tweens::DelayedCall(0.31f, [self] {
    if (self) engine::Object::Destroy(self.Get());
  });
  if (m_CardName) m_CardName->OnUse();
}

// --- touch ---

void GUICard::OnCardPress() {
  m_CardStartRelease = true;
  if (GUICardMgr* mgr = GUICardMgr::Get()) mgr->OnCardSelectStart(this);
}

void GUICard::OnCardDragOver() {
  // Without a press that began on this card, or after SetBoxCollier(false), a drag is ignored.
  if (!m_CardStartRelease) return;
  SetTacicsEffectDisable();
  if (GUICardMgr* mgr = GUICardMgr::Get()) mgr->OnCardDragStart(this);
}

void GUICard::OnCardRelease() {
  if (!m_CardStartRelease) return;
  if (GUICardMgr* mgr = GUICardMgr::Get()) {
    // The same release ends a drag or a plain selection, depending on the manager's state at that
    // moment.
    if (mgr->IsDragCard)
      mgr->OnCardDragEnd(this);
    else
      mgr->OnCardSelectUp(this);
  }
  m_CardStartRelease = false;
}
