// The sequence definition records: each kind's record class and back, and the
// records' shapes.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <set>
#include <string>

#include "stage/phase/GSequenceBase.h"
#include "stage/phase/SequenceData.h"

namespace {

// Lists the public data members known to Boost.Describe, inherited ones included, without needing
// an object. A member left out of a class's description does not appear, so the comparisons check
// the description as well as the class.
template <class T>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
      [&](auto D) { names.push_back(D.name); });
  return names;
}

TEST(SequenceDefinitions, EveryKindButTwoHasExactlyOneRecordClass) {
  EXPECT_EQ(static_cast<int>(Type_Sequence::Max), 54);
  EXPECT_EQ(Type_Sequence::Max, Type_Sequence::PhaseName);
  EXPECT_EQ(EnumName(Type_Sequence::Max), "PhaseName");
  std::set<std::string> names;
  // Max shares its value with PhaseName, so the bound is inclusive. That gives 55 values, and
  // without 0 and 26 there remain the 53 classes counted below.
  for (int v = 0; v <= 54; ++v) {
    const auto type = static_cast<Type_Sequence>(v);
    SCOPED_TRACE(v);
    const SequenceRecordClass* c = FindSequenceRecordClass(type);
    if (v == 0 || v == 26) {
      EXPECT_EQ(c, nullptr);
      continue;
    }
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, type);
    EXPECT_EQ(c->name, "GSD_" + std::string(EnumName(type)));
    // The way back: a record made from the class must report the kind it was looked up by.
    EXPECT_EQ(c->make()->SequenceType(), type);
    names.insert(std::string(c->name));
  }
  // The set merges equal names, so 53 here means no two kinds share one; the table's own size then
  // rules out extra entries.
  EXPECT_EQ(names.size(), 53u);
  EXPECT_EQ(SequenceRecordClasses().size(), 53u);
  EXPECT_EQ(FindSequenceRecordClass(static_cast<Type_Sequence>(55)), nullptr);
  EXPECT_EQ(GSD_SpawnBoss::kSequenceType.Type, Type_Sequence::SpawnBoss);
}

TEST(SequenceDefinitions, RecordsStartAtZeroWithTheirOwnPropertiesAfterTheBase) {
  const std::vector<std::string> base = {"Id", "Duration", "Next", "UseElse", "ElseId"};
  EXPECT_EQ(MemberNames<GSD_PhaseStart>(), base);
  std::vector<std::string> radius = base;
  // Names are compared letter by letter and in order, so "Posiont" must stay spelled as the record
  // declares it.
  radius.insert(radius.end(), {"NpcId", "Posiont", "SpawnCount", "Radius"});
  EXPECT_EQ(MemberNames<GSD_SpawnNpcGroupRadius>(), radius);
  EXPECT_EQ(MemberNames<GSpawnObject>(), (std::vector<std::string>{"Id", "Position", "EnemySight", "DistanceMax"}));

  // Declared without braces, so the zeros must come from the members' own initializers or
  // constructors.
  GSD_QuestDestory destroy;
  EXPECT_EQ(destroy.Id, 0);
  EXPECT_FALSE(destroy.UseElse);
  EXPECT_EQ(destroy.Spawn.Id, 0);
  EXPECT_EQ(destroy.Time, 0);
  GSD_SpawnNpcWayPoint way;
  EXPECT_TRUE(way.WayPath.Paths.empty());
  way.WayPath.Paths.push_back(GWayPoint{1, 2, 3, 0.5f});
  EXPECT_EQ(way.WayPath.Paths.size(), 1u);

  Phase::SequenceData data;
  EXPECT_TRUE(data.SequenceList.empty());
  Phase::SequenceExportGroup group;
  EXPECT_TRUE(group.Datas.empty());
  EXPECT_EQ(Phase::SequenceExportData{}.SequenceType, Type_Sequence::None);
}

}  // namespace
