/*
 * Builds the title lines for a field type and has the startup windows show them. Show gathers the
 * texts from the master data and passes them to Begin, which picks the layout and replaces the
 * title on screen. m_CurTitle holds the layout shown, which Begin and ForceClose need to close the
 * right one.
 */
#include "startup/GStageName.h"

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_Mode.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GStartupWindows.h"

namespace {

// A mode without a row gives an empty line, not a failure.
std::string ModeName(Type_Mode mode) {
  const DBC_Type_Mode* row = DBC_Type_Mode::GetById(mode);
  return row ? row->Name() : std::string();
}

}  // namespace

// Its own failures return None before Begin is reached, so a title already on screen stays as it
// is. A raid, for example, fills three lines: the mode's name, the boss's name and the boss's sub
// name.
eStageTitle GStageName::Show(int32_t type) {
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  if (!field) {
    GLog::LogUIWarnning("CannotGetFieldData");
    return eStageTitle::None;
  }
  std::string line1, line2, line3;
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  switch (static_cast<Type_Field>(type)) {
    case Type_Field::WorldField:
    case Type_Field::BattleField: line1 = field->StageTitle(); break;
    case Type_Field::RaidField: {
      line1 = ModeName(Type_Mode::Raid);
      const DBC_Monster* boss = DBC_Monster::GetById(Phase::GPhaseFrameMgr::Get()->GetBossIndex());
      if (!boss) {
        GLog::LogUIWarnning("GStageName CannotFindBoss");
        return eStageTitle::None;
      }
      line2 = boss->MonName();
      line3 = boss->SubName();
      break;
    }
    case Type_Field::TrainField:
      line1 = ModeName(Type_Mode::Train);
      // The field's train number is filled into the localized text.
      line2 = texts->FormatByUIString(Type_UIGameString::Mode_Train_TrainName, field->TrainNumber);
      break;
    case Type_Field::PVPField: line1 = texts->FormatByUIString(Type_UIGameString::Mode_Duel_HUD_ArenaStart); break;
    case Type_Field::ArenaField: line1 = texts->FormatByUIString(Type_UIGameString::Mode_Arena_HUD_ArenaStart); break;
    case Type_Field::WeekdayField:
      line1 = ModeName(Type_Mode::WeekDayDungeon);
      line2 = field->StageTitle();
      break;
    default: GLog::LogUIWarnning("StageName - WrongType"); return eStageTitle::None;
  }
  return Begin(type, line1, line2, line3);
}

eStageTitle GStageName::Begin(int32_t type, const std::string& text1, const std::string& text2,
                              const std::string& text3) {
  GStartupWindows& windows = GStartupWindows::Get();
  // The title shown is closed (recycled) first; a wrong type then leaves its kind.
  if (m_CurTitle != eStageTitle::None) windows.CloseStageTitle(m_CurTitle);
  StageTitleArgs title;
  title.fieldType = type;
  // The layout follows from the type alone, not from which texts are filled: a weekday field with
  // an empty second text still gets TwoLines. Show has a matching switch that fills the lines, so
  // a new field type needs a case in both.
  switch (static_cast<Type_Field>(type)) {
    case Type_Field::WorldField:
    case Type_Field::BattleField:
    case Type_Field::PVPField:
    case Type_Field::ArenaField:
      title.title = eStageTitle::OneLine;
      title.line1 = text1;
      break;
    case Type_Field::TrainField:
    case Type_Field::WeekdayField:
      title.title = eStageTitle::TwoLines;
      title.line1 = text1;
      title.line2 = text2;
      break;
    case Type_Field::RaidField:
      title.title = eStageTitle::ThreeLines;
      title.line1 = text1;
      title.line2 = text2;
      title.line3 = text3;
      break;
    default: GLog::LogUIWarnning("StageName - WrongType"); return eStageTitle::None;
  }
  windows.ShowStageTitle(title);
  // Recorded for the next Begin or ForceClose, which closes the title by this kind.
  m_CurTitle = title.title;
  return m_CurTitle;
}

// Depends on its arguments only, not on the title shown. Battle and raid fields share the 01 pair,
// weekday fields use 02 and train fields 03, with isFront choosing the half of the pair.
std::string GStageName::GetEffectName(int32_t type, bool isFront) {
  switch (static_cast<Type_Field>(type)) {
    case Type_Field::WorldField: return isFront ? "EF_UI_HUD_World_Title_Front" : "EF_UI_HUD_World_Title_Back";
    case Type_Field::BattleField:
    case Type_Field::RaidField:
      return isFront ? "EF_UI_Battle_Stage_Info_Front_01" : "EF_UI_Battle_Stage_Info_Back_01";
    case Type_Field::TrainField:
      return isFront ? "EF_UI_Battle_Stage_Info_Front_03" : "EF_UI_Battle_Stage_Info_Back_03";
    case Type_Field::WeekdayField:
      return isFront ? "EF_UI_Battle_Stage_Info_Front_02" : "EF_UI_Battle_Stage_Info_Back_02";
    default: GLog::LogUIWarnning("StageNameGetEffectName WrongType"); return "EF_UI_HUD_World_Title_Front";
  }
}

void GStageName::ForceClose() {
  if (m_CurTitle == eStageTitle::None) return;
  GStartupWindows::Get().CloseStageTitle(m_CurTitle);
  // Without this reset the next Begin would close the same title a second time.
  m_CurTitle = eStageTitle::None;
}
