#include "ui/widgets/GUICombatWindows.h"

#include "ui/framework/GUIMgr.h"

void GUICombatWindows::ShowBattleResult(Type_Field field, const std::any& record) {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUIByName("GUIWindowBattleResultMain", ObjectArray{field, record});
}
