/*
 * Passes fills, button presses and clearing on to a control chosen by mission category, and gives
 * that control access to the slot's labels and cleared mark. Initialize has to come first, since
 * fills and presses do nothing without a control. Clear drops the control so that a reused slot
 * can take another category, while Reset keeps it. The cleared mark is also state: the controls
 * read it through IsCompleted to refuse a claim or a shortcut.
 */
#include "ui/quest/GUIMission_CommonSlot.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "ui/quest/GUIMission_Ctrl.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

GUIMission_CommonSlot::~GUIMission_CommonSlot() = default;

void GUIMission_CommonSlot::Initialize(int32_t category, engine::GameObject*) {
  CheckInit();
  // A second call with another category keeps the first control; only Clear makes room for a new
  // one.
  if (m_Ctrl) return;
  switch (static_cast<Type_MissionCategory>(category)) {
    case Type_MissionCategory::PeriodMission: m_Ctrl = std::make_shared<GUIMission_CtrlPeriod>(this); break;
    case Type_MissionCategory::GeneralMission: m_Ctrl = std::make_shared<GUIMission_CtrlGeneral>(this); break;
    case Type_MissionCategory::SequentialMission: m_Ctrl = std::make_shared<GUIMission_CtrlSequential>(this); break;
    case Type_MissionCategory::MonthlySequentialMission:
      m_Ctrl = std::make_shared<GUIMission_CtrlMonthlySequential>(this);
      break;
    case Type_MissionCategory::EventMission: m_Ctrl = std::make_shared<GUIMission_CtrlEvent>(this); break;
    default: GLog::LogWarning("Type is Not Corrected"); break;
  }
}

void GUIMission_CommonSlot::UpdateData(const ObjectArray& data) {
  if (m_Ctrl) m_Ctrl->UpdateData(data);
}

bool GUIMission_CommonSlot::OnForClear() { return m_Ctrl && m_Ctrl->OnForClear(); }

void GUIMission_CommonSlot::OnGetReward() {
  if (m_Ctrl) m_Ctrl->OnGetReward();
}

void GUIMission_CommonSlot::Clear() {
  if (!m_Ctrl) return;
  // The icon is freed explicitly, because reset drops only the slot's share: a claim under way can
  // keep the control alive longer.
  m_Ctrl->Clear();
  m_Ctrl.reset();
}

void GUIMission_CommonSlot::Reset() {
  if (m_Ctrl) m_Ctrl->Clear();
}

void GUIMission_CommonSlot::InitScroll() {
  engine::ScrollView* view = gameObject()->GetComponentInParent<engine::ScrollView>();
  engine::GameObject* mark = m_Cleared.Get();
  if (!view || !mark) return;
  engine::DragScrollView* drag = mark->GetComponent<engine::DragScrollView>();
  // The component is added once and a scroll view already set is kept, so repeated calls change
  // nothing.
  if (!drag) drag = mark->AddComponent<engine::DragScrollView>();
  if (!drag->scrollView) drag->scrollView.Reset(view);
}

bool GUIMission_CommonSlot::IsCompleted() const {
  const engine::GameObject* mark = m_Cleared.Get();
  return mark && mark->activeSelf();
}

void GUIMission_CommonSlot::Complete() {
  if (engine::GameObject* mark = m_Cleared.Get()) mark->SetActive(true);
}

void GUIMission_CommonSlot::CheckParts(size_t minimum) const {
  // `minimum` is the highest index needed, not a count: 3 asks for at least four labels, 4 for
  // five.
  if (m_Labels.size() <= minimum) GLog::LogWarning("Some Label is Empty");
  GUtil::UGIsNull(m_BtnCtrl, "m_BtnCtrl");
  GUtil::UGIsNull(m_Gage, "m_Gage");
  GUtil::UGIsNull(m_Cleared, "m_Cleared");
}

void GUIMission_CommonSlot::CheckInit() { CheckParts(3); }

// Both slots then refer to the same parts. m_LastBtn, m_Widgets and the control are not taken
// over.
void GUIMission_CommonSlot::CopyFromAnother(const GUIMission_CommonSlot& other) {
  m_BtnCtrl = other.m_BtnCtrl;
  m_Labels = other.m_Labels;
  m_Sprites = other.m_Sprites;
  m_Gage = other.m_Gage;
  m_Cleared = other.m_Cleared;
}

GUIKavraFont* GUIMission_CommonSlot::Label(size_t index) const {
  return index < m_Labels.size() ? m_Labels[index].Get() : nullptr;
}

void GUIMission_CommonSlot::SetLabel(size_t index, const std::string& text) const {
  if (GUIKavraFont* label = Label(index)) label->SetText(text);
}

void GUIMission_FixedSlot::CheckInit() {
  CheckParts(3);
  GUtil::UGIsNull(m_CurrentCursor, "m_CurrentCursor");
}

void GUIMission_FixedSlot::CopyFromAnother(const GUIMission_CommonSlot& other) {
  GUIMission_CommonSlot::CopyFromAnother(other);
  // A source of another slot type has no cursor to give, so the present one stays.
  if (const auto* fixed = dynamic_cast<const GUIMission_FixedSlot*>(&other)) m_CurrentCursor = fixed->m_CurrentCursor;
}

void GUIMission_ScrollSlot::CheckInit() { CheckParts(4); }
