/*
 * Runs an init check on the stage button's face texture when the component wakes and releases its
 * icon in OnFree; both skip an unbound widget.
 */
#include "ui/stage/adventure/GAdventureStageInfo.h"

#include "engine/widgets/TextureWidget.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/texture/GUITextureUtil.h"

void GAdventureStageInfo::Awake() {
  if (engine::TextureWidget* face = m_NPCFace.Get()) GCUtil::InitCheck(face, "GAdventureStageInfo");
}

void GAdventureStageInfo::OnFree() {
  if (engine::TextureWidget* face = m_NPCFace.Get()) GUITextureUtil::FreeIcon(face);
}
