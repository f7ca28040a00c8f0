/*
 * Switches HUD objects on and off so that either the minimap or the button root is active, with
 * one map button at a time inside the root.
 */
#include "ui/hud/map/GUIMapButton.h"

#include "masterdata/tables/DBC_Field.h"
#include "player/GUserDataMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void GUIMapButton::OnEnable() {
  Back();
  GUserDataMgr* user = GUserDataMgr::GetIfSafe();
  const DBC_Field* field = user ? DBC_Field::GetById(user->GetCurrentField()) : nullptr;
  // Without a field row the label keeps its earlier text.
  if (GUIKavraFont* name = FieldName.Get(); name && field) name->SetText(field->StageName);
}

void GUIMapButton::Back() {
  Show(MiniMap, true);
  Show(ButtonRoot, false);
}

void GUIMapButton::Minimap() {
  Show(MiniMap, false);
  Show(ButtonRoot, true);
  // The row opens on the world map button, whichever was active before.
  WorldMap();
}

void GUIMapButton::WorldMap() {
  Show(WorldMapButton, true);
  Show(LocalMapButton, false);
  Show(FindNPCButton, false);
}

void GUIMapButton::LocalMap() {
  Show(LocalMapButton, true);
  Show(WorldMapButton, false);
  Show(FindNPCButton, false);
}
