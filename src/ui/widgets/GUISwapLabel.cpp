/*
 * Hooks OnEnable, so each activation plays the sound again; without a sound manager it stays
 * silent.
 */
#include "ui/widgets/GUISwapLabel.h"

#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"

void GUISwapLabel::OnEnable() {
  if (GSoundMgr* sound = GSoundMgr::Get())
    sound->Play(GPathUtil::Get()->m_Sound_UI + "SO_Ui_Result_RewardClass_01", false, -1);
}
