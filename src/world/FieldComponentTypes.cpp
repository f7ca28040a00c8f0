#include "world/FieldComponentTypes.h"

#include "engine/TemplateFields.h"
#include "world/animation/GAnimCurveMgr.h"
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
  engine::RegisterComponent<GAnimCurveMgr>("GAnimCurveMgr").Field("m_ListCurve", &GAnimCurveMgr::m_ListCurve);
  engine::RegisterComponent<GNavMeshBuilder>("GNavMeshBuilder").Field("m_NavData", &GNavMeshBuilder::m_NavData);
  engine::RegisterComponent<GPortalArea>("GPortalArea")
      .Field("MDBIndex", &GPortalArea::MDBIndex)
      .Field("CameraPosition", &GPortalArea::CameraPosition)
      .Field("m_AvailabilityRadius", &GPortalArea::m_AvailabilityRadius)
      .Field("m_BoxCollider", &GPortalArea::m_BoxCollider);
  engine::RegisterComponent<GPortalAreaMgr>("GPortalAreaMgr");
  engine::RegisterComponent<GTeleport>("GTeleport").Field("m_WarpPos", &GTeleport::m_WarpPos);
  engine::RegisterComponent<GTriggerEventHandler>("GTriggerEventHandler");
  engine::RegisterComponent<GOffMeshConnector>("GOffMeshConnector")
      .Field("EndPosition", &GOffMeshConnector::EndPosition)
      .Field("Radius", &GOffMeshConnector::Radius)
      .Field("Bidirectional", &GOffMeshConnector::Bidirectional)
      .Field("Area", &GOffMeshConnector::Area)
      .Field("Flags", &GOffMeshConnector::Flags)
      .Field("Poly", &GOffMeshConnector::Poly);
  engine::RegisterComponent<GSector>("GSector")
      .Field("rendererBounds", &GSector::rendererBounds)
      .Field("hasRenderBounds", &GSector::hasRenderBounds);
  engine::RegisterComponent<GSectorMgr>("GSectorMgr");
  engine::RegisterComponent<GSectorControl>("GSectorControl");
}
