/*
 * Checks the helpers that walk the described members of a type. CopyPropertys turns a model into a
 * bag of named values, widening numbers on the way, and the component copies move members between
 * two objects of one class. Both depend on the describe macros beside each type, so a member left
 * out of a macro is not seen by the helpers.
 */
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include "core/GComponentExtention.h"
#include "core/GUtil_Reflect.h"
#include "masterdata/types/Type_Job.h"
#include "core/codec/ProtoJsonImpl.h"
#include "support/EngineTest.h"
#include "core/codec/GPropertyBag.h"

namespace {

// A model whose members are properties but for one plain field.
struct ModelData {
  uint64_t ObjectId = 0;
  std::string Name;
  int32_t Level = 0;
  Type_Job Job = Type_Job::None;
  float RunSpeed = 0;
  // Empty by default, which makes it the null property of the test.
  std::optional<int32_t> Guild;
  std::vector<int32_t> Cards;
  int32_t Cache = 0;  // a plain field
};
// Cache is described like the others; the plain field list that follows is what keeps it out of
// the bag.
BOOST_DESCRIBE_STRUCT(ModelData, (), (ObjectId, Name, Level, Job, RunSpeed, Guild, Cards, Cache))
PROTO_PLAIN_FIELDS(ModelData, Cache)

struct Settings {
  int width = 0;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (width, title))

class Marker : public engine::Behaviour {
 public:
  int visibleValue = 0;
  int Hidden() const { return hiddenValue; }
  void SetHidden(int v) { hiddenValue = v; }

 private:
  // Private but described, so a copy has to carry it as well.
  int hiddenValue = 0;
  BOOST_DESCRIBE_CLASS(Marker, (engine::Behaviour), (visibleValue), (), (hiddenValue))
};
// Adds nothing to Marker, so only its class can make a copy fail.
class OtherMarker : public Marker {};

}  // namespace

PROTO_JSON_RECORD(ModelData)

class GUtilReflectTest : public testsupport::EngineTest {};

TEST_F(GUtilReflectTest, APropertyBagHoldsEveryPropertyThatIsNotNull) {
  ModelData d;
  // The top bit is set, so the number is above the signed 64-bit maximum and comes through only if
  // the bag keeps it as unsigned.
  d.ObjectId = 0xF160000100000005ull;
  d.Name = "슬라임";
  d.Level = 3;
  d.Job = Type_Job::Magician;
  d.RunSpeed = 4.5f;
  d.Cards = {1, 2};
  d.Cache = 99;
  GPropertyBag bag = GUtil::CopyPropertys(d);
  // Cards holds two numbers and still is not among the five entries.
  ASSERT_EQ(bag.size(), 5u);  // ObjectId, Name, Level, Job, RunSpeed
  EXPECT_EQ(std::get<uint64_t>(bag.find("ObjectId")->second), 0xF160000100000005ull);
  EXPECT_EQ(std::get<std::string>(bag.find("Name")->second), "슬라임");
  // Smaller types are widened: int32_t and the enumeration are read as int64_t, and float as
  // double. 4.5 is exact in both floating types.
  EXPECT_EQ(std::get<int64_t>(bag.find("Level")->second), 3);
  EXPECT_EQ(std::get<int64_t>(bag.find("Job")->second), 2);
  EXPECT_EQ(std::get<double>(bag.find("RunSpeed")->second), 4.5);
  EXPECT_FALSE(bag.contains("Guild"));  // null: left out
  EXPECT_FALSE(bag.contains("Cache"));  // a plain field, not a property
  // Once it has a value, the optional appears in the bag as a plain number.
  d.Guild = 7;
  EXPECT_EQ(std::get<int64_t>(GUtil::CopyPropertys(d).find("Guild")->second), 7);
}

TEST_F(GUtilReflectTest, ComponentCopiesTakeTheMembersOfExactlyTheSameClass) {
  Settings a{1280, "main"}, b;
  GUtil::CopyComponent(a, b);
  EXPECT_EQ(b.width, 1280);
  EXPECT_EQ(b.title, "main");

  auto* source = engine::GameObject::Create("source")->AddComponent<Marker>();
  source->visibleValue = 5;
  source->SetHidden(6);
  auto* target = engine::GameObject::Create("target");
  Marker* copy = GComponentExtention::AddToCopyComponent(target, source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject(), target);
  EXPECT_EQ(copy->visibleValue, 5);
  EXPECT_EQ(copy->Hidden(), 6);

  auto* other = target->AddComponent<OtherMarker>();
  // An OtherMarker is a Marker by inheritance, yet the copy is refused with null and the target
  // keeps its 0.
  EXPECT_EQ(GComponentExtention::GetCopyOf<Marker>(other, source), nullptr);
  EXPECT_EQ(other->visibleValue, 0);
}
