/*
 * Builds a zone with one path, one phase and one spawn group, writes it to JSON, and reads it
 * back. Fragments of the text pin the wire form, then the parsed copy is checked.
 */
#include <gtest/gtest.h>

#include "net/protocol/UZoneExportData.h"

namespace {

TEST(UZoneExportDataTest, AZoneTravelsAsNestedRecordsWithIntegerKeys) {
  UZoneExportData z;
  z.StartPosition = GPosition(1, 0, 2, 180);
  UPath path;
  path.Id = 4;
  path.Paths.push_back(UPathNode{1, 2, 3, 500});
  z.WayPoints[4] = path;
  UZonePhase phase;
  phase.Id = 1;
  phase.SpawnsGroup[2].push_back(USpawnObject{7, GPosition(), 3, 4, 4, 1});
  phase.StartArea.HalfExtents = engine::Vector3(1, 2, 3);
  z.ZonePhases[1] = phase;

  std::string body = protojson::Write(z);
  // The integer map key 4 becomes the text "4", and whole floats keep their ".0".
  EXPECT_NE(body.find(R"("WayPoints":{"4":{"Id":4,"Paths":[{"X":1.0,"Y":2.0,"Z":3.0,"DelayTime":500}]}})"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find(R"("HalfExtents":{"x":1.0,"y":2.0,"z":3.0})"), std::string::npos) << body;

  auto back = protojson::Parse<UZoneExportData>(body);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->StartPosition, z.StartPosition);
  EXPECT_EQ(back->WayPoints.at(4).Paths.at(0).DelayTime, 500);
  EXPECT_EQ(back->ZonePhases.at(1).SpawnsGroup.at(2).at(0).Id, 7);
  EXPECT_EQ(back->ZonePhases.at(1).StartArea.HalfExtents.z, 3.0f);
  // Writing the copy again to the same text also covers the members not checked one by one.
  EXPECT_EQ(protojson::Write(*back), body);
}

}  // namespace
