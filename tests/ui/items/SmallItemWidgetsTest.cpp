// The small pieces around items: the simple icon slot and its pool, the VP
// popup with its potion question, the material widgets and the socket panel.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Item.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/TestImages.h"
#include "ui/items/GUIISimpleSlot.h"
#include "ui/items/GUIInfoSlotMgr.h"
#include "ui/items/GUIMaterialInfo.h"
#include "ui/items/GUIMaterialSlot.h"
#include "ui/items/GUIMiniPopupVPWindow.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/GUIIconSimpleCtrl.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Kind = GUIISimpleSlot::eType;

// The helpers turn what a widget shows into plain numbers. Picture writes PNG files whose width
// serves as their mark, and Width reads it back from the texture a widget loaded, which tells the
// source file without comparing pixels. Slots come from the shared pool, and the VP popup is
// opened through OpenVp, which steps until its show has run.
class SmallItemWidgetsTest : public itemtest::ItemWindowsTest {
 protected:
  // A holy stone of group 601 beside the fixture's (group 502: holy_c).
  std::string ExtraSql() const override {
    // The base rows stay and this one is appended. The socket test reaches it by its group 601,
    // not by its id, and expects its picture stone_red.
    return ItemWindowsTest::ExtraSql() +
           R"(INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Rare", "HolystoneGroupID",
                "Stackable", "Icon") VALUES (60091, 'StoneRed', 11, 24, 3, 601, 1, 'stone_red');)";
  }
  GUIMiniPopupVPWindow* OpenVp(const GGoodsInfo& info) {
    // Begin gets the data from inside OpenUI's callback. info is captured by value, so the
    // callback does not depend on how long the caller's temporary lives.
    return Opened(mgr->OpenUI<GUIMiniPopupVPWindow>([info](GUIMiniPopupVPWindow& w) { w.Begin(info); }));
  }
  // A picture of `width` pixels at a texture path (without its extension).
  static void Picture(const std::string& path, int width) {
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
        engine::File::Combine(engine::Resources::RootFolder(), path + ".png"), testsupport::MakePng(width, 2)));
  }
  static int Width(const engine::TextureWidget* icon) {
    return icon && icon->mainTexture() ? icon->mainTexture()->width : 0;
  }
  GUIISimpleSlot* NewSlot() {
    GUIISimpleSlot* slot = GUIInfoSlotMgr::Get()->GetItem(Kind::None, 0, nullptr);
    EXPECT_NE(slot, nullptr);
    return slot;
  }
  static Vector3 At(const engine::Ref<GUIKavraFont>& label) { return label->transform()->localPosition(); }
};

TEST_F(SmallItemWidgetsTest, ASimpleSlotLaysItselfOutFromItsTwoSizes) {
  GUIISimpleSlot* slot = NewSlot();
  slot->transform()->SetLocalPosition({5, 5, 0});
  // Half of the frame's 80 is 40: the school sprite sits at that corner, and the labels lie 7, 15
  // or 5 units inside it (33, 25 and 35). The position set above must be reset to zero.
  slot->Initialize(64, 80, false);
  EXPECT_EQ(slot->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(slot->m_WidgetFrame->width(), 80);
  EXPECT_EQ(slot->m_WidgetIcon->height(), 64);
  EXPECT_EQ(slot->m_Collider->size, Vector3(80, 80, 0));
  EXPECT_EQ(At(slot->m_LabelGrade), Vector3(-33, 25, 0));
  EXPECT_EQ(At(slot->m_LabelLevel), Vector3(33, 25, 0));
  EXPECT_EQ(At(slot->m_LabelCount), Vector3(35, -35, 0));
  EXPECT_EQ(slot->m_SprSchool->transform()->localPosition(), Vector3(40, -40, 0));
  EXPECT_FALSE(slot->m_Ctrl->m_CanClicked);
  EXPECT_EQ(slot->m_Ctrl->Owner.Get(), slot);
  // 81 halves to 40 in whole numbers, so the odd frame gives the same places as 80.
  slot->Initialize(64, 81, true);  // h = 40
  EXPECT_EQ(slot->m_SprSchool->transform()->localPosition(), Vector3(40, -40, 0));
  EXPECT_EQ(At(slot->m_LabelGrade), Vector3(-33, 25, 0));
}

TEST_F(SmallItemWidgetsTest, ASimpleSlotShowsItemsMonstersAndCardsByKind) {
  GUIISimpleSlot* slot = NewSlot();
  slot->Initialize(64, 80, true);
  // Id 0 means no item: the slot hides although the third argument asks for it to be shown.
  slot->SetUIFromMDB(Kind::Item, 0, true, 3);
  EXPECT_FALSE(slot->gameObject()->activeSelf());
  EXPECT_EQ(slot->TableID(), 0);

  slot->SetUIFromMDB(Kind::Item, 60021, false, 3);  // filled, left hidden
  EXPECT_FALSE(slot->gameObject()->activeSelf());
  EXPECT_EQ(slot->m_SprIcon->spriteName(), "icon_ring");
  EXPECT_EQ(slot->m_SprIcon->atlas.Get(), slot->m_ItemAtlas.Get());
  EXPECT_EQ(slot->m_SprGradeBG->spriteName(), "IconFrame_Legend");
  EXPECT_EQ(slot->m_LabelLevel->GetText(), "LV 12");
  EXPECT_EQ(slot->m_LabelCount->GetText(), "X 3");
  slot->SetUIFromMDB(Kind::Item, 60021, true, 1);
  EXPECT_TRUE(slot->gameObject()->activeSelf());
  EXPECT_EQ(slot->m_LabelCount->GetText(), "X 1");
  EXPECT_TRUE(Shown(slot->m_LabelCount));

  // A monster shows the school sprite but neither the grade background nor the count label, so the
  // 5 passed here is not seen.
  slot->SetUIFromMDB(Kind::Monster, 2002, true, 5);
  EXPECT_EQ(slot->m_SprIcon->spriteName(), "mon_goblin");
  EXPECT_EQ(slot->m_LabelLevel->GetText(), "LV 7");
  EXPECT_FALSE(Shown(slot->m_LabelCount));
  EXPECT_FALSE(Shown(slot->m_SprGradeBG));
  EXPECT_TRUE(Shown(slot->m_SprSchool));

  // A card shows the count label with the text it had.
  slot->SetUIFromMDB(Kind::Card, 1001003, true, 9);
  EXPECT_EQ(slot->m_SprIcon->spriteName(), "card_fireball");
  EXPECT_TRUE(Shown(slot->m_LabelCount));
  // Neither the monster's 5 nor the card's 9 was written to the label; the text is from the item's
  // count of 1.
  EXPECT_EQ(slot->m_LabelCount->GetText(), "X 1");
  EXPECT_FALSE(Shown(slot->m_SprSchool));

  // A missing row: warned, the rest as it was, the last request kept.
  slot->SetUIFromMDB(Kind::Item, 999999, true, 2);
  EXPECT_TRUE(m_console->Contains("DBC_Item's Table Id is Wrong : 999999"));
  EXPECT_EQ(slot->m_SprIcon->spriteName(), "card_fireball");
  EXPECT_EQ(slot->m_SprIcon->atlas.Get(), slot->m_ItemAtlas.Get());  // switched before the look-up
  EXPECT_EQ(slot->CurType(), Kind::Item);
  EXPECT_EQ(slot->TableID(), 999999);
}

TEST_F(SmallItemWidgetsTest, ThePoolHandsOutItsInactiveSlotsAgainAndListsEveryNewOne) {
  GUIInfoSlotMgr* pool = GUIInfoSlotMgr::Get();
  GameObject* parent = GameObject::Create("Parent");
  GUIISimpleSlot* first = pool->GetItem(Kind::Item, 60001, parent);
  GUIISimpleSlot* second = pool->GetItem(Kind::Item, 60001, nullptr);
  EXPECT_EQ(first->transform()->parent(), parent->transform());
  EXPECT_NE(first, second);
  // Deactivating a slot is all it takes to give it back: the next GetItem returns this same
  // object, switched on again.
  first->gameObject()->SetActive(false);
  EXPECT_EQ(pool->GetItem(Kind::Item, 0, nullptr), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  // Three ids, two listed slots: both and one new; the list then holds three.
  auto slots = pool->GetItems(Kind::Item, {1, 2, 3}, nullptr);
  ASSERT_EQ(slots.size(), 3u);
  // Unlike GetItem, GetItems does not look for inactive slots: both listed ones were active and
  // are reused in list order, so a slot held from GetItem can change under its holder.
  EXPECT_EQ(slots[0], first);
  EXPECT_EQ(slots[1], second);
  EXPECT_FALSE(slots[2]->gameObject()->activeSelf());
  EXPECT_EQ(pool->Datas().size(), 3u);
  pool->Remove(second);
  EXPECT_EQ(pool->Datas().size(), 2u);
  pool->RemoveAll();
  EXPECT_TRUE(pool->Datas().empty());
}

TEST_F(SmallItemWidgetsTest, TheVpPopupAsksBeforeUsingAPotionAndStaysOpenThroughItsBoxes) {
  auto* wnd = OpenVp({"VP", "12/80", "체력", Vector3(0, 0, 0)});
  ASSERT_TRUE(wnd->IsVisible());
  GameObject* button = wnd->FindGameObjectInChildrenByName(GUIMiniPopupVPWindow::kUseButton);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(wnd->onClick(button));
  ASSERT_EQ(OpenBoxText(), "물약을 쓸까요");
  // Cancel keeps the popup, and the selection comes back to it.
  engine::InterfaceCamera::SetSelectedObject(nullptr);
  boxes->GetOpenBox()->Press(GMessageBoxButton::Cancel);
  // The selection was cleared before the press, so this can only hold if closing the box sets it
  // anew.
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), wnd->gameObject());
  EXPECT_TRUE(wnd->IsVisible());

  // No potion: the notice, no request.
  wnd->onClick(button);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(OpenBoxText(), "물약이 없습니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  // Reading also empties the record, so the later comparison sees only the request that follows.
  EXPECT_TRUE(TakeRequests().empty());
  // With one: the use request.
  Add(1, 10001, 7, ItemFlags::None, 2);
  wnd->onClick(button);
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  // The stack holds 2, yet one use asks for an Amount of 1, with the item's slot 7 and its table
  // id.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(USE_ITEM_CONSUME {"ItemSlot":7,"ItemId":10001,"Amount":1})"});
  EXPECT_TRUE(wnd->IsVisible());

  // A deselection to an object outside closes it; the background closes it too.
  engine::InterfaceCamera::SetSelectedObject(GameObject::Create("Elsewhere"));
  // onSelect is passed null and false, so where the selection went is known only from the call
  // before, which has to come first.
  EXPECT_TRUE(wnd->onSelect(nullptr, false));
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  wnd = OpenVp({"VP", "1/80", "", Vector3()});
  // The background click closes the popup yet returns false, while the button's click returned
  // true.
  EXPECT_FALSE(wnd->onClick(wnd->gameObject()));
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
}

TEST_F(SmallItemWidgetsTest, AMaterialShowsItsCountsNameAndIcon) {
  GameObject* go = GameObject::Create("Material");
  auto* display = GameObject::Create("Counts", go->transform())->AddComponent<GUIAmountDisplay>();
  GameObject* notEnough = GameObject::Create("NotEnough", go->transform());
  GameObject* nameObject = GameObject::Create("Name", go->transform());
  nameObject->AddComponent<engine::Label>();
  auto* name = nameObject->AddComponent<GUIKavraFont>();
  auto* icon = GameObject::Create("Icon", go->transform())->AddComponent<engine::TextureWidget>();
  // Switched off while the component is added and its references are set, so that whatever
  // activation starts finds them all in place.
  go->SetActive(false);
  auto* material = go->AddComponent<GUIMaterialInfo>();
  material->m_TexType = eTextureType::Item;
  material->m_UICounts.Reset(display);
  material->m_NotEnough.Reset(notEnough);
  material->m_LabelName.Reset(name);
  material->m_TexIcon.Reset(icon);
  go->SetActive(true);

  material->SetData(60061, 2, 3, true);
  EXPECT_TRUE(notEnough->activeSelf());
  EXPECT_EQ(name->GetText(), "재료");
  EXPECT_EQ(material->Count(), 2);
  // 0 of 0 is no shortage, and the counts are hidden with false; the name is filled in all the
  // same.
  material->SetData(60061, 0, 0, false);
  EXPECT_FALSE(notEnough->activeSelf());
  EXPECT_FALSE(display->gameObject()->activeSelf());
  EXPECT_EQ(name->GetText(), "재료");
  // A missing row keeps the count it had, after the warning.
  material->SetData(999999, 5, 3, true);
  EXPECT_TRUE(m_console->Contains("Table is empty in DBC_Item"));
  EXPECT_EQ(material->Count(), 0);
  material->Clear();
  EXPECT_EQ(icon->mainTexture(), nullptr);
}

// Holy stones come from the card pictures, every other material from the
// item pictures; a material not owned is dimmed to half.
TEST_F(SmallItemWidgetsTest, AMaterialSlotTakesItsPictureFromItsKindsFolderAndDimsWhatIsNotOwned) {
  // The same two names lie in both folders with four different widths, so a width names the folder
  // as well as the file: 4 is the stone from Cards and 7 the material from Item, while 5 or 6
  // would mean the wrong folder.
  Picture("UI/Textures/Cards/card_stone", 4);
  Picture("UI/Textures/Item/card_stone", 5);
  Picture("UI/Textures/Cards/icon_material", 6);
  Picture("UI/Textures/Item/icon_material", 7);
  GameObject* go = GameObject::Create("MaterialSlot");
  auto* icon = GameObject::Create("Icon", go->transform())->AddComponent<engine::TextureWidget>();
  auto* slot = go->AddComponent<GUIMaterialSlot>();
  slot->ItemIcon.Reset(icon);

  struct Case {
    int32_t item;
    int width;
  };
  // The order matters: the checks after the loop start from the last case, item 60061 with the
  // width 7.
  for (const Case& c : {Case{60082, 4}, Case{60061, 7}}) {
    SCOPED_TRACE(c.item);
    slot->SetEmpty();
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    slot->SetInfo(DBC_Item::GetById(c.item));
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    EXPECT_EQ(Width(icon), c.width);
  }
  slot->SetMainColor(false);
  EXPECT_FLOAT_EQ(icon->alpha(), 0.5f);
  slot->SetMainColor(true);
  EXPECT_FLOAT_EQ(icon->alpha(), 1.0f);
  slot->SetInfo(nullptr);  // nothing to show: the slot stays as it is
  EXPECT_EQ(Width(icon), 7);
}

// Each closed socket shows its lock; an open one its stone's picture.
TEST_F(SmallItemWidgetsTest, TheSocketPanelLocksTheClosedSocketsAndShowsTheStonesOfTheOpenOnes) {
  // Widths of one digit keep looks() at one character per socket.
  Picture("UI/Textures/Cards/holy_c", 3);
  Picture("UI/Textures/Cards/stone_red", 9);
  GameObject* go = GameObject::Create("Carving");
  auto* panel = go->AddComponent<GUIPopupCarving>();
  GameObject* sockets = GameObject::Create("CarvingObj", go->transform());
  // This parent is what Set switches on or off as a whole; the locks and stones below it have
  // their own states.
  panel->CarvingObj.Reset(sockets);
  std::array<engine::TextureWidget*, 3> stone{};
  std::array<GameObject*, 3> lock{};
  for (int i = 0; i < 3; ++i) {
    stone[i] = GameObject::Create("Skill", sockets->transform())->AddComponent<engine::TextureWidget>();
    lock[i] = GameObject::Create("Lock", sockets->transform());
  }
  panel->Option1Skill.Reset(stone[0]);
  panel->Option2Skill.Reset(stone[1]);
  panel->Option3Skill.Reset(stone[2]);
  panel->Option1Lock.Reset(lock[0]);
  panel->Option2Lock.Reset(lock[1]);
  panel->Option3Lock.Reset(lock[2]);
  // Per socket: "L" locked, a stone's picture width when open, "?" otherwise.
  auto looks = [&] {
    std::string out;
    for (int i = 0; i < 3; ++i) {
      const bool locked = lock[i]->activeSelf(), shown = stone[i]->gameObject()->activeSelf();
      // A lock and a stone must not show together or be missing together; both cases give "?",
      // which no expected string contains.
      out += locked && !shown ? "L" : !locked && shown ? std::to_string(Width(stone[i])) : "?";
    }
    return out;
  };

  auto sword = Add(1, 60001, 1, ItemFlags::OpenSlot1 | ItemFlags::OpenSlot3);
  // Sockets hold stone groups, not item ids: 502 leads to holy_c, 3 wide, and 601 to the added
  // stone_red, 9 wide. Socket 2 stays closed, which gives 3L9.
  sword->ItemData->Socket01 = 502;
  sword->ItemData->Socket03 = 601;
  panel->Set(sword);
  EXPECT_TRUE(sockets->activeSelf());
  EXPECT_EQ(looks(), "3L9");
  // The same panel for a helmet with no socket open locks all three again.
  panel->Set(Add(2, 60011, 2));
  // Sockets 1 and 3 showed the sword's stones until now; each stone must be hidden as its lock
  // appears, or looks() would give "?" there.
  EXPECT_EQ(looks(), "LLL");
  // A consumable has no sockets: no panel.
  panel->Set(Add(3, 60041, 3));
  EXPECT_FALSE(sockets->activeSelf());
  panel->Set(nullptr);
  EXPECT_FALSE(sockets->activeSelf());
}

}  // namespace
