#include "stage/entry/GDungeonFunnel.h"

#include "account/GDlAdsMgr.h"
#include "account/GTapjoyIndicator.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"

namespace GDungeonFunnel {

void OnStageWin() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  const int32_t fieldId = user->GetCurrentField();
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  std::shared_ptr<GStageClearInfo> clear = user->GetStageClearInfo(fieldId);
  if (!field || !clear || clear->ClearCount != 1) return;
  const std::optional<std::string> name = field->FunnelEventText();
  if (!name) return;
  GTapjoyIndicator::TrackEvent("DungeonFunnel", *name, 0);
  GDlAdsMgr* ads = GDlAdsMgr::Get();
  if (!ads) return;
  if (field->FunnelNumber == 12) ads->SendDUNGEON20();
  if (field->FunnelNumber == 2) ads->SendDUNGEON10();
}

}  // namespace GDungeonFunnel
