#include "presentation/devtools/DevToolComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/physics/Collider.h"
#include "presentation/devtools/GCPreviewer.h"
#include "presentation/devtools/GFieldTester.h"
#include "presentation/devtools/GTestCharacterLight.h"
#include "presentation/devtools/GTestCinemaPlayMgr.h"
#include "presentation/devtools/GTestScene.h"
#include "presentation/devtools/GToolacter.h"
#include "presentation/devtools/GTrainSceneTester.h"
#include "presentation/devtools/GUIEditorJoyStick.h"
#include "presentation/devtools/GUIFieldTesterWindow.h"
#include "presentation/rendering/GEnvironmentSetting.h"

void RegisterDevToolComponentTypes() {
  engine::RegisterComponent<GFieldTester>("GFieldTester")
      .Field("m_CameraPos", &GFieldTester::m_CameraPos)
      .Field("m_CameraFov", &GFieldTester::m_CameraFov)
      .Field("m_CameraOffset", &GFieldTester::m_CameraOffset)
      .Field("m_FollowCamera", &GFieldTester::m_FollowCamera);
  engine::RegisterComponent<GUIFieldTesterWindow>("GUIFieldTesterWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUIEditorJoyStick>("GUIEditorJoyStick")
      .Base("GUIWndBase")
      .Field("target", &GUIEditorJoyStick::target)
      .Field("ClampRadius", &GUIEditorJoyStick::ClampRadius);
  engine::RegisterComponent<GTestCharacterLight>("GTestCharacterLight")
      .Field("m_EnvSetting", &GTestCharacterLight::m_EnvSetting)
      .Field("m_SphereCollider", &GTestCharacterLight::m_SphereCollider)
      .Field("m_LightColor", &GTestCharacterLight::m_LightColor);
  engine::RegisterComponent<GTestScene>("GTestScene")
      .Field("m_SpellID", &GTestScene::m_SpellID)
      .Field("BlackModeStart", &GTestScene::BlackModeStart)
      .Field("BlackModeEnd", &GTestScene::BlackModeEnd)
      .Field("m_AttackPoint", &GTestScene::m_AttackPoint)
      .Field("m_JobType", &GTestScene::m_JobType)
      .Field("m_DamagePacketTime", &GTestScene::m_DamagePacketTime)
      .Field("m_MonsterList", &GTestScene::m_MonsterList)
      .Field("m_KnockDownDistance", &GTestScene::m_KnockDownDistance)
      .Field("m_KnockDownSpeed", &GTestScene::m_KnockDownSpeed);
  engine::RegisterComponent<GTestCinemaPlayMgr>("GTestCinemaPlayMgr");
  engine::RegisterComponent<GTrainSceneTester>("GTrainSceneTester");
  engine::RegisterComponent<GToolacter>("GToolacter");
  engine::RegisterComponent<GCPreviewer>("GCPreviewer");
  engine::RegisterComponent<GToolayer>("GToolayer").Base("GToolacter");
  engine::RegisterComponent<GToolster>("GToolster").Base("GToolacter");
  engine::RegisterComponent<GToolPc>("GToolPc").Base("GToolacter");
}
