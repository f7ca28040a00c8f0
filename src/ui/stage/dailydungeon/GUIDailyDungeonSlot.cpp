/*
 * Shows one difficulty of a weekday and starts its entry. SetInfo resets the slot, finds the day's
 * field for the difficulty and shows the enter button only if that field is unlocked and the day
 * is today. OnEntrance then checks the entry count and the vital points, opens the waiting window
 * and sends the request from its start callback. The item icon is borrowed at the first reset and
 * kept until Close.
 */
#include "ui/stage/dailydungeon/GUIDailyDungeonSlot.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Mode_WeekDayDungeon.h"
#include "masterdata/types/Type_Mode.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/dailydungeon/GUIDailyDungeon.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

constexpr const char* kConfirm = "확인";

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}

// Any clear record counts, whatever its content; without user data the field counts as not
// cleared.
bool Cleared(int32_t fieldId) {
  return GUserDataMgr::IsSafe() && GUserDataMgr::Get()->GetStageClearInfo(fieldId) != nullptr;
}

std::string Text(Type_UIGameString id, int32_t a) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id, a) : std::string();
}

}  // namespace

// Both button states carry the cost, so the text is right whichever one is shown.
void GUIDailyDungeonSlot::SetVP(int32_t vp) const {
  const std::string text = Text(Type_UIGameString::Mode_WeekDayDungeon_BTN_EnterReqCount, vp);
  if (GUIKavraFont* on = ReqVitalPointOn.Get()) on->SetText(text);
  if (GUIKavraFont* off = ReqVitalPointOff.Get()) off->SetText(text);
}

void GUIDailyDungeonSlot::ResetUI() {
  m_FieldId = 0;
  // The icon is allocated once and reused by later resets, as SetInfo resets the slot on every
  // change of day.
  if (!ItemIcon)
    if (engine::GameObject* parent = ItemIconPos.Get())
      if (GUIItemSlot* icon = GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, parent, nullptr)) {
        icon->SetSimplePopup();
        ItemIcon.Reset(icon);
      }
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetEmpty();
  SetVP(0);
  // The disabled look is the default, so each early return in SetInfo leaves the slot closed.
  Show(OffButton, true);
  Show(OnButton, false);
}

void GUIDailyDungeonSlot::SetInfo(int32_t day, int32_t diff) {
  ResetUI();
  m_Difficulty = static_cast<DungeonDifficulty>(diff);
  const DBC_Mode_WeekDayDungeon* row = DBC_Mode_WeekDayDungeon::GetById(day);
  if (!row) {
    GLog::Log("WeekDayDB is null");
    return;
  }
  int32_t fieldId = 0;
  bool unlocked = false;
  // Each difficulty opens by clearing the one below it on the same day: Hell needs this row's
  // FieldHard cleared, Normal needs nothing. An unknown difficulty keeps field 0 and stops at the
  // missing field below.
  switch (m_Difficulty) {
    case DungeonDifficulty::Normal: fieldId = row->FieldNormal; unlocked = true; break;
    case DungeonDifficulty::Hard: fieldId = row->FieldHard; unlocked = Cleared(row->FieldNormal); break;
    case DungeonDifficulty::Hell: fieldId = row->FieldHell; unlocked = Cleared(row->FieldHard); break;
    default: break;
  }
  const DBC_Field* field = fieldId ? DBC_Field::GetById(fieldId) : nullptr;
  if (field) GUITextureUtil::SetMonsterIcon(BossSprite.Get(), field->FieldImage);
  if (!field) {
    GLog::Log("FieldDB is null");
    return;
  }
  m_RequireVP = field->VitalPowerCount;
  m_FieldId = field->ID;
  // Another day's slot still gets its title, reward and cost below; only its enter button stays
  // off.
  const bool today = GDailyDungeonMgr::IsSafe() && day == GDailyDungeonMgr::Get()->Day;
  if (unlocked && today) {
    Show(OnButton, true);
    Show(OffButton, false);
  }
  if (GUIKavraFont* title = Title.Get()) title->SetText(field->StageTitle());
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfobyTableId(field->StaticReward01, field->StaticRewardCount01);
  if (GUIKavraFont* name = ItemName.Get()) {
    const DBC_Item* item = DBC_Item::GetById(field->StaticReward01);
    name->SetText(item ? item->ItemName() : std::string());
  }
  SetVP(m_RequireVP);
}

// Tests the entry count before the points, so a player who has used up today's entry is not sent
// to the shop. Day and unlock were settled earlier, by which button SetInfo showed.
void GUIDailyDungeonSlot::OnEntrance() {
  const int32_t entered = GDailyDungeonMgr::IsSafe() ? GDailyDungeonMgr::Get()->EntranceCount : 0;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  // With a limit of 1, a count of 0 passes and a count of 1 stops here.
  if (entered >= GUIDailyDungeon::M_MAX_ENTER_COUNT) {
    GUtil_MessageBox::Get()->Show(
        MessageBoxType::Only_OK, kConfirm,
        texts ? texts->FindByUIString(Type_UIGameString::Mode_WeekDayDungeon_PopUp_ShortageCount) : "");
    return;
  }
  const int32_t vp = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->VP : 0;
  // Having exactly the required points is enough: 10 of 10 passes, 9 of 10 offers the shop.
  if (vp < m_RequireVP) {
    GUtil_MessageBox::Get()->Show(
        MessageBoxType::OK_Cancel, kConfirm,
        texts ? texts->FindByUIString(Type_UIGameString::Mode_WeekDayDungeon_PopUp_ShortageEnergy) : "",
        [] { GUtil::OpenVPShop(); });
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  // The field is captured by value and given to the window as it opens; if it cannot open, no
  // request is sent.
  GUIEntryWaitWindow* wait = ui ? ui->OpenUI<GUIEntryWaitWindow>([field = m_FieldId](GUIEntryWaitWindow& w) {
    w.Begin(field, Type_Mode::WeekDayDungeon);
  })
                                : nullptr;
  if (!wait) return;
  engine::Ref<GUIDailyDungeonSlot> self(this);
  // Copied so the request can still go out when the slot is gone by the time the wait ends.
  const DungeonDifficulty difficulty = m_Difficulty;
  wait->AddStartCallBack([self, difficulty] {
    if (GUIDailyDungeonSlot* slot = self.Get()) {
      slot->OnEntranceEvent();
    } else {
      GTCPSender::WeekDayEntrance(static_cast<int32_t>(difficulty));
    }
  });
}

// Sends the difficulty alone, without the day or the field.
void GUIDailyDungeonSlot::OnEntranceEvent() { GTCPSender::WeekDayEntrance(static_cast<int32_t>(m_Difficulty)); }

void GUIDailyDungeonSlot::Close() {
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  // Clearing the reference lets the next ResetUI allocate a new icon instead of using the one
  // handed back.
  ItemIcon.Reset();
  GUITextureUtil::FreeIcon(BossSprite.Get());
}
