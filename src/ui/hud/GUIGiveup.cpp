/*
 * Names the field being played in a confirmation box and sends the give-up request when the player
 * agrees. onShow resolves the field row, then its difficulty row, and writes the label last. Both
 * button handlers close the window; giveup_yes sends the request before it does so.
 */
#include "ui/hud/GUIGiveup.h"

#include "core/GLog.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_Field.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWindowGiveUp.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIGiveup::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  engine::InterfaceCamera::SetSelectedObject(gameObject());
  GUIKavraFont* label = FieldName.Get();
  if (!GMainModeMgr::IsSafe() || !GMainModeMgr::Get()->IsCombatField()) {
    if (label) label->SetText("[Error]");
    return;
  }
  m_Field = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetFieldTable() : nullptr;
  // This return and the one for the difficulty leave the label with the text it already had.
  if (!m_Field) {
    GLog::LogWarning("스테이지 정보를 읽어오지 못했습니다. 잘못된 FIELD입니다.");
    return;
  }
  // The difficulty row is required for each field type, including those whose label shows the
  // title alone.
  const DBC_Type_DifficultyBattle* difficulty = DBC_Type_DifficultyBattle::GetById(m_Field->Difficulty);
  if (!difficulty) {
    GLog::LogWarning("스테이지 정보를 읽어오지 못했습니다. 잘못된 FieldDifficulty입니다.");
    return;
  }
  std::string name;
  switch (static_cast<Type_Field>(m_Field->FieldType)) {
    case Type_Field::BattleField:
    case Type_Field::TrainField:
    case Type_Field::WeekdayField:
      name = GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Battle_GiveUp_Stage, m_Field->StageTitle(),
                                                   difficulty->Name());
      break;
    case Type_Field::RaidField:
    case Type_Field::PVPField:
    case Type_Field::ArenaField: name = m_Field->StageTitle(); break;
    // Any other field type leaves the name empty, so the label is blanked.
    default: break;
  }
  if (label) label->SetText(name);
}

void GUIGiveup::giveup_yes() {
  GTCPSender::GameGiveUp();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowGiveUp>(false);
}

void GUIGiveup::giveup_no() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowGiveUp>(false);
}
