/*
 * Ties the C++ classes of the attendance, mission and quest story windows to the names the
 * engine's registry knows them by. Each call takes the class as template argument and its name as
 * a string; a Base entry names the parent by string, and a Method entry pairs a handler's name
 * with its member pointer. Where a parent is registered here too, its entry comes before those of
 * its children. The first function ends by calling the second, so one call covers both groups. The
 * compiler checks the member pointers but not the strings, so a misspelled name still builds.
 */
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
#include "ui/quest/GUIMissionMenuWindow.h"
#include "ui/quest/GUIMission_CommonSlot.h"
#include "ui/quest/GUIMission_PeriodWindow.h"
#include "ui/quest/GUIMission_PopUpWindow.h"
#include "ui/quest/GUIMission_ScrollViewItem.h"
#include "ui/quest/GUIMission_WindowTab.h"
#include "ui/quest/GUIOpenMissionPopup.h"
#include "ui/quest/GUIMission_Page.h"
#include "ui/quest/GUIMission_SequentialWindow.h"
#include "ui/quest/GUIQuestChapterWindow.h"
#include "ui/quest/GUIQuestEpicDialogWindow.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/quest/GUIQuest_Chapter.h"
#include "ui/quest/GUIQuest_Dialog.h"
#include "ui/quest/GUIQuest_OpenFieldBox.h"
#include "ui/quest/GUIQuest_PopupInfo.h"
#include "ui/quest/GUIQuest_RewardPopUp.h"
#include "ui/quest/GUIQuest_Title.h"
#include "ui/quest/GUIScreenEffectWindow.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/button/GUIManySprBtns.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

// Taking a member pointer needs the complete class, not a forward declaration, so a new entry with
// handlers also needs its header among the includes above.
void RegisterQuestWindowComponentTypes() {
  engine::RegisterComponent<GUIAttendance_GeneralWindow>("GUIAttendance_GeneralWindow");
  engine::RegisterComponent<GUIAttendance_SpecialWindow>("GUIAttendance_SpecialWindow");
  // The click handler is bound once on the shared frame; the general and special frames below name
  // this one as Base and list no handler of their own.
  engine::RegisterComponent<GUIAttendance_BaseFrame>("GUIAttendance_BaseFrame")
      .Base("GUIWndBase")
      .Method("OnClick", &GUIAttendance_BaseFrame::OnClick);
  engine::RegisterComponent<GUIAttendance_General>("GUIAttendance_General").Base("GUIAttendance_BaseFrame");
  engine::RegisterComponent<GUIAttendance_Special>("GUIAttendance_Special").Base("GUIAttendance_BaseFrame");
  engine::RegisterComponent<GUIAttendance_CommonSlot>("GUIAttendance_CommonSlot");
  engine::RegisterComponent<GUIAttendanceEvent>("GUIAttendanceEvent");
  // The clear and reward handlers belong to the common slot. The fixed and scroll slots add just
  // the parent link to it.
  engine::RegisterComponent<GUIMission_CommonSlot>("GUIMission_CommonSlot")
      .Method("OnForClear", &GUIMission_CommonSlot::OnForClear)
      .Method("OnGetReward", &GUIMission_CommonSlot::OnGetReward);
  engine::RegisterComponent<GUIMission_FixedSlot>("GUIMission_FixedSlot").Base("GUIMission_CommonSlot");
  engine::RegisterComponent<GUIMission_ScrollSlot>("GUIMission_ScrollSlot").Base("GUIMission_CommonSlot");
  engine::RegisterComponent<GUIMission_Page>("GUIMission_Page").Base("GUIWndBase");
  // This window and the four after it share the handler name UpdateData, but each binds the member
  // of its own class and names no Base, so an entry copied for another window needs its member
  // pointer changed as well as its name.
  engine::RegisterComponent<GUIMission_SequentialWindow>("GUIMission_SequentialWindow")
      .Method("UpdateData", &GUIMission_SequentialWindow::UpdateData);
  engine::RegisterComponent<GUIMission_MonthlySequentialWindow>("GUIMission_MonthlySequentialWindow")
      .Method("UpdateData", &GUIMission_MonthlySequentialWindow::UpdateData);
  engine::RegisterComponent<GUIMission_PeriodWindow>("GUIMission_PeriodWindow")
      .Method("UpdateData", &GUIMission_PeriodWindow::UpdateData);
  engine::RegisterComponent<GUIMission_GeneralWindow>("GUIMission_GeneralWindow")
      .Method("UpdateData", &GUIMission_GeneralWindow::UpdateData);
  engine::RegisterComponent<GUIMission_EventWindow>("GUIMission_EventWindow")
      .Method("UpdateData", &GUIMission_EventWindow::UpdateData);
  engine::RegisterComponent<GUIMission_ScrollViewItem>("GUIMission_ScrollViewItem")
      .Method("OnAlloc", &GUIMission_ScrollViewItem::OnAlloc)
      .Method("OnFree", &GUIMission_ScrollViewItem::OnFree);
  // The parents here are spelled with Tap while the classes themselves say Tab. Both are plain
  // strings, so evening out the spelling would still compile but name a different type.
  engine::RegisterComponent<GUIMenuTabMission_Manager>("GUIMenuTabMission_Manager").Base("GUIMenuTap_Manager");
  engine::RegisterComponent<GUIMission_WindowTab>("GUIMission_WindowTab").Base("GUIMenuTap_Base");
  engine::RegisterComponent<GUIMissionMenuWindow>("GUIMissionMenuWindow");
  engine::RegisterComponent<GUIMission_Menu>("GUIMission_Menu").Base("GUIMenuWndBase");
  engine::RegisterComponent<GUIMission_PopUpWindow>("GUIMission_PopUpWindow");
  engine::RegisterComponent<GUIMission_Popup>("GUIMission_Popup")
      .Base("GUIWndBase")
      .Method("OnShowMissionWindow", &GUIMission_Popup::OnShowMissionWindow);
  // This handler is spelled On_Click, with an underscore, unlike OnClick on the attendance frame.
  // The two spellings are different names to a lookup by string.
  engine::RegisterComponent<GUIOpenMissionPopup>("GUIOpenMissionPopup")
      .Base("GUIWndBase")
      .Method("On_Click", &GUIOpenMissionPopup::On_Click);
  RegisterQuestStoryComponentTypes();
}

// Runs as the last step of RegisterQuestWindowComponentTypes, so a caller of that function would
// register these types twice by calling this one as well.
void RegisterQuestStoryComponentTypes() {
  engine::RegisterComponent<GUIQuestEpicPopUpWindow>("GUIQuestEpicPopUpWindow");
  engine::RegisterComponent<GUIQuestEpicResultWindow>("GUIQuestEpicResultWindow");
  engine::RegisterComponent<GUIQuestEpicDialogWindow>("GUIQuestEpicDialogWindow").Base("GUIDialogBaseWindow");
  engine::RegisterComponent<GUIQuestChapterWindow>("GUIQuestChapterWindow");
  // The window derives from GUIWindow in C++, yet its entry names no Base; the chapter window
  // below does name this one.
  engine::RegisterComponent<GUIScreenEffectWindow>("GUIScreenEffectWindow");
  // The class name has Ques without the t, and the string repeats it letter for letter. It is also
  // distinct from the window's template name, Quest_ChapterFx, and from GUIQuest_ChapterFx, the
  // part registered at the end that holds the fade time.
  engine::RegisterComponent<GUIQuesChapterFxWindow>("GUIQuesChapterFxWindow").Base("GUIScreenEffectWindow");
  engine::RegisterComponent<GUIPostEffectSubWindow>("GUIPostEffectSubWindow");
  engine::RegisterComponent<GUIQuest_PopupBase>("GUIQuest_PopupBase").Base("GUIWndBase");
  engine::RegisterComponent<GUIQuest_PopupInfo>("GUIQuest_PopupInfo")
      .Base("GUIQuest_PopupBase")
      .Method("On_Progress", &GUIQuest_PopupInfo::On_Progress)
      .Method("On_MoveNpc", &GUIQuest_PopupInfo::On_MoveNpc)
      .Method("On_Cancel", &GUIQuest_PopupInfo::On_Cancel);
  // The three choices have a handler each, and On_Cancel is bound here and on the info popup
  // separately, because the shared popup base registers no handlers.
  engine::RegisterComponent<GUIQuest_RewardPopUp>("GUIQuest_RewardPopUp")
      .Base("GUIQuest_PopupBase")
      .Method("On_ClickFirst", &GUIQuest_RewardPopUp::On_ClickFirst)
      .Method("On_ClickSecond", &GUIQuest_RewardPopUp::On_ClickSecond)
      .Method("On_ClickThird", &GUIQuest_RewardPopUp::On_ClickThird)
      .Method("On_Accept", &GUIQuest_RewardPopUp::On_Accept)
      .Method("On_Cancel", &GUIQuest_RewardPopUp::On_Cancel);
  engine::RegisterComponent<GUIQuest_Dialog>("GUIQuest_Dialog")
      .Base("GUIWndBase")
      .Method("On_ClickNext", &GUIQuest_Dialog::On_ClickNext)
      .Method("On_ClickSkip", &GUIQuest_Dialog::On_ClickSkip)
      .Method("On_ClickClose", &GUIQuest_Dialog::On_ClickClose)
      .Method("On_ClickCallRes", &GUIQuest_Dialog::On_ClickCallRes);
  engine::RegisterComponent<GUIQuest_OpenFieldBox>("GUIQuest_OpenFieldBox")
      .Method("On_Click", &GUIQuest_OpenFieldBox::On_Click)
      .Method("On_Exit", &GUIQuest_OpenFieldBox::On_Exit);
  engine::RegisterComponent<GUIQuest_OpenFieldPopUp>("GUIQuest_OpenFieldPopUp").Base("GUIWndBase");
  engine::RegisterComponent<GUIQuest_Title>("GUIQuest_Title").Base("GUIWndBase");
  engine::RegisterComponent<GUINoticeBase>("GUINoticeBase");
  engine::RegisterComponent<GUIQuest_Chapter>("GUIQuest_Chapter")
      .Base("GUIWndBase")
      .Method("HideTitle", &GUIQuest_Chapter::HideTitle)
      .Method("CloseFadeOut", &GUIQuest_Chapter::CloseFadeOut);
  // The fade time, 1.0 by default, is not listed here: the class describes that field itself
  // through BOOST_DESCRIBE_CLASS.
  engine::RegisterComponent<GUIQuest_ChapterFx>("GUIQuest_ChapterFx").Base("GUIWndBase");
}
