/*
 * Publishes DungeonFirstCleared with the field's row when a win is the first clear of the current
 * field.
 */
#include "stage/entry/GDungeonFunnel.h"

#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "net/GGameEvents.h"

namespace GDungeonFunnel {

void OnStageWin() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  const int32_t fieldId = user->GetCurrentField();
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  std::shared_ptr<GStageClearInfo> clear = user->GetStageClearInfo(fieldId);
  // The clear record must already count this win: 1 publishes, while 0 or 2 does not.
  if (!field || !clear || clear->ClearCount != 1) return;
  GEventHub::Publish(GameEvent::DungeonFirstCleared{field});
}

}  // namespace GDungeonFunnel
