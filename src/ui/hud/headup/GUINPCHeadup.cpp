/*
 * Binds a recycled plate to an NPC and writes the NPC's name; an owner of another type is logged
 * and leaves the plate's earlier binding and text as they were.
 */
#include "ui/hud/headup/GUINPCHeadup.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/npcs/GNpc.h"

void GUINPCHeadup::CheckObject() { GUtil::UGIsNull(m_NameText, "m_NameText"); }

void GUINPCHeadup::Create(GCharacter* Owner) {
  auto* npc = dynamic_cast<GNpc*>(Owner);
  if (!npc) {
    GLog::LogWarning("Owner Type is not GNpc, {0}", Owner ? ToString(Owner->GetObjectType()) : std::string("null"));
    return;
  }
  GUIHeadupBase::Create(Owner);
  if (GUIKavraFont* label = m_NameText.Get()) label->SetText(npc->GetName());
  Resize();
}
