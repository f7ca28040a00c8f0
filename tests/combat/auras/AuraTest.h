#pragma once
// Fixture of the aura and crowd-control tests: the world's units and models,
// aura and spell rows of the tests' own, and effect templates under "Effects/"
// for every name those rows use, so that what plays can be read back from the
// effect manager.
//
// Auras: 8001 buff (one-shot, loop, end), 8002 debuff renewed on refresh,
// 8003 and 8004 crowd controls with shaders 1 and 2, 8005 content buff and
// 8006 blessing buff (loop, end, a one-shot they never show), 8007 and 8008
// line auras (self connect, list connect), 8009 a frost blade of type 0 over
// spell 500 (dagger missiles, speed 12), 8010 one over a spell without a
// missile, 8011 to 8013 unsupported types 6, 7 and 0.
// Monster 2003 is a goblin whose BuffScale is 2.

#include <cstdint>
#include <string>
#include <vector>

#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"

class GOtherPlayer;
class GUnit;

namespace auratest {

// A monster that writes down what its auras tell it.
class ProbeMonster : public GMonster {
 public:
  std::vector<std::string> told;
  void OnAuraAdd(int32_t auraId, int32_t) override { told.push_back("Add " + std::to_string(auraId)); }
  void OnAuraRemove(int32_t auraId, int32_t) override { told.push_back("Remove " + std::to_string(auraId)); }
  void OnAuraReplace(int32_t auraId, int32_t) override { told.push_back("Replace " + std::to_string(auraId)); }
  void OnAuraUpdate() override {
    told.push_back("Update");
    GMonster::OnAuraUpdate();
  }
};

class AuraTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ProbeMonster* MakeProbe(uint32_t serial, int32_t tableId = 2003);
  // A goblin of the field (monster 2002), registered with the object manager.
  GMonster* MakeMonster(uint32_t serial);
  GOtherPlayer* MakePlayer(uint64_t objectId, int32_t job, const engine::Vector3& pos = {});
  void WaitForModel(GObject* unit);
  // The names of the effects playing now, in play order; `loop` marks looping ones.
  static std::vector<std::string> PlayingEffects();
  // The record of one aura as the server sends it.
  static NDAura Aura(int32_t auraId, int32_t stack = 1, int32_t duration = 1000, int32_t spellId = 500);
  // The aura-shader calls the unit's model was asked for since the last call.
  static std::vector<std::string> TakeShaderCalls();
};

}  // namespace auratest
