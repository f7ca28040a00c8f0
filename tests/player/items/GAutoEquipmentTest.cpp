// Auto-equipment picks with the difference box and its requests.

#include <gtest/gtest.h>

#include "player/PlayerTest.h"
#include "player/items/GAutoEquipment.h"

namespace {

class AutoEquipmentTest : public playertest::PlayerTest {
 protected:
  // The Warrior's bag (level 10): sword A worn (attack 10 + 2 of its level-0
  // row), sword B (6 + soul 3 + 2: score 14, shown 11), a Magician staff, a
  // job-free helmet (defence 6), a level-50 helmet, a ring with two options
  // (rarity 3 + 2, attack 4), a rarer ring without options (4), a worn avatar.
  static void FillBag() {
    Add(1, 61001, 1, ItemFlags::Equipped);
    Add(2, 61002, 2);
    Add(3, 61003, 3);
    Add(4, 61004, 4);
    Add(5, 61005, 5);
    Add(6, 61006, 6);
    Add(7, 61007, 7);
    Add(8, 61008, 8, ItemFlags::Equipped);
  }
};


TEST_F(AutoEquipmentTest, AutoEquipPicksTheBestPerSlotAndShowsTheDifferences) {
  EnableLog();
  FillBag();
  GAutoEquipment auto_;
  auto_.AutoEquip();

  ASSERT_EQ(auto_.GetNewItems().size(), 3u);
  EXPECT_EQ(auto_.GetNewItems().at(Type_EquipSlot::Weapon)->GetObjectId(), 2u);  // by soul-weighted attack
  EXPECT_EQ(auto_.GetNewItems().at(Type_EquipSlot::Helmet)->GetObjectId(), 4u);  // not the level-50 one
  EXPECT_EQ(auto_.GetNewItems().at(Type_EquipSlot::Ring)->GetObjectId(), 6u);    // rarity plus options
  EXPECT_EQ(auto_.GetEquipItems().size(), 1u);  // the worn avatar is left out
  // Attack: picks 11 + 4 against the worn 12; defence 6 against 0.
  EXPECT_EQ(OpenBoxText(), "자동 장착하시겠습니까?\n\n공격력 3\n방어력 6");
  size_t avatarWarnings = 0;
  for (const auto& line : m_console->lines()) avatarWarnings += line.text.find("Not definition AutoEquipment Type") != std::string::npos;
  EXPECT_EQ(avatarWarnings, 3u);

  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_EQ(requests, (std::vector<std::string>{R"(ITEM_EQUIP {"EquipSlot":1,"InvenSlot":2})",
                                                R"(ITEM_EQUIP {"EquipSlot":2,"InvenSlot":4})",
                                                R"(ITEM_EQUIP {"EquipSlot":8,"InvenSlot":6})"}));
  EXPECT_EQ(Items().AutoEquipCount, 3);
}

TEST_F(AutoEquipmentTest, WithoutCandidatesTheBoxShowsTheLossAndConfirmingSendsNothing) {
  Add(1, 61001, 1, ItemFlags::Equipped);
  player.Job = 2;  // a Magician: the worn Warrior sword is no candidate
  GAutoEquipment auto_;
  auto_.AutoEquip();
  EXPECT_TRUE(auto_.GetNewItems().empty());
  EXPECT_EQ(OpenBoxText(), "자동 장착하시겠습니까?\n\n공격력 -12\n방어력 0");
  Items().AutoEquipStart(5);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(Items().AutoEquipCount, 0);
}

TEST_F(AutoEquipmentTest, TiesKeepTheEarlierCandidateAndTheLatestRunIsSent) {
  Add(1, 61001, 1);
  Add(2, 61001, 2);
  GAutoEquipment auto_;
  EXPECT_EQ(auto_.GetNewItem(Type_EquipSlot::Weapon, ContentsType::WeaponMenu)->GetObjectId(), 1u);
  EXPECT_EQ(auto_.GetNewItem(Type_EquipSlot::AvatarBody, ContentsType::Avatar), nullptr);

  auto_.AutoEquip();  // the first box stays open ...
  Add(3, 61002, 3);
  auto_.AutoEquip();  // ... and a second run replaces its picks
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  EXPECT_EQ(requests, (std::vector<std::string>{R"(ITEM_EQUIP {"EquipSlot":1,"InvenSlot":3})"}));

  GAutoEquipment::SwapNewItemComplete();
  EXPECT_EQ(OpenBoxText(), "자동 장착 완료");
}

TEST_F(AutoEquipmentTest, ValuesAndSumsOfOneItem) {
  auto swordB = Add(1, 61002, 1);
  auto ring = Add(2, 61006, 2);
  EXPECT_EQ(GAutoEquipment::GetAPAbility(*swordB, true), 6 + 2 * 3 + 2);
  EXPECT_EQ(GAutoEquipment::GetAPAbility(*swordB, false), 6 + 3 + 2);
  EXPECT_EQ(GAutoEquipment::GetTotalAbility(*ring), 3 + 2);
  int32_t attack = -1, defence = -1;
  GAutoEquipment::CalculateAbility({{Type_EquipSlot::Weapon, swordB}, {Type_EquipSlot::Ring, ring}}, attack, defence);
  EXPECT_EQ(attack, 11 + 4);
  EXPECT_EQ(defence, 0);
  std::map<Type_EquipSlot, std::shared_ptr<GItem>> worn = {
      {Type_EquipSlot::AvatarWeapon, ring}, {Type_EquipSlot::AvatarBooster, ring}, {Type_EquipSlot::Ring, ring}};
  GAutoEquipment::RemoveAvatarEquip(worn);
  EXPECT_EQ(worn.size(), 1u);
}

}  // namespace
