/*
 * Shows the active quest in the open-field interface and reacts to touches according to its step.
 * GUIQuest_OpenFieldPopUp::Show() reads the active quest and passes its numbers to the box's
 * UpdateData(), which sets texts, background and effect. The box remembers only the step, which
 * later selects both the effect and the click's action; the quest itself is looked up again on a
 * click.
 */
#include "ui/quest/GUIQuest_OpenFieldBox.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Quest.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/quest/GUIQuest_PopupBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/button/GUIManySprBtns.h"

namespace {
// Gives null for a step without an effect; callers test for that before adding one.
const char* StepFx(Type_QuestStep step) {
  switch (step) {
    case Type_QuestStep::StandbyComplete: return "EF_UI_HUD_SideBar_Quest_End";
    case Type_QuestStep::Progress: return "EF_UI_HUD_SideBar_Quest_Progress";
    case Type_QuestStep::StandbyAccept: return "EF_UI_HUD_SideBar_Quest_Start";
    default: return nullptr;
  }
}
void OpenInfoPopup() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIQuestEpicPopUpWindow>();
}
}  // namespace

void GUIQuest_OpenFieldBox::Awake() {
  GUtil::UGIsNull(m_Title, "m_Title");
  GUtil::UGIsNull(m_SubScript, "m_SubScript");
}

void GUIQuest_OpenFieldBox::UpdateData(int32_t questID, Type_QuestStep step, int32_t cur, int32_t max) {
  const DBC_Quest* quest = DBC_Quest::GetById(questID);
  if (!quest) {
    GLog::LogWarning("DBC_Quest is Not Invaliable. ID : {0}", questID);
    return;
  }
  // Has to be stored before FxShow() below, which picks the effect from m_Step.
  m_Step = step;
  std::string count;
  std::string hint;
  switch (step) {
    case Type_QuestStep::StandbyComplete: hint = quest->CompleteMiniScript(); break;
    case Type_QuestStep::Progress:
      // Only a quest in progress has a count; for the other steps the title gets an empty one
      // after the quest's name.
      count = GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Quest_MiniWindow_ConditionCount, cur, max);
      hint = quest->ProgressMiniScript();
      break;
    case Type_QuestStep::StandbyAccept:
      hint = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Quest_MiniWindow_AccessNotice);
      break;
    default: break;
  }
  if (StepFx(step)) FxShow();
  // Button indexes start at 0 and step numbers are shifted down by one: a step numbered 1 selects
  // button 0.
  if (GUIManySprBtns* bgs = m_Bgs.Get()) bgs->ActiveBtn(static_cast<int>(step) - 1);
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(GFormat::Format("{0} {1}", quest->QuestName(), count));
  if (GUIKavraFont* sub = m_SubScript.Get()) sub->SetText(hint);
}

// Can be called repeatedly, as the old effect is removed first. It is also called when the popup
// is enabled, using the step of the last UpdateData().
void GUIQuest_OpenFieldBox::FxShow() {
  FxHide();
  const char* name = StepFx(m_Step);
  if (!name || !GUIFxMgr::IsSafe()) return;
  m_Fx = GUIFxMgr::Get()->AddFx(m_FxBG.Get(), name, true, false, GUIFxMgr::eZLayer::eMax);
}

void GUIQuest_OpenFieldBox::FxHide() {
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
}

// Takes over the two texts only. Step, background and effect stay this box's own, so a click still
// follows its own m_Step.
void GUIQuest_OpenFieldBox::CopyFromAnother(const GUIQuest_OpenFieldBox& other) {
  if (GUIKavraFont* title = m_Title.Get())
    if (const GUIKavraFont* from = other.m_Title.Get()) title->SetText(from->GetText());
  if (GUIKavraFont* sub = m_SubScript.Get())
    if (const GUIKavraFont* from = other.m_SubScript.Get()) sub->SetText(from->GetText());
}

// A quest waiting to be accepted opens the information popup. For other steps the active quest
// decides: inside its field the quest graph is told to run its state, elsewhere the player is
// asked to confirm the move.
void GUIQuest_OpenFieldBox::On_Click() {
  if (m_Step == Type_QuestStep::StandbyAccept) {
    OpenInfoPopup();
    return;
  }
  const GQuestData* active = GQuestMgr::Get()->GetActiveData();
  // The quest may have ended since the last update; id 0 then stands for no active quest.
  const int32_t id = active ? active->QuestId : 0;
  const DBC_Quest* quest = DBC_Quest::GetById(id);
  if (!quest) {
    GLog::LogWarning("Quest id is wrong or Table is wrong. QuestID :{0}", id);
    return;
  }
  if (GUIQuest_PopupBase::InQuestField(*quest)) {
    if (Quest::GQuestFrameMgr* graph = Quest::GQuestFrameMgr::Get()) graph->OnStateExec();
    return;
  }
  GUIQuest_PopupBase::ConfirmMove(*quest);
}

// Opens the information popup whatever the step, unlike On_Click(), which does so only before
// acceptance.
void GUIQuest_OpenFieldBox::On_Exit() { OpenInfoPopup(); }

void GUIQuest_OpenFieldPopUp::onCreate() {
  GUIWndBase::onCreate();
  // Ping-pong makes the outline fade in and out again repeatedly; OnEnable() starts it and
  // LoopingEnd() ends it.
  m_AlphaCtrl.Initialze(m_OutLine.Get(), engine::TweenStyle::PingPong);
}

void GUIQuest_OpenFieldPopUp::OnEnable() {
  m_AlphaCtrl.Begin(kBlinkTime, 0.0f, 1.0f, {}, 0.0f);
  if (GUIFxMgr::IsSafe())
    if (GUIQuest_OpenFieldBox* box = m_UIData.Get()) box->FxShow();
}

void GUIQuest_OpenFieldPopUp::OnDisable() {
  // No test of the effect manager is needed here, because the box's FxHide() makes it itself.
  if (GUIQuest_OpenFieldBox* box = m_UIData.Get()) box->FxHide();
}

void GUIQuest_OpenFieldPopUp::Show() {
  // Without an active quest the box keeps its texts but is not shown, so that
  // it neither stands on screen empty nor takes the touches meant for the field.
  const GQuestData* active = GQuestMgr::Get()->GetActiveData();
  if (!active) {
    gameObject()->SetActive(false);
    return;
  }
  // The box is updated before it is activated, so OnEnable() finds the new step when it starts the
  // effect. CompleteStatus is cast directly, so its numbers must match those of Type_QuestStep.
  if (GUIQuest_OpenFieldBox* box = m_UIData.Get())
    box->UpdateData(active->QuestId, static_cast<Type_QuestStep>(active->CompleteStatus), active->RequireValue, active->RequireMax);
  gameObject()->SetActive(true);
}

void GUIQuest_OpenFieldPopUp::LoopingEnd() { m_AlphaCtrl.End(); }
