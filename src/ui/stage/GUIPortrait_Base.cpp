/*
 * Checks the portrait's references on Awake; in the labels, m_SprRaidName means m_SprContentsName
 * and m_RaidName means m_ContentsName.
 */
#include "ui/stage/GUIPortrait_Base.h"

#include "core/GUtil_Scene.h"

void GUIPortrait_Base::Awake() {
  GUtil::UGIsNull(m_SprLv, "m_SprLv");
  GUtil::UGIsNull(m_SprMainIcon, "m_SprMainIcon");
  GUtil::UGIsNull(m_SprContentsName, "m_SprRaidName");
  GUtil::UGIsNull(m_SprBG, "m_SprBG");
  GUtil::UGIsNull(m_Level, "m_Level");
  GUtil::UGIsNull(m_ContentsName, "m_RaidName");
  GUtil::UGIsNull(m_Protect, "m_Protect");
}
