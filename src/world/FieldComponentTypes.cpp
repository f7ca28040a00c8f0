/*
 * Ties each component class of the field scenes to the text by which scene and template data ask
 * for it, in one function.
 */
#include "world/FieldComponentTypes.h"

#include "engine/TemplateFields.h"
#include "presentation/rendering/GMinimapArea.h"
#include "world/animation/GAnimCurveMgr.h"
#include "world/animation/GAnimationMappingHelper.h"
#include "world/movement/GNavMeshBuilder.h"
#include "world/movement/GOffMeshConnector.h"
#include "world/movement/GPortalArea.h"
#include "world/movement/GPortalAreaMgr.h"
#include "world/movement/GTeleport.h"
#include "world/movement/GTriggerEventHandler.h"
#include "world/sectors/GSector.h"
#include "world/sectors/GSectorControl.h"
#include "world/sectors/GSectorMgr.h"

void RegisterFieldComponentTypes() {
  // The text, not the C++ type, is what the data refers to. If a class is renamed, its text has to
  // stay or the data must change with it, since scenes holding the old name would no longer find
  // the type. A new field component needs its own line here before data can name it.
  engine::RegisterComponent<GAnimCurveMgr>("GAnimCurveMgr");
  engine::RegisterComponent<GAnimationMappingHelper>("GAnimationMappingHelper");
  engine::RegisterComponent<GNavMeshBuilder>("GNavMeshBuilder");
  engine::RegisterComponent<GPortalArea>("GPortalArea");
  engine::RegisterComponent<GPortalAreaMgr>("GPortalAreaMgr");
  engine::RegisterComponent<GTeleport>("GTeleport");
  engine::RegisterComponent<GTriggerEventHandler>("GTriggerEventHandler");
  engine::RegisterComponent<GOffMeshConnector>("GOffMeshConnector");
  engine::RegisterComponent<GSector>("GSector");
  engine::RegisterComponent<GSectorMgr>("GSectorMgr");
  engine::RegisterComponent<GSectorControl>("GSectorControl");
  // Every field scene marks the square its map covers.
  engine::RegisterComponent<GMinimapArea>("GMinimapArea");
}
