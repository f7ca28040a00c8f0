#pragma once
// World-object fixture: master data with monsters, NPCs, players and minions,
// small model templates in the data folder, and a model component that
// records what it is asked (RecordingRes, registered for templates).
//
// Models: "Monster/Goblin/Goblin_01" (monster 2002) and "Monster/Npc_Gate"
// (NPC 60002) with sockets Root, Head (twice) and RightHand; the substitute
// "Monster/DummyMonsterRes"; "Player/<Job>/<Job>" for the three jobs;
// "Minion/Minion_Fire" (minion 3001). The magician's model has no clips. Minion 3002 has no template (the empty
// model), minion 3003 names one outside its folder.

#include <memory>
#include <string>
#include <vector>

#include "net/protocol/GMonsterData.h"
#include "startup/GPrefabTool.h"
#include "support/MasterData.h"
#include "world/objects/GCharacterRes.h"

namespace testsupport {

class RecordingRes : public GCharacterRes {
 public:
  // What every recording model was asked, in order: "<model name>.<call>".
  static std::vector<std::string>& Log();
  // The calls of this model only, without the "<name>." prefix.
  std::vector<std::string> Calls() const;

  bool Create() override;
  void Destroy() override;
  void SetOwner(GObject* owner) override;
  void OnAllocItem() override;
  void OnFreeItem() override;
  void OnCreateResource() override;
  void Reset() override;
  bool ChangeAnimation(const GAnimPlayInfo& info) override;
  void SetAnimationPause(bool isPause) override;
  void CullModeAlwaysOn() override;
  void CullModeAlwaysOff() override;
  void SetVisible(bool isVisible) override;
  bool IsVisible() const override { return m_Visible; }
  void EnableOutline(const engine::Color& color) override;
  void DisableOutline() override;
  void SetPlaneHeight(float planeHeight) override;
  void ShowShadow(bool isShow) override;
  bool IsShowShadow() const override { return m_Shadow; }
  void EnableBurnShader() override;
  void DisableBurnShader() override;
  void EnableGhost(float ghostLowLimit, float ghostSpeed) override;
  void DisableGhost(float ghostLowLimit, float ghostSpeed) override;
  void SetUICharacterPos(const engine::Vector3& pos) override;
  void AuraShaderEnable(Type_AuraShader auraShader) override;
  void AuraShaderDisable(Type_AuraShader auraShader) override;
  void ModifyShadowSetting(bool isRealTimeShadow) override;
  void SetLobbyCharacter(bool isEnable) override;
  int GetSignalEventAmount(eEventType type) override { return static_cast<int>(type) * 10; }

  // Whether ChangeAnimation answers true (the clip exists).
  bool m_HasClips = true;
  // The last clip asked for; EndClip hands its end callback the skip flag once.
  GAnimPlayInfo m_LastPlay;
  void EndClip(bool isSkip = false);

 private:
  void Record(const std::string& call) const;
  bool m_Visible = true;
  bool m_Shadow = false;
};

// The world's component types registered and the sample content's resource
// folders (data/Resources/<folder>) copied into the data folder, read as
// built-in resources: for tests on the project's own models.
void UseSampleResources(std::initializer_list<const char*> folders);

// A unit's record as the server creates it: alive (Hp 100) at a place.
template <class Data>
std::shared_ptr<Data> PlacedUnit(uint64_t objectId, const engine::Vector3& pos) {
  auto data = std::make_shared<Data>();
  data->ObjectId = objectId;
  data->Hp = 100;
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  return data;
}

// A monster of a test's own class (one that notes what reaches it) made over
// the record as the object registry makes one, but not registered; null when
// it cannot be made. Its model arrives in the next frames.
template <class M>
M* MakeMonsterOf(const std::shared_ptr<GMonsterData>& data) {
  auto* monster = GPrefabTool::CreateInstance<M>(nullptr, "");
  if (!monster->Create(data)) return nullptr;
  monster->OnAllocItem();
  monster->ChangeObjectData(data);
  return monster;
}

// The world's part of WorldTest for fixtures of their own, once the engine
// runs: the start-up and world component types, the models above and the
// global pool template, models read from the built-in resources.
void SetUpWorldContent();
// Writes a model template "<path>.prefab" under the data folder's resources.
void WriteWorldModel(const std::string& path, const std::string& modelName, bool withSockets = false,
                     bool hasClips = true);

class WorldTest : public MasterDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a model template "<path>.prefab" under the data folder's resources.
  void WriteModel(const std::string& path, const std::string& modelName, bool withSockets = false,
                  bool hasClips = true);
};

}  // namespace testsupport
