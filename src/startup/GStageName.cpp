#include "startup/GStageName.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/enumtables/DBC_Type_Mode.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_UIGameString.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"

namespace {

std::string ModeName(Type_Mode mode) {
  const DBC_Type_Mode* row = DBC_Type_Mode::GetById(mode);
  return row ? row->Name() : std::string();
}

}  // namespace

const char* GStageName::Show(int32_t type) {
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  if (!field) {
    GLog::LogUIWarnning("CannotGetFieldData");
    return nullptr;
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
        return nullptr;
      }
      line2 = boss->MonName();
      line3 = boss->SubName();
      break;
    }
    case Type_Field::TrainField:
      line1 = ModeName(Type_Mode::Train);
      line2 = texts->FormatByUIString(Type_UIGameString::Mode_Train_TrainName, field->TrainNumber);
      break;
    case Type_Field::PVPField: line1 = texts->FormatByUIString(Type_UIGameString::Mode_Duel_HUD_ArenaStart); break;
    case Type_Field::ArenaField: line1 = texts->FormatByUIString(Type_UIGameString::Mode_Arena_HUD_ArenaStart); break;
    case Type_Field::WeekdayField:
      line1 = ModeName(Type_Mode::WeekDayDungeon);
      line2 = field->StageTitle();
      break;
    default: GLog::LogUIWarnning("StageName - WrongType"); return nullptr;
  }
  return Begin(type, line1, line2, line3);
}

const char* GStageName::Begin(int32_t type, const std::string& text1, const std::string& text2,
                              const std::string& text3) {
  GWindowSeam& windows = GSeams::Windows();
  // The title shown is closed (recycled) first; a wrong type then leaves its name.
  if (!m_CurWindow.empty()) windows.CloseWindow(m_CurWindow);
  const char* window = nullptr;
  ObjectArray params;
  switch (static_cast<Type_Field>(type)) {
    case Type_Field::WorldField:
    case Type_Field::BattleField:
    case Type_Field::PVPField:
    case Type_Field::ArenaField:
      window = kLine1;
      params = {type, text1};
      break;
    case Type_Field::TrainField:
    case Type_Field::WeekdayField:
      window = kLine2;
      params = {type, text1, text2};
      break;
    case Type_Field::RaidField:
      window = kLine3;
      params = {type, text1, text2, text3};
      break;
    default: GLog::LogUIWarnning("StageName - WrongType"); return nullptr;
  }
  windows.ShowWindow(window, params);
  m_CurWindow = window;
  return window;
}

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
  if (m_CurWindow.empty()) return;
  GSeams::Windows().CloseWindow(m_CurWindow);
  m_CurWindow.clear();
}
