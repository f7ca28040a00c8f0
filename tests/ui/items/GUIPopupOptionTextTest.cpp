// The option column of the item popup: which rows each kind of item gets, in
// which order and where, the set block with its worn pieces, the expiry
// count-down, and the placement and sizing rules.

#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "core/codec/GDateTime.h"
#include "net/protocol/GItemData.h"
#include "ui/items/GUIOptionTexts.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/items/PopupOptionRows.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using engine::GameObject;

class GUIPopupOptionTextTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    GameObject* root = GameObject::Create("Options");
    GameObject* view = GameObject::Create("Scroll", root->transform());
    view->AddComponent<engine::Panel>();
    GameObject* start = GameObject::Create("StartPosition", root->transform());
    start->transform()->SetLocalPosition({0, -50, 0});
    start->AddComponent<engine::Widget>();
    box = start->AddComponent<engine::WidgetCollider>();
    box->size = {420, 10, 0};
    GameObject* dummy = GameObject::Create("Dummy", root->transform());
    dummy->transform()->SetLocalPosition({7, 0, 0});
    options = root->AddComponent<GUIPopupOptionText>();
    options->parent.Reset(view->AddComponent<engine::ScrollView>());
    options->StartPosition.Reset(start);
    options->Dummy.Reset(dummy->AddComponent<engine::Widget>());
  }
  void TearDown() override {
    engine::DeviceClock::Reset();
    ItemWindowsTest::TearDown();
  }

  // The column from the top: "row template @y: texts", the lines as "line @y".
  std::vector<std::string> Column() const {
    std::vector<std::pair<float, std::string>> rows;
    for (engine::Transform* child : options->parent->transform()->children()) {
      GameObject* go = child->gameObject();
      if (!go->activeSelf()) continue;
      std::string texts;
      for (GUIKavraFont* f : go->GetComponentsInChildren<GUIKavraFont>(false))
        if (!f->GetText().empty()) texts += (texts.empty() ? "" : " | ") + f->GetText();
      std::string name = go->GetName();
      if (name.rfind("Popup_Text_", 0) == 0) name = name.substr(11);
      const float y = child->localPosition().y;
      rows.emplace_back(y, name + " @" + std::to_string(static_cast<int>(y)) + (texts.empty() ? "" : ": " + texts));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    for (auto& r : rows) out.push_back(r.second);
    return out;
  }

  static std::string Ability(Type_Ability a) { return DBC_Type_Ability::GetById(a)->Name(); }

  GUIPopupOptionText* options = nullptr;
  engine::WidgetCollider* box = nullptr;
};

TEST_F(GUIPopupOptionTextTest, AWeaponListsItsOtherAbilitiesThenItsDescription) {
  auto sword = Add(1, 60001, 1);  // attack 100/20/5 in the base block; accuracy 5.5
  options->Set(sword);
  // Rows start 30 above the start marker; a top-pivot row of 24 steps 34; a
  // separator line takes 10 above and below.
  // The description row takes the height of its one line (16).
  EXPECT_EQ(Column(), (std::vector<std::string>{"BaseOption @-20: " + Ability(Type_Ability::PhysicAccuracy) + " | 5.5",
                                                "Line @-64", "ItemStory @-74: 별빛이 깃든 검", "Line @-110"}));
  EXPECT_EQ(options->Dummy->transform()->localPosition(), engine::Vector3(7, -10, 0));
  // The area covers the column: from the marker at -50 down to -120.
  EXPECT_EQ(box->size, engine::Vector3(420, 70, 0));
  EXPECT_EQ(box->center, engine::Vector3(0, -35, 0));
  EXPECT_EQ(options->StartPosition->GetComponent<engine::Widget>()->height(), 70);

  // Close gives every row back; a new Set starts from the top again.
  options->Close();
  EXPECT_TRUE(Column().empty());
  options->Set(Add(2, 60011, 2));  // a helmet: its attack shows, its defence does not
  const std::vector<std::string> helmet = Column();
  ASSERT_FALSE(helmet.empty());
  EXPECT_EQ(helmet[0], "BaseOption @-20: " + Ability(Type_Ability::PhysicAp) + " | 15");
  EXPECT_EQ(helmet.back().substr(0, 4), "Line");
}

TEST_F(GUIPopupOptionTextTest, ASetPieceLightsTheWornPiecesAndSplitsItsBonusRows) {
  Add(1, 60022, 1, ItemFlags::Equipped);  // set armour, Legend
  Add(2, 60023, 2, ItemFlags::Equipped);  // set boots, Legend
  auto ring = Add(3, 60021, 3);           // a Legend ring of the set, in the bag
  options->Set(ring);
  const std::vector<std::string> column = Column();
  // Attack and defence rows (neither is in a ring's base block), the set
  // picture, bonus rows for 2 (active) and 3 to 6 (inactive), the description.
  ASSERT_GE(column.size(), 9u);
  EXPECT_EQ(column[0].substr(0, 10), "BaseOption");
  EXPECT_EQ(column[1].substr(0, 10), "BaseOption");
  std::vector<std::string> sets;
  for (const std::string& row : column)
    if (row.rfind("Set", 0) == 0) sets.push_back(row.substr(0, row.find(' ')));
  EXPECT_EQ(sets, (std::vector<std::string>{"SetSprite", "SetOption", "SetOption", "SetOption", "SetOption",
                                            "SetOption"}));
  std::vector<PopupSetOption*> bonus;
  PopupSetSprite* picture = nullptr;
  for (engine::Transform* child : options->parent->transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* o = child->gameObject()->GetComponent<PopupSetOption>()) bonus.push_back(o);
    if (auto* p = child->gameObject()->GetComponent<PopupSetSprite>()) picture = p;
  }
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(Shown(picture->SetArmor));
  EXPECT_TRUE(Shown(picture->SetBoots));
  EXPECT_FALSE(Shown(picture->SetHelmet));
  EXPECT_NE(picture->SetOptionName->GetText().find("2/6"), std::string::npos) << picture->SetOptionName->GetText();
  ASSERT_EQ(bonus.size(), 5u);
  std::sort(bonus.begin(), bonus.end(), [](auto* a, auto* b) {
    return a->transform()->localPosition().y > b->transform()->localPosition().y;
  });
  EXPECT_TRUE(Shown(bonus[0]->EffectTitle));
  EXPECT_EQ(bonus[0]->EffectTitle->GetText().rfind("[활성] 2세트: ", 0), 0u) << bonus[0]->EffectTitle->GetText();
  for (size_t i = 1; i < bonus.size(); ++i) {
    EXPECT_TRUE(Shown(bonus[i]->NoneEffectTitle));
    EXPECT_EQ(bonus[i]->NoneEffectTitle->GetText().rfind(std::to_string(i + 2) + "세트: ", 0), 0u);
  }

  // A worn piece of another grade does not count.
  Drop(Items().FindItem(2));
  Add(4, 60024, 4, ItemFlags::Equipped);  // boots of the set, Hero
  options->Close();
  options->Set(ring);
  for (engine::Transform* child : options->parent->transform()->children())
    if (auto* p = child->gameObject()->GetComponent<PopupSetSprite>(); p && child->gameObject()->activeSelf()) {
      EXPECT_FALSE(Shown(p->SetBoots));
      EXPECT_NE(p->SetOptionName->GetText().find("1/6"), std::string::npos);
    }
}

TEST_F(GUIPopupOptionTextTest, AnExpiringItemCountsDownAndTheTextLeavesOutEmptyParts) {
  const engine::DateTime now(2026, 3, 1, 12, 0, 0);
  engine::DeviceClock::SetSource([&] { return now; }, engine::TimeSpan::Zero());
  struct Case {
    engine::TimeSpan left;
    const char* text;
  } cases[] = {
      {engine::TimeSpan::FromMinutes(2 * 24 * 60 + 3 * 60 + 10), "2일3시간10분"},
      {engine::TimeSpan::FromHours(5), "5시간"},
      {engine::TimeSpan::FromSeconds(45), ""},
      {-engine::TimeSpan::FromHours(1), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PopupExpireTime::RemainText(GDateTime::FromDateTime(now + c.left, GDateTime::Kind::Utc)), c.text);

  auto potion = Add(1, 60041, 1);
  potion->ItemData->ExpireTime = GDateTime::FromDateTime(now + engine::TimeSpan::FromMinutes(90), GDateTime::Kind::Utc);
  options->Set(potion);
  const std::vector<std::string> column = Column();
  ASSERT_EQ(column.size(), 4u);
  EXPECT_EQ(column[0], "ExpireTime @-20: 1시간30분");
  EXPECT_EQ(column[2].substr(0, 9), "ItemStory");
  // Once a second the row counts again.
  engine::DeviceClock::SetSource([&] { return now + engine::TimeSpan::FromMinutes(31); }, engine::TimeSpan::Zero());
  Step(40);
  EXPECT_EQ(Column()[0], "ExpireTime @-20: 59분");
}

TEST_F(GUIPopupOptionTextTest, RowsArePlacedByTheirPivotAndKindsWithoutInputsMakeNone) {
  GUIDescriptionOptionText kind;
  EnableLog();
  EXPECT_FALSE(kind.IsVisible());
  EXPECT_TRUE(m_console->Contains("must be Setting Item"));
  kind.SetOption(std::shared_ptr<GItem>(), options->parent->transform());
  EXPECT_TRUE(m_console->Contains("item is null"));
  kind.SetOption(Add(1, 60041, 1), nullptr);
  EXPECT_TRUE(m_console->Contains("parent is null"));
  EXPECT_FALSE(kind.IsVisible());

  GameObject* row = GameObject::Create("Row");
  auto* w = GameObject::Create("W", row->transform())->AddComponent<engine::Widget>();
  w->SetHeight(30);
  struct Case {
    engine::Pivot pivot;
    float at, next;
  } cases[] = {{engine::Pivot::Top, -100, -140}, {engine::Pivot::Center, -115, -135}, {engine::Pivot::Bottom, -130, -140}};
  for (const Case& c : cases) {
    w->SetRawPivot(c.pivot);
    kind.SetPosY(-100);
    kind.SetOptionPosition(row, w);
    EXPECT_EQ(row->transform()->localPosition().y, c.at);
    EXPECT_EQ(kind.GetPosY(), c.next);
  }
}

}  // namespace
