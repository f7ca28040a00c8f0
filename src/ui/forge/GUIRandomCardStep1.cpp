/*
 * Runs the first two screens of a card pack reveal and hands the drawn cards on to the third. Each
 * window class loads a prefab and forwards its data to the part found inside it. SetItem readies
 * the pack, ClickCard starts a timed task, and OnComplete opens step 2 with the same cards, slot
 * and pack position. SetRandomBoxInfo then queues the flight of the card backs, after which
 * NextSeq asks GItemMgr for step 3 and closes both windows. Callbacks hold a Ref and test it,
 * since the part may be gone when they run.
 */
#include "ui/forge/GUIRandomCardStep1.h"

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "core/GTask_ChangePosition.h"
#include "core/GTask_WaitTime.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/Widget.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/animation/GAnimCurveMgr.h"

namespace {

// Gives an empty function when the manager or the curve is missing. Otherwise the function keeps
// only a pointer to the curve, so the curve data must outlive any tween that uses it.
std::function<float(float)> SharedCurve(GAnimCurveMgr::eType type) {
  const GAnimCurveMgr* curves = GAnimCurveMgr::GetIfSafe();
  const engine::AnimationCurve* curve = curves ? curves->GetData(type) : nullptr;
  if (!curve) return nullptr;
  return [curve](float t) { return curve->Evaluate(t); };
}

// Moves a transform to a random point 5 away and back, 2 s each way, for ever.
std::shared_ptr<engine::Sequence> Float(engine::Transform* t, const engine::Vector3& place) {
  const engine::Vector2 dir = GUtil::GetRandomDirection();
  const engine::Vector3 to = place + engine::Vector3(dir.x * 5.0f, dir.y * 5.0f, 0.0f);
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::LocalMove(t, to, 2.0f));
  seq->Append(engine::Tweens::LocalMove(t, place, 2.0f));
  // The loop has no end of its own, so whoever keeps the returned sequence must kill it.
  seq->SetLoops(-1);
  return seq;
}

}  // namespace

void GUIRandomCardStep1::SetItem(const std::vector<const DBC_Card*>& data, int32_t itemSlot) {
  m_Data = data;
  m_ItemSlot = itemSlot;
  // Neither step 1 nor step 2 turns the music back on; step 3 does that in its onClose.
  GDrawSupport::PauseMusic(true);
  fxSound.Reset(GDrawSupport::PlayUISound("SO_Ui_CardPack_Open_01"));
  // A past opening may have left the label faded out, so the fade is stopped and the alpha put
  // back to 1.
  if (engine::TweenAlpha* fade = LabelFade.Get()) fade->SetEnabled(false);
  if (GUIKavraFont* label = GuideLabel.Get())
    if (auto* widget = label->gameObject()->GetComponent<engine::Widget>()) widget->SetAlpha(1.0f);
  if (engine::Transform* card = Card.Get()) card->SetLocalPosition(engine::Vector3(0, 0, 0));
  if (engine::TweenScale* scale = CardScale.Get()) {
    scale->from = engine::Vector3(0, 0, 0);
    scale->to = engine::Vector3(0.45f, 0.45f, 0.45f);
    scale->duration = 0.5f;
    scale->curve = SharedCurve(GAnimCurveMgr::eType::Linear);
    const engine::Ref<GUIRandomCardStep1> self(this);
    scale->SetOnFinished([self] {
      if (self) self->FloatingCard();
    });
    scale->ResetToBeginning();
    scale->SetEnabled(true);
  }
  // Lets ClickCard take one tap again after an earlier opening set the flag.
  isWait = false;
  GDrawSupport::RemoveFx(m_FxList);
  if (auto fx = GDrawSupport::AddFx(CardBack.Get(), "EF_UI_Item_Cardpack_Open_Entry", false, true,
                                    GDrawSupport::eZLayer::eMax))
    m_FxList.push_back(fx);
}

void GUIRandomCardStep1::FloatingCard() {
  // An older loop is killed first, or two sequences would move the same card.
  if (sequence) sequence->Kill();
  if (engine::Transform* card = Card.Get()) sequence = Float(card, engine::Vector3(0, 0, 0));
}

void GUIRandomCardStep1::ClickCard() {
  if (isWait) return;
  isWait = true;
  if (engine::TweenAlpha* fade = LabelFade.Get()) {
    fade->curve = SharedCurve(GAnimCurveMgr::eType::InverseLinear);
    // With the default WaitSecond of 0.5, step 2 opens halfway through this 1 s fade.
    fade->duration = 1.0f;
    fade->ResetToBeginning();
    fade->SetEnabled(true);
  }
  GDrawSupport::RemoveFx(m_FxList);
  if (auto fx = GDrawSupport::AddFx(CardBack.Get(), "EF_UI_Item_Cardpack_Open_Start", true, false,
                                    GDrawSupport::eZLayer::eTopMost))
    m_FxList.push_back(fx);
  GTaskMgr* tasks = GTaskMgr::Get();
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup("GUIRandomCardStep1.ClickCard", nullptr) : nullptr;
  // Without a task group there is no wait, but the reveal still moves on to step 2.
  if (!group) return OnComplete();
  group->Begin();
  group->AddTaskAtLast(std::make_shared<GTask_WaitTime>(WaitSecond));
  const engine::Ref<GUIRandomCardStep1> self(this);
  group->Play([self] {
    if (self) self->OnComplete();
  });
}

void GUIRandomCardStep1::OnComplete() {
  // A slot of -1 is the unset value, so nothing opens until SetItem has given both cards and a
  // slot.
  if (m_Data.empty() || m_ItemSlot == -1) {
    GLog::LogWarning("Must be setting Item");
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  // The float may have carried the card up to 5 units from the centre, so its present position is
  // read and passed on.
  const engine::Vector3 pos = Card.Get() ? Card->localPosition() : engine::Vector3(0, 0, 0);
  ui->OpenUI<GUIWndRandomCardStep2>(
      [data = m_Data, slot = m_ItemSlot, pos](GUIWndRandomCardStep2& s) { s.Begin(data, slot, pos); });
}

void GUIRandomCardStep1::onClose() {
  GUIWndBase::onClose();
  // The sound is stopped before its reference is dropped, and the float loop is killed below
  // because it would otherwise run on.
  if (engine::AudioSource* source = fxSound.Get()) source->Stop();
  fxSound.Reset();
  GDrawSupport::RemoveFx(m_FxList);
  if (sequence) sequence->Kill();
  sequence.reset();
}

void GUIWndRandomCardStep1::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("RandomBox_CardOpenStep1"));
  GUIWindow::onCreate();
  m_CardOpenStep1.Reset(GetChildWnd<GUIRandomCardStep1>());
}

void GUIWndRandomCardStep1::SetInfo(const std::vector<const DBC_Card*>& data, int32_t itemSlot) {
  if (GUIRandomCardStep1* part = m_CardOpenStep1.Get()) part->SetItem(data, itemSlot);
}

// ---------------------------------------------------------------- step 2

void GUIRandomCardStep2::SetRandomBoxInfo(const std::vector<const DBC_Card*>& data, int32_t slot,
                                          const engine::Vector3& basePos) {
  m_Data = data;
  m_ItemSlot = slot;
  m_BasePosition = basePos;
  GDrawSupport::PauseMusic(true);
  // The list is filled once from the seven fields and is not empty afterwards, which front() below
  // relies on.
  if (m_Cards.empty()) {
    m_Cards = {Card1, Card2, Card3, Card4, Card5, Card6, Card7};
  } else {
    for (auto& card : m_Cards)
      if (engine::Transform* t = card.Get()) t->SetLocalPosition(m_BasePosition);
  }
  GDrawSupport::RemoveFx(m_Fx);
  engine::Transform* first = m_Cards.front().Get();
  engine::Widget* widget = first ? first->gameObject()->GetComponent<engine::Widget>() : nullptr;
  m_Fx = GDrawSupport::AddFx(widget, "EF_UI_Item_Cardpack_Open_Progress", false, false, GDrawSupport::eZLayer::eMax);
  GDrawSupport::PlayUISound("SO_Ui_CardPack_Open_02");

  const engine::Vector3 goal = DummyGoal.Get() ? DummyGoal->transform()->localPosition() : engine::Vector3(0, 0, 0);
  GTaskMgr* tasks = GTaskMgr::Get();
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup("GUIRandomCardStep2.OnEnable", nullptr) : nullptr;
  if (!group) return OnComplete();
  group->Begin();
  for (size_t i = 0; i < m_Cards.size(); ++i) {
    // The last card's wait is its whole flight time, so the group ends only when it lands: six
    // waits of 0.1 s plus 0.3 s give 0.9 s.
    const bool last = i + 1 == m_Cards.size();
    group->AddTaskAtLast(
        std::make_shared<GTask_ChangePosition>(m_Cards[i].Get(), goal, m_Duration, last ? m_Duration : m_WaitTime));
  }
  const engine::Ref<GUIRandomCardStep2> self(this);
  group->Play([self] {
    if (self) self->OnComplete();
  });
}

void GUIRandomCardStep2::OnComplete() { StartCoroutine(NextSeq()); }

// Has no co_await, so its body runs through without a pause.
engine::Routine GUIRandomCardStep2::NextSeq() {
  // The flash first, then both steps close in the same frame.
  OnCompleteEffect();
  if (GUIMgr* ui = GUIMgr::Get()) {
    ui->CloseUI<GUIWndRandomCardStep1>(false);
    ui->CloseUI<GUIWndRandomCardStep2>(false);
  }
  co_return;
}

void GUIRandomCardStep2::OnCompleteEffect() {
  if (GItemMgr* items = GItemMgr::Get()) items->OpenCardPackStep3(m_Data, m_ItemSlot, 0);
}

void GUIRandomCardStep2::onClose() {
  GUIWndBase::onClose();
  GDrawSupport::RemoveFx(m_Fx);
}

void GUIWndRandomCardStep2::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("RandomBox_CardOpenStep2"));
  GUIWindow::onCreate();
  m_CardOpenStep2.Reset(GetChildWnd<GUIRandomCardStep2>());
}

void GUIWndRandomCardStep2::SetRandomBoxInfo(const std::vector<const DBC_Card*>& data, int32_t slot,
                                             const engine::Vector3& basePos) {
  if (GUIRandomCardStep2* part = m_CardOpenStep2.Get()) part->SetRandomBoxInfo(data, slot, basePos);
}
