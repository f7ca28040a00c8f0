// Another player's information window: the answer to PLAYER_DETAIL from the
// stand-in game server opens it with the labels, card counts, duel record,
// equipment (one item per slot of 1 to 15, items without a table row left
// out) and the model in the avatar costume; a second answer replaces all of
// it; the win rate; the friend request after the friend list; the duel button
// for a player who left; the player widgets' labels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/GPlayerData.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/OperationCode.h"
#include "player/items/GItem.h"
#include "player/social/GChatMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/GUIPlayerDispInfo.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/social/SocialWindowsFixture.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using ::testing::HasSubstr;
using Op = OperationCode;

std::string Rows() {
  // A second weapon, an avatar body and an item of slot 16 beside the fixture's items.
  return socialtest::UIStringRows({{40613, 2}, {40614, 1}, {40615, 1}, {40617, 2}, {40618, 2}, {40619, 2},
                                   {40620, 2}, {40621, 2}, {40624, 3}, {202040, 0}, {40101, 2}, {40320, 1},
                                   {40319, 1}}) +
         R"SQL(INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Rare", "SlotType") VALUES
                 (3003, 'Sword_Two', 1, 1, 3, 1), (8101, 'Avatar_Body_14', 4, 14, 4, 14),
                 (3004, 'Slot_16', 1, 1, 3, 16);)SQL";
}

std::string Detail(const std::string& name, const std::string& items, const std::string& extra = "") {
  return R"({"ObjectId": 4242, "PlayerId": 4242, "Job": 1, "Level": 30, "Name": ")" + name +
         R"(", "ATK": 123.9, "DEF": 45.2, "CardTypes": [0, 4, 3], "PKWin": 3, "PKLose": 1, "PKScore": 55,
           "CombatScore": 9000, "HornorScore": 12, "MilitaryRank": 1, "EquipItems": [)" +
         items + "]" + extra + "}";
}

std::string Item(uint64_t objectId, int32_t tableId) {
  return R"({"ObjectId": )" + std::to_string(objectId) + R"(, "TableId": )" + std::to_string(tableId) + "}";
}

class OtherUserInfoWindowTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_items.sql", "masterdata/guild_mission_holystone.sql"},
                Rows());
  }
  // Asks for the details as the arrival of the player's character does.
  GUIOtherUserInfo* Ask(const std::string& name, const std::string& answer) {
    Answer(Op::PLAYER_DETAIL, answer);
    const size_t asked = Count(Op::PLAYER_DETAIL);
    GTCPSender::GetPlayerDetailInfo(4242);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Count(Op::PLAYER_DETAIL) == asked + 1; }));
    auto* wnd = mgr->GetUI<GUIWndOtherUserInfo>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] {
      wnd = mgr->GetUI<GUIWndOtherUserInfo>();
      return wnd && wnd->IsVisible() && wnd->Part() && wnd->Part()->m_OtherplayerDetail.Name == name;
    }));
    Step(2);
    return wnd ? wnd->Part() : nullptr;
  }
  // The slots that show an item, as "slot:table id".
  static std::string Shown(const GUIOtherUserInfo* part) {
    std::string out;
    for (size_t i = 0; i < part->m_EquipSlot.size(); ++i) {
      const GUICharSlot* icon = part->m_EquipSlot[i].Get();
      if (!icon || icon->transform()->localPosition() != engine::Vector3::zero()) continue;
      const auto it = part->otherPlayerEquipItems.find(static_cast<Type_EquipSlot>(i + 1));
      out += (out.empty() ? "" : " ") + std::to_string(i + 1) + ":" +
             (it == part->otherPlayerEquipItems.end() ? "?" : std::to_string(it->second->GetTableId()));
    }
    return out;
  }
  // The icons that hold an item, shown or not, as "slot:table id".
  static std::string Held(const GUIOtherUserInfo* part) {
    std::string out;
    for (size_t i = 0; i < part->m_EquipSlot.size(); ++i)
      if (const GUICharSlot* icon = part->m_EquipSlot[i].Get(); icon && icon->ItemInfo())
        out += (out.empty() ? "" : " ") + std::to_string(i + 1) + ":" + std::to_string(icon->ItemInfo()->GetTableId());
    return out;
  }
};

TEST(OtherUserInfoWinRateTest, TheWinRateIsTruncatedAndZeroWithoutDuels) {
  struct Case {
    int32_t wins, losses, rate;
  };
  for (const Case& c : {Case{3, 1, 75}, Case{0, 0, 0}, Case{1, 2, 33}, Case{2, 0, 100}, Case{0, 5, 0}})
    EXPECT_EQ(GUIOtherUserInfo::WinRate(c.wins, c.losses), c.rate) << c.wins << "-" << c.losses;
}

TEST_F(OtherUserInfoWindowTest, TheAnswerOpensTheWindowWithTheRecordTheItemsAndTheCostumedModel) {
  // Slot 1 twice (the first stays), the avatar body, no table row, slot 16.
  GUIOtherUserInfo* part = Ask("[i]Bren[/i]", Detail("[i]Bren[/i]", Item(1, 3001) + "," + Item(2, 3003) + "," + Item(3, 8101) + "," +
                                                         Item(4, 99999) + "," + Item(5, 3004)));
  ASSERT_NE(part, nullptr);
  EXPECT_NE(mgr->GetUI<GUIWndOtherUserInfo>()->GetChildWnd<GChatViewTypeSimple>(), nullptr);  // the small chat view
  EXPECT_EQ(part->m_ObjectId, 4242u);
  EXPECT_EQ(part->LevelAndName->GetText(), "40613 30 " + GChatMgr::EscapeMarkup("[i]Bren[/i]"));
  EXPECT_EQ(part->Label_ATK->GetText(), "40614 123");
  EXPECT_EQ(part->Label_DEF->GetText(), "40615 45");
  EXPECT_THAT(part->RareCardValue->GetText(), HasSubstr(" 4"));
  EXPECT_THAT(part->HeroCardValue->GetText(), HasSubstr(" 3"));
  EXPECT_THAT(part->LegendCardValue->GetText(), HasSubstr(" 0"));  // past the counts: 0
  EXPECT_THAT(part->mythologyCardValue->GetText(), HasSubstr(" 0"));
  EXPECT_THAT(part->RareCardValue->GetText(), HasSubstr("Rare"));
  EXPECT_EQ(part->PKState->GetText(), "40624 3 1 75");
  EXPECT_EQ(part->PKScore->GetText(), "55");
  EXPECT_EQ(part->CombatPoint->GetText(), "9000");
  EXPECT_EQ(part->HornorScore->GetText(), "12");
  EXPECT_EQ(part->MilRankSprite->spriteName(), "Icon_Rank02");
  EXPECT_FALSE(part->MilRankName->GetText().empty());

  ASSERT_EQ(part->m_EquipSlot.size(), 15u);
  EXPECT_EQ(Shown(part), "1:3001 14:8101");
  EXPECT_EQ(part->otherPlayerEquipItems.size(), 2u);
  EXPECT_TRUE(part->otherPlayerEquipItems.at(Type_EquipSlot::Weapon)->UnLimit);
  ASSERT_NE(part->m_ModelData, nullptr);
  EXPECT_EQ(part->m_ModelData->AvatarArmor, 8101);
  EXPECT_EQ(part->m_ModelData->AvatarWeapon, 0);

  // A second player's answer while the window is open replaces everything.
  part = Ask("Cora", Detail("Cora", Item(6, 3002), R"(, "MilitaryRank": 40)"));
  EXPECT_EQ(part->LevelAndName->GetText(), "40613 30 Cora");
  EXPECT_EQ(Shown(part), "4:3002");
  EXPECT_EQ(Held(part), "4:3002") << "the slots out of sight keep nothing of Bren's";
  EXPECT_EQ(part->m_ModelData->AvatarArmor, 0);
  EXPECT_EQ(part->MilRankSprite->spriteName(), "Icon_Rank02");  // no row: kept

  // Closed and opened again for a player who wears nothing: the icons the
  // pool gives back hold nothing of Cora's.
  part->CloseButton();
  Step(2);
  part = Ask("Dane", Detail("Dane", ""));
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->m_EquipSlot.size(), 15u);
  EXPECT_EQ(Shown(part), "");
  EXPECT_EQ(Held(part), "");
}

TEST_F(OtherUserInfoWindowTest, AFriendRequestWaitsForTheFriendListAndTheDuelButtonTellsOfAPlayerWhoLeft) {
  Answer(Op::MSN_LIST, R"({"Infos": []})");
  GUIOtherUserInfo* part = Ask("Bren", Detail("Bren", ""));
  ASSERT_NE(part, nullptr);
  part->OnAddFriend();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Count(Op::MSN_REQUEST) == 1; }));
  EXPECT_THAT(Bodies(Op::MSN_REQUEST)[0], HasSubstr("\"PlayerId\":4242"));
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::MSN_LIST), 1u);
  // A later friend list, as the friends window asks for one, sends no second request.
  testsupport::Received received;
  GTCPSender::GetMsnList_Normal();
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return received.Count(Op::MSN_LIST) == 1; }));
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::MSN_REQUEST), 1u);

  part->OnPvpButton();  // nobody of that id in the field
  EXPECT_EQ(BoxText(), "202040");

  // The close button hides the window and gives the icons back.
  boxes->Press(GMessageBoxButton::OnlyOK);
  part->CloseButton();
  Step(2);
  EXPECT_FALSE(mgr->GetUI<GUIWndOtherUserInfo>()->IsVisible());
  EXPECT_TRUE(part->m_EquipSlot.empty());
}

TEST_F(OtherUserInfoWindowTest, ThePlayerLabelsShowLevelNameAttackAndDefence) {
  engine::GameObject* go = engine::GameObject::Create("Disp");
  auto* disp = go->AddComponent<GUIPlayerDispInfo>();
  GUIKavraFont* fonts[3];
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* l = engine::GameObject::Create("Label", go->transform());
    l->AddComponent<engine::Label>();
    fonts[i] = l->AddComponent<GUIKavraFont>();
  }
  disp->Label_Name.Reset(fonts[0]);
  disp->Label_Atk.Reset(fonts[1]);
  disp->Label_Def.Reset(fonts[2]);
  disp->SetInfo("Bren", 30, 123, 45);
  EXPECT_EQ(fonts[0]->GetText(), "40101 30 Bren");
  EXPECT_EQ(fonts[1]->GetText(), "40320 123");
  EXPECT_EQ(fonts[2]->GetText(), "40319 45");
}

TEST_F(OtherUserInfoWindowTest, TheEquipmentViewPutsAnotherPlayersItemsAtTheirSlotsAndMakesNoModelForAnAbsentPlayer) {
  engine::GameObject* root = engine::GameObject::Create("EquipView");
  auto* view = root->AddComponent<GUICharEquipInfoBase>();
  for (int i = 0; i < GUICharEquipInfoBase::kSlotCount; ++i)
    view->m_EquipSlotDummy.emplace_back(engine::GameObject::Create("Anchor" + std::to_string(i), root->transform()));
  engine::GameObject* disp = engine::GameObject::Create("Disp", root->transform());
  auto* labels = disp->AddComponent<GUIPlayerDispInfo>();
  for (auto* label : {&labels->Label_Name, &labels->Label_Atk, &labels->Label_Def}) {
    engine::GameObject* l = engine::GameObject::Create("Label", disp->transform());
    l->AddComponent<engine::Label>();
    label->Reset(l->AddComponent<GUIKavraFont>());
  }
  view->DispInfo.Reset(labels);

  view->Initialize(nullptr, 4242);
  view->Initialize(nullptr, 4242);  // twice: still one icon per anchor
  ASSERT_EQ(view->m_EquipSlot.size(), 15u);
  for (const auto& anchor : view->m_EquipSlotDummy)
    EXPECT_EQ(anchor->GetComponentsInChildren<GUIItemSlot>(true).size(), 1u);
  EXPECT_FALSE(view->HasModel());  // nobody of that id in the field

  NDPlayerDetail other;
  other.Name = "[i]Bren[/i]";
  other.Level = 30;
  other.ATK = 123.9f;
  other.DEF = 45.2f;
  // The avatar body first, then the weapon: each goes to its table slot.
  for (auto [object, table] : {std::pair{3u, 8101}, std::pair{1u, 3001}})
    other.EquipItems.push_back(GPropertyBag{{"ObjectId", uint64_t{object}}, {"TableId", int64_t{table}}});
  view->SetEquipInfoByOtherPlayer(other);
  EXPECT_EQ(labels->Label_Name->GetText(), "40101 30 " + GChatMgr::EscapeMarkup("[i]Bren[/i]"));
  EXPECT_EQ(labels->Label_Atk->GetText(), "40320 123");
  std::string shown;
  for (size_t i = 0; i < view->m_EquipSlot.size(); ++i)
    if (view->m_EquipSlot[i]->transform()->localPosition() == engine::Vector3::zero())
      shown += (shown.empty() ? "" : " ") + std::to_string(i + 1);
  EXPECT_EQ(shown, "1 14");
  ASSERT_NE(view->ShownItems()[0], nullptr);
  EXPECT_TRUE(view->ShownItems()[0]->UnLimit);
  view->End();
  EXPECT_TRUE(view->m_EquipSlot.empty());
}

}  // namespace
