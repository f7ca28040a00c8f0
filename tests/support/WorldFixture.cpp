#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>

#include "core/GFormat.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "net/protocol/ObjectGuid.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "world/WorldComponentTypes.h"

namespace testsupport {

namespace {
std::string Num(float v) { return GFormat::Format("{0}", v); }
}  // namespace

std::vector<std::string>& RecordingRes::Log() {
  static std::vector<std::string> log;
  return log;
}

std::vector<std::string> RecordingRes::Calls() const {
  std::vector<std::string> out;
  const std::string prefix = gameObject()->GetName() + ".";
  for (const std::string& line : Log())
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

void RecordingRes::Record(const std::string& call) const { Log().push_back(gameObject()->GetName() + "." + call); }

bool RecordingRes::Create() {
  Record("Create");
  return GCharacterRes::Create();
}
void RecordingRes::Destroy() {
  Record("Destroy");
  GCharacterRes::Destroy();
}
void RecordingRes::SetOwner(GObject* owner) {
  Record(owner ? "SetOwner" : "SetOwner null");
  GCharacterRes::SetOwner(owner);
}
void RecordingRes::OnAllocItem() { Record("OnAllocItem"); }
void RecordingRes::OnFreeItem() {
  Record("OnFreeItem");
  GCharacterRes::OnFreeItem();
}
void RecordingRes::OnCreateResource() { Record("OnCreateResource"); }
void RecordingRes::Reset() { Record("Reset"); }
bool RecordingRes::ChangeAnimation(const GAnimPlayInfo& info) {
  Record("ChangeAnimation " + info.m_AnimationName);
  m_LastPlay = info;
  return m_HasClips;
}
void RecordingRes::EndClip(bool isSkip) {
  GAnimPlayInfo::OnAnimationEnd onEnd = std::move(m_LastPlay.m_OnAnimationEnd);
  m_LastPlay.m_OnAnimationEnd = nullptr;
  if (onEnd) onEnd(isSkip);
}
void RecordingRes::SetAnimationPause(bool isPause) { Record(std::string("SetAnimationPause ") + (isPause ? "true" : "false")); }
void RecordingRes::CullModeAlwaysOn() { Record("CullModeAlwaysOn"); }
void RecordingRes::CullModeAlwaysOff() { Record("CullModeAlwaysOff"); }
void RecordingRes::SetVisible(bool isVisible) {
  m_Visible = isVisible;
  Record(std::string("SetVisible ") + (isVisible ? "true" : "false"));
}
void RecordingRes::EnableOutline(const engine::Color& color) { Record("EnableOutline " + Num(color.r)); }
void RecordingRes::DisableOutline() { Record("DisableOutline"); }
void RecordingRes::SetPlaneHeight(float planeHeight) { Record("SetPlaneHeight " + Num(planeHeight)); }
void RecordingRes::ShowShadow(bool isShow) {
  m_Shadow = isShow;
  Record(std::string("ShowShadow ") + (isShow ? "true" : "false"));
}
void RecordingRes::EnableBurnShader() { Record("EnableBurnShader"); }
void RecordingRes::DisableBurnShader() { Record("DisableBurnShader"); }
void RecordingRes::EnableGhost(float low, float speed) { Record("EnableGhost " + Num(low) + " " + Num(speed)); }
void RecordingRes::DisableGhost(float low, float speed) { Record("DisableGhost " + Num(low) + " " + Num(speed)); }
void RecordingRes::SetUICharacterPos(const engine::Vector3& pos) { Record("SetUICharacterPos " + Num(pos.x)); }
void RecordingRes::AuraShaderEnable(Type_AuraShader s) { Record("AuraShaderEnable " + ToString(s)); }
void RecordingRes::AuraShaderDisable(Type_AuraShader s) { Record("AuraShaderDisable " + ToString(s)); }
void RecordingRes::ModifyShadowSetting(bool realTime) {
  Record(std::string("ModifyShadowSetting ") + (realTime ? "true" : "false"));
}
void RecordingRes::SetLobbyCharacter(bool isEnable) {
  Record(std::string("SetLobbyCharacter ") + (isEnable ? "true" : "false"));
}

void UseSampleResources(std::initializer_list<const char*> folders) {
  RegisterStartupComponentTypes();
  RegisterWorldComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  std::filesystem::create_directories(engine::Application::dataPath() + "/Resources");
  for (const char* folder : folders)
    std::filesystem::copy(std::string(CLIENT_DATA_DIR) + "/Resources/" + folder,
                          engine::Application::dataPath() + "/Resources/" + folder,
                          std::filesystem::copy_options::recursive);
}

namespace {
// The minion table the models need.
const char* const kWorldMinionSql = R"SQL(
    CREATE TABLE "Spell_Minion" ("ID" INT PRIMARY KEY, "Name" TEXT, "OffSetX" REAL, "OffSetY" REAL,
      "OffSetZ" REAL, "ObjectPrefab" TEXT, "StartEffect" TEXT, "LoopEffect" TEXT, "EndEffect" TEXT,
      "EffectSound" TEXT);
    INSERT INTO "Spell_Minion" ("ID", "ObjectPrefab") VALUES (3001, 'Minion_Fire'), (3002, ''),
      (3003, '../Player/Warrior/Warrior');
  )SQL";
}  // namespace

void SetUpWorldContent() {
  RecordingRes::Log().clear();
  ObjectGuid::ResetCounters();
  RegisterStartupComponentTypes();
  RegisterWorldComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // models from the built-in resources
  engine::RegisterComponent<RecordingRes>("RecordingRes").Base("GCharacterRes").Field("m_HasClips", &RecordingRes::m_HasClips);
  WriteWorldModel("Monster/Goblin/Goblin_01", "Goblin_01", true);
  WriteWorldModel("Monster/Npc_Gate", "Npc_Gate", true);
  WriteWorldModel("Monster/DummyMonsterRes", "DummyMonsterRes");
  WriteWorldModel("Player/Warrior/Warrior", "Warrior", true);
  WriteWorldModel("Player/Magician/Magician", "Magician", false, false);
  WriteWorldModel("Player/Assassin/Assassin", "Assassin");
  WriteWorldModel("Minion/Minion_Fire", "Minion_Fire");
  std::filesystem::create_directories(engine::Application::dataPath() + "/Resources/Manager");
  std::ofstream(engine::Application::dataPath() + "/Resources/Manager/GGlobalPool.prefab")
      << R"({"root": {"name": "GGlobalPool", "components": [{"type": "GGlobalPool"}]}})";
}

void WorldTest::SetUp() {
  MasterDataTest::SetUp();
  EnableLog();
  SetUpWorldContent();
  InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, kWorldMinionSql);
}

void WorldTest::TearDown() {
  RecordingRes::Log().clear();
  MasterDataTest::TearDown();
}

void WorldTest::WriteModel(const std::string& path, const std::string& modelName, bool withSockets, bool hasClips) {
  WriteWorldModel(path, modelName, withSockets, hasClips);
}

void WriteWorldModel(const std::string& path, const std::string& modelName, bool withSockets, bool hasClips) {
  std::string file = engine::Application::dataPath() + "/Resources/" + path + ".prefab";
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::string sockets;
  std::string children;
  if (withSockets) {
    sockets = R"(, "m_SocketCtrl": {"$ref": 3}}},
      {"type": "GSocketCtrl", "id": 3, "fields": {"m_SocketInfos": [
        {"m_SocketType": 1, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 26, "m_TargetBone": {"$ref": 11}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 26, "m_TargetBone": {"$ref": 10}, "m_Offset": [0, 0, 0]},
        {"m_SocketType": 3, "m_TargetBone": null, "m_Offset": [0, 0, 0]}]}})";
    children = R"(, "children": [
      {"name": "Root", "id": 10, "position": [0, 0, 0], "children": [
        {"name": "Head", "id": 11, "position": [0, 1.8, 0]}]}])";
  } else {
    sockets = "}}";
  }
  std::ofstream(file) << R"({"version": 1, "root": {"name": ")" << modelName
                      << R"(", "id": 1, "components": [
      {"type": "RecordingRes", "id": 2, "fields": {"m_HasClips": )" << (hasClips ? "true" : "false")
                      << sockets << "]" << children << "}}";
}

}  // namespace testsupport
