#include "ui/quest/QuestWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/quest/GUIAttendanceEvent.h"
#include "ui/quest/GUIAttendance_CommonSlot.h"
#include "ui/quest/GUIAttendance_General.h"
#include "ui/quest/GUIAttendance_GeneralWindow.h"
#include "ui/quest/GUIAttendance_Special.h"
#include "ui/quest/GUIAttendance_SpecialWindow.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/quest/GUIMission_Page.h"
#include "ui/quest/GUIMission_SequentialWindow.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/widgets/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

void RegisterQuestWindowComponentTypes() {
  engine::RegisterComponent<GUIAttendance_GeneralWindow>("GUIAttendance_GeneralWindow");
  engine::RegisterComponent<GUIAttendance_SpecialWindow>("GUIAttendance_SpecialWindow");
  engine::RegisterComponent<GUIAttendance_BaseFrame>("GUIAttendance_BaseFrame")
      .Base("GUIWndBase")
      .Method("OnClick", &GUIAttendance_BaseFrame::OnClick);
  engine::RegisterComponent<GUIAttendance_General>("GUIAttendance_General").Base("GUIAttendance_BaseFrame");
  engine::RegisterComponent<GUIAttendance_Special>("GUIAttendance_Special").Base("GUIAttendance_BaseFrame");
  engine::RegisterComponent<GUIAttendance_CommonSlot>("GUIAttendance_CommonSlot");
  engine::RegisterComponent<GUIAttendanceEvent>("GUIAttendanceEvent");
  engine::RegisterComponent<GUIMission_CommonSlot>("GUIMission_CommonSlot")
      .Method("OnForClear", &GUIMission_CommonSlot::OnForClear)
      .Method("OnGetReward", &GUIMission_CommonSlot::OnGetReward);
  engine::RegisterComponent<GUIMission_FixedSlot>("GUIMission_FixedSlot").Base("GUIMission_CommonSlot");
  engine::RegisterComponent<GUIMission_ScrollSlot>("GUIMission_ScrollSlot").Base("GUIMission_CommonSlot");
  engine::RegisterComponent<GUIMission_Page>("GUIMission_Page").Base("GUIWndBase");
  engine::RegisterComponent<GUIMission_SequentialWindow>("GUIMission_SequentialWindow")
      .Method("UpdateData", &GUIMission_SequentialWindow::UpdateData);
  engine::RegisterComponent<GUIMission_MonthlySequentialWindow>("GUIMission_MonthlySequentialWindow")
      .Method("UpdateData", &GUIMission_MonthlySequentialWindow::UpdateData);
}
