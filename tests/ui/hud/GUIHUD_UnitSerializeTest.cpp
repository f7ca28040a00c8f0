// The unit-frame registry: which frame a unit is bound to (a free frame, the
// one it already has, a take-over, the boss before the target, a full kind),
// the routing of changes by id, and showing, hiding and clearing.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "net/protocol/GUnitData.h"
#include "support/EngineTest.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "world/UIUnitType.h"

namespace {

using Kind = GUIHUD_Unit::eType;

// A frame that binds the unit's id and notes what reaches it.
class Frame : public GUIHUD_Unit {
 public:
  bool Initialize(const std::any& data) override {
    ++inits;
    if (const auto* unit = std::any_cast<std::shared_ptr<GUnitData>>(&data)) SetObjectID((*unit)->ObjectId);
    return true;
  }
  void OnChangeHp(int32_t v, int32_t) override { hp = v; }
  void OnChangeLv(int32_t v, bool isInit) override { level = isInit ? -v : v; }
  int inits = 0;
  int hp = -1;
  int level = 0;
};

std::shared_ptr<GUnitData> Unit(uint64_t id) {
  auto u = std::make_shared<GUnitData>();
  u->ObjectId = id;
  return u;
}

class GUIHUD_UnitSerializeTest : public testsupport::EngineTest {
 protected:
  // A registry with `counts` frames per kind, in list order.
  void Make(const std::map<Kind, int>& counts) {
    reg = engine::GameObject::Create("Units")->AddComponent<GUIHUD_UnitSerialize>();
    frames.clear();
    for (const auto& [kind, n] : counts)
      for (int i = 0; i < n; ++i) {
        engine::GameObject* obj = engine::GameObject::Create(ToString(kind) + std::to_string(i));
        obj->SetActive(false);
        Frame* f = obj->AddComponent<Frame>();
        reg->m_UIDatas[kind].emplace_back(f);
        frames[kind].push_back(f);
      }
  }
  void Register(uint64_t id, Kind kind, bool isChange) {
    reg->SetUIType(kind);
    reg->RegisterUI(Unit(id), UIUnitType::None, isChange, nullptr);
  }
  // Per frame of the kind: the id it holds, "+" when shown.
  std::vector<std::string> State(Kind kind) const {
    std::vector<std::string> out;
    for (Frame* f : frames.at(kind))
      out.push_back(std::to_string(f->ObjectID()) + (f->gameObject()->activeSelf() ? "+" : ""));
    return out;
  }

  GUIHUD_UnitSerialize* reg = nullptr;
  std::map<Kind, std::vector<Frame*>> frames;
};

TEST_F(GUIHUD_UnitSerializeTest, BindingRules) {
  struct Step {
    uint64_t id;
    Kind kind;
    bool isChange;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Kind watched;
    std::vector<std::string> state;  // of the watched kind's frames
    std::map<uint64_t, Kind> bound;  // GetUITypeFromID afterwards
  };
  const Kind P = Kind::Battle_Party, M = Kind::Battle_Monster, B = Kind::Battle_MonsterBoss;
  const std::vector<Case> cases = {
      {"free frames in list order", {{1, P, false}, {2, P, false}}, P, {"1+", "2+", "0"}, {{1, P}, {2, P}}},
      {"already bound keeps its frame", {{1, P, false}, {1, P, false}}, P, {"1+", "0", "0"}, {{1, P}}},
      {"a full kind shows no more", {{1, P, false}, {2, P, false}, {3, P, false}, {4, P, false}}, P,
       {"1+", "2+", "3+"}, {{4, Kind::None}}},
      {"isChange takes the one frame over", {{7, M, true}, {8, M, true}}, M, {"8+"}, {{7, Kind::None}, {8, M}}},
      {"isChange hands on to the last frame", {{1, P, true}}, P, {"1", "1", "1+"}, {{1, P}}},
      // Passing through a frame does not look at whom it held: that unit keeps its binding.
      {"a take-over passes through bound frames", {{1, P, false}, {2, P, false}, {9, P, true}}, P,
       {"9", "9", "9+"}, {{1, Kind::None}, {2, P}, {9, P}}},
      {"the boss hides the target", {{7, M, true}, {5, B, true}}, M, {"7"}, {{7, M}, {5, B}}},
      {"no target while the boss shows", {{5, B, true}, {7, M, true}}, M, {"0"}, {{7, Kind::None}}},
      {"a kind without a list", {{3, Kind::Battle_Alliance_Npc, true}}, P, {"0", "0", "0"}, {{3, Kind::None}}},
      {"object id 0", {{0, P, false}}, P, {"0", "0", "0"}, {{0, Kind::None}}},
      {"kind None", {{1, Kind::None, false}}, P, {"0", "0", "0"}, {{1, Kind::None}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make({{P, 3}, {M, 1}, {B, 1}});
    for (const Step& s : c.steps) Register(s.id, s.kind, s.isChange);
    EXPECT_EQ(State(c.watched), c.state);
    for (const auto& [id, kind] : c.bound) EXPECT_EQ(reg->GetUITypeFromID(id), kind) << id;
  }
}

TEST_F(GUIHUD_UnitSerializeTest, AFreedFrameIsTakenNextAndChangesFollowTheIdEvenWhileHidden) {
  const Kind P = Kind::Battle_Party, M = Kind::Battle_Monster, B = Kind::Battle_MonsterBoss;
  Make({{P, 3}, {M, 1}, {B, 1}});
  Register(1, P, false);
  Register(2, P, false);
  Register(3, P, false);
  EXPECT_EQ(frames[P][0]->inits, 1);
  Register(1, P, false);  // not initialised again
  EXPECT_EQ(frames[P][0]->inits, 1);
  reg->UnRegisterUI(Unit(2));
  Register(4, P, false);
  EXPECT_EQ(State(P), (std::vector<std::string>{"1+", "4+", "3+"}));
  EXPECT_EQ(reg->GetTypeCount(P), 3);

  // The target hidden by the boss still hears its HP; Show brings it back.
  Register(7, M, true);
  Register(5, B, true);
  reg->OnChangeHp(7, std::string("40"), 100);
  EXPECT_EQ(frames[M][0]->hp, 40);
  reg->OnChangeHp(99, 1, 100);  // nobody's frame
  reg->OnChangeLv(7, 12);
  EXPECT_EQ(frames[M][0]->level, 12);  // never as the first fill
  EXPECT_EQ(State(M), (std::vector<std::string>{"7"}));
  reg->Hide();
  EXPECT_EQ(State(P), (std::vector<std::string>{"1", "4", "3"}));
  reg->Show();
  EXPECT_EQ(State(P), (std::vector<std::string>{"1+", "4+", "3+"}));
  EXPECT_EQ(State(M), (std::vector<std::string>{"7+"}));

  // Once the boss is gone, the next targeting shows its monster.
  reg->UnRegisterUI(Unit(5));
  reg->UnRegisterUI(Unit(7));
  Register(8, M, true);
  EXPECT_EQ(State(M), (std::vector<std::string>{"8+"}));

  reg->ClearAll(P);  // every kind but the party
  EXPECT_EQ(State(M), (std::vector<std::string>{"0"}));
  EXPECT_EQ(reg->GetUITypeFromID(8), Kind::None);
  EXPECT_EQ(reg->GetUITypeFromID(1), P);
  reg->ClearUnitDataByType(UIUnitType::Party);
  EXPECT_EQ(State(P), (std::vector<std::string>{"0", "0", "0"}));
  reg->Show();  // cleared frames stay hidden
  EXPECT_EQ(State(P), (std::vector<std::string>{"0", "0", "0"}));
}

}  // namespace
