// Property bags applied to models by property name, and the small helpers.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "engine/DateTime.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GGuildData.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "core/codec/ProtoValue.h"

namespace {

// Reads a property back by name, through the field table of the model's own class: the member's
// offset is added to the model's address and the value is loaded as a bag value. Properties of any
// type can so be compared in one way, and an unknown name gives a marker text that matches no
// expected value.
GBagValue Field(const GObjectData& model, std::string_view name) {
  const protojson::RecordType& t = model.GetFieldTable();
  const protojson::Member* m = t.FindProperty(name);
  if (!m) return std::string("<no such property>");
  return protojson::LoadValue(*m->type, reinterpret_cast<const char*>(&model) + m->offset);
}

TEST(CopyToObjectTest, ConvertsEachValueToThePropertyType) {
  struct Case {
    const char* name;
    GBagValue value;
    // In the form Field returns: integers and enumerations widened to int64_t, floats to double.
    GBagValue stored;
  };
  const GDateTime date = GDateTime::FromUnixMs(1420070400000);
  // Numbers round to the nearest integer, text is trimmed before it is read, and true becomes 1 or
  // "True" depending on the property. The largest uint64_t has no exact float and rounds to 2^64,
  // so its expected value goes through a float literal as well.
  const Case cases[] = {
      {"Hp", int64_t{120}, int64_t{120}},
      {"Level", 2.5, int64_t{2}},  // halves to even
      {"Level", 3.5, int64_t{4}},
      {"Level", -2.7, int64_t{-3}},
      {"Level", true, int64_t{1}},
      {"Level", std::string(" 12 "), int64_t{12}},
      {"Flags", int64_t{2049}, int64_t{static_cast<int32_t>(UnitFlags::Stunned | UnitFlags::PvP)}},
      {"Flags", int64_t{1 << 20}, int64_t{1 << 20}},  // any integer, named or not
      {"RunSpeed", int64_t{3}, 3.0},
      {"RunSpeed", std::string("2.5"), 2.5},
      {"RunSpeed", uint64_t{18446744073709551615ull}, static_cast<double>(18446744073709551615.0f)},
      {"Name", int64_t{42}, std::string("42")},
      {"Name", 2.5, std::string("2.5")},
      {"Name", true, std::string("True")},
      {"Name", GBagValue(), std::string()},
      {"Name", std::string("전사"), std::string("전사")},
      {"RaidExpire", date, date},
      {"RaidExpire", std::string("2015-01-01T00:00:00Z"), date},
      {"RaidExpire", GBagValue(), GBagValue()},  // null makes an optional absent
      {"Exp", GBagValue(), int64_t{7}},          // null keeps a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GPlayerData p;
    // Exp and RaidExpire start with values so that the null cases show a difference: Exp must
    // still be 7, while RaidExpire must lose its date.
    p.Exp = 7;
    p.RaidExpire = GDateTime::FromUnixMs(0);
    GPropertyBag bag;
    bag.insert_or_assign(c.name, c.value);
    std::string error;
    ASSERT_TRUE(Extensions::CopyToObject(bag, p, &error)) << error;
    EXPECT_EQ(Field(p, c.name), c.stored);
  }
}

TEST(CopyToObjectTest, MatchesNamesExactlyAndSkipsUnknownNamesAndPlainFields) {
  GPlayerData p;
  // If case were ignored, "hp" could overwrite 120 with 5. The ObjectId is above the int64_t
  // maximum, so the bag has to carry it as uint64_t.
  GPropertyBag bag{{"Hp", int64_t{120}}, {"hp", int64_t{5}}, {"NoSuchField", std::string("x")}, {"ObjectId", uint64_t{17392901760904855553ull}}};
  ASSERT_TRUE(Extensions::CopyToObject(bag, p));
  EXPECT_EQ(p.Hp, 120);
  EXPECT_EQ(p.ObjectId, 17392901760904855553ull);

  GGuildData g;
  // Spells exists in GGuildData but is a plain field, not a property. It is passed over like an
  // unknown name: the call succeeds, Level is set and the list stays empty.
  auto node = std::make_shared<const boost::json::value>(boost::json::array{1});
  ASSERT_TRUE(Extensions::CopyToObject(GPropertyBag{{"Spells", node}, {"Level", int64_t{3}}}, g));
  EXPECT_EQ(g.Level, 3);
  EXPECT_TRUE(g.Spells.empty());
}

TEST(CopyToObjectTest, ABadValueLeavesTheModelAsItWas) {
  const std::pair<const char*, GBagValue> bad[] = {
      {"Level", std::string("abc")},
      {"Level", uint64_t{18446744073709551615ull}},
      {"Level", 1e10},
      {"Flags", 2.5},  // an enumeration takes an integer
      {"Flags", std::string("1")},
      {"ExpireTime", int64_t{5}},
      {"ExpireTime", std::string("soon")},
      {"Socket01", std::make_shared<const boost::json::value>(boost::json::object{})},
  };
  for (const auto& [name, value] : bad) {
    SCOPED_TRACE(name);
    GItemData item;
    item.StackCount = 1;
    // A good entry stands on each side of the bad one. Neither may be written, so one bad value
    // rejects the whole bag, unlike GPropertyNotifier, which skips only that value.
    GPropertyBag bag{{"StackCount", int64_t{9}}, {name, value}, {"Slot", int64_t{4}}};
    std::string error;
    EXPECT_FALSE(Extensions::CopyToObject(bag, item, &error));
    // The error text must name the property that was refused.
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(item.StackCount, 1);
    EXPECT_EQ(item.Slot, 0);
  }
}

TEST(ExtensionsTest, PositionsFlagsAndEntryTexts) {
  GPosition p = Extensions::ToGPosition(engine::Vector3(1, 2, 3));
  EXPECT_EQ(p, GPosition(1, 2, 3, 0));
  // The conversion back to a vector drops the heading.
  engine::Vector3 v = p;
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, 3);
  EXPECT_EQ(Extensions::ToGPosition(engine::Vector3(1, 2, 3), 90).Heading, 90);

  // One shared bit is enough; the second argument need not be contained in full, as the Used case
  // shows.
  EXPECT_TRUE(Extensions::HasAnyFlag(ItemFlags::Equipped | ItemFlags::Protected, ItemFlags::Protected));
  EXPECT_FALSE(Extensions::HasAnyFlag(ItemFlags::Equipped, ItemFlags::Protected));
  EXPECT_TRUE(Extensions::HasAnyFlag(CardFlag::Used, CardFlag::Used | CardFlag::Protected));
  EXPECT_FALSE(Extensions::HasAnyFlag(UnitFlags::None, UnitFlags::Stunned));

  EXPECT_EQ(Extensions::ToString(ObjectTypeId::Monster, 1001), "1001 (1001)");
}

}  // namespace
