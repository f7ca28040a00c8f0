/*
 * Copies the phase's title and summary from the raid row, sends the phase and raid id to the HUD
 * as one command, then fills its own two labels.
 */
#include "ui/stage/raid/GUIRaid_PhaseTitle.h"

#include <string>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/battle/GUIHUD_BattleFieldRaid.h"

void GUIRaid_PhaseTitle::SetPhase(int32_t raidId, int32_t phase) {
  const DBC_Mode_Raid* raid = DBC_Mode_Raid::GetById(raidId);
  if (!raid) return;
  std::string title, text;
  switch (phase) {
    case 1: title = raid->PhaseScript01(), text = raid->PhaseSummery01(); break;
    case 2: title = raid->PhaseScript02(), text = raid->PhaseSummery02(); break;
    case 3: title = raid->PhaseScript03(), text = raid->PhaseSummery03(); break;
    // No return here: phase 4, for example, is logged, yet the HUD command still carries 4 and
    // both labels are set to empty text.
    default: GLog::LogWarning("Phase Index is wrong. {0}", phase);
  }
  GUIHUD_BattleFieldRaid::PhaseData data;
  data.PhaseIdx = phase;
  data.TableId = raidId;
  GHUDMgr::Get()->Command(GUIHUD_Command::ChangeRaidPhase, data);
  if (GUIKavraFont* label = m_PhaseTitle.Get()) label->SetText(title);
  if (GUIKavraFont* label = m_Context.Get()) label->SetText(text);
}
