#include "world/WorldComponentTypes.h"

#include "engine/TemplateFields.h"
#include "world/objects/GCharacterEnvData.h"
#include "world/objects/GCharacterLightDirectionForUI.h"
#include "world/objects/GCharacterMoveLine.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GSocketCtrl.h"
#include "world/objects/GUnitRes.h"

void RegisterWorldComponentTypes() {
  engine::RegisterComponent<GSocketCtrl>("GSocketCtrl").Field("m_SocketInfos", &GSocketCtrl::m_SocketInfos);
  engine::RegisterComponent<GObjectRes>("GObjectRes").Field("m_SocketCtrl", &GObjectRes::m_SocketCtrl);
  engine::RegisterComponent<GUnitRes>("GUnitRes").Base("GObjectRes");
  engine::RegisterComponent<GCharacterRes>("GCharacterRes")
      .Base("GObjectRes")
      .Field("m_Animation", &GCharacterRes::m_Animation)
      .Field("m_CircleShadowObj", &GCharacterRes::m_CircleShadowObj);
  engine::RegisterComponent<GCharacterLightDirectionForUI>("GCharacterLightDirectionForUI")
      .Field("uILightDirectionData", &GCharacterLightDirectionForUI::uILightDirectionData);
  engine::RegisterComponent<GCharacterEnvData>("GCharacterEnvData");
  engine::RegisterComponent<GCharacterMoveLine>("GCharacterMoveLine");
}
