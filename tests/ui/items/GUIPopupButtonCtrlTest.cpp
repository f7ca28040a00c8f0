// The item popup's button bar and its panels: the default buttons by item
// kind, equip / unequip / swap, selling a stack through the quantity popup,
// the forge shortcuts, the protect toggle and the equipment-set markers.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItemMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIPopupEquip.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUIExtract.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/items/GUIPopupForgeInfo.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using engine::GameObject;
using Bar = GUIPopupButtonCtrl::Type_PopupButton;

// Builds a popup by hand, with a button bar and a forge panel under it, and presses its buttons by
// calling their methods. A test gives the bar an item through SetInfo, presses, and then reads the
// labels, the open message box or the recorded requests. TakeRequests also empties that record, so
// a check covers just what was pressed since the last one. No server answers here: worn, moved or
// sold items change only when the test changes them.
class GUIPopupButtonCtrlTest : public itemtest::ItemWindowsTest {
 protected:
  void SetUp() override {
    ItemWindowsTest::SetUp();
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<GUIPopupEquip>();
    GameObject* barObject = GameObject::Create("Buttons", popup->transform());
    bar = barObject->AddComponent<GUIPopupButtonCtrl>();
    bar->ButtonTable.Reset(barObject->AddComponent<engine::Table>());
    auto button = [&](const char* name, engine::Ref<GameObject>& b, engine::Ref<GUIKavraFont>& text) {
      GameObject* go = GameObject::Create(name, barObject->transform());
      GameObject* label = GameObject::Create("Label", go->transform());
      label->AddComponent<engine::Label>();
      b.Reset(go);
      text.Reset(label->AddComponent<GUIKavraFont>());
    };
    button("Left", bar->ButtonLeft, bar->TextLeft);
    button("Center", bar->ButtonCenter, bar->TextCenter);
    button("Right", bar->ButtonRight, bar->TextRight);
    GameObject* smithObject = GameObject::Create("Smith", popup->transform());
    smith = smithObject->AddComponent<GUIPopupForgeInfo>();
    smith->ActiveGroup.Reset(GameObject::Create("Shown", smithObject->transform())->AddComponent<engine::Grid>());
    smith->DeactivateGroup.Reset(GameObject::Create("Hidden", smithObject->transform()));
    smith->BackBG.Reset(GameObject::Create("BG", smithObject->transform())->AddComponent<engine::Sprite>());
    // The case with no forge button expects a background height of exactly 0, which a least height
    // above that would prevent.
    smith->BackBG->SetMinHeight(0);
    // All five start in the shown group, so a button that is not offered has to be moved to the
    // hidden one by the panel itself for ForgeButtons to pass.
    for (auto* b : {&smith->BtnReinforce, &smith->BtnPromotion, &smith->BtnPierce, &smith->BtnCarving,
                    &smith->BtnExtract})
      b->Reset(GameObject::Create("Btn", smith->ActiveGroup->transform()));
    bar->Smith.Reset(smith);
  }

  // The forge page shown after a forge button, with its main item's table id.
  std::string ForgePage() {
    // Steps first, so that a page opened by the last press can appear. The pages are then asked in
    // a fixed order and the first visible one is named, so "extract" also proves that the
    // reinforce, promotion and carving pages are not visible.
    Step(5);
    auto* forge = mgr->GetUI<GUIWindowForge>();
    if (!forge || !forge->IsVisible()) return "no forge";
    // A page opened without a main item gives 0 here, so a missing item fails the comparison
    // instead of crashing the test.
    auto main = [](const std::shared_ptr<GItem>& item) { return std::to_string(item ? item->GetTableId() : 0); };
    if (auto* w = mgr->GetUI<GUIWindowReinforce>(); w && w->IsVisible()) return "reinforce " + main(w->Part()->GetMainItem());
    if (auto* w = mgr->GetUI<GUIWindowPromotion>(); w && w->IsVisible()) return "promotion " + main(w->Part()->GetMainItem());
    if (auto* w = mgr->GetUI<GUIWindowCarving>(); w && w->IsVisible()) return "carving " + main(w->Part()->GetMainItem());
    if (auto* w = mgr->GetUI<GUIWindowExtract>(); w && w->IsVisible()) return "extract";
    return "no page";
  }

  // The shown buttons with their labels, left to right, and the forge panel.
  std::string Buttons() const {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (Shown(bar->ButtonLeft)) add("left:" + bar->TextLeft->GetText());
    if (Shown(bar->ButtonCenter)) add("centre:" + bar->TextCenter->GetText());
    if (Shown(bar->ButtonRight)) add("right:" + bar->TextRight->GetText());
    if (Shown(bar->Smith)) add("forge");
    return out;
  }
  // The offered forge buttons and the panel's background height.
  std::string ForgeButtons() const {
    std::string out;
    // The space follows each name, because the height is always added last: a panel with no
    // buttons gives just "0".
    auto add = [&out](const std::string& part) { out += part + " "; };
    if (Shown(smith->BtnReinforce)) add("reinforce");
    if (Shown(smith->BtnPromotion)) add("promotion");
    if (Shown(smith->BtnCarving)) add("carving");
    if (Shown(smith->BtnExtract)) add("extract");
    // Being hidden is not enough: a button must also hang under the group that matches its state,
    // or the calling test fails.
    for (const auto* b : {&smith->BtnReinforce, &smith->BtnPromotion, &smith->BtnCarving, &smith->BtnExtract})
      EXPECT_EQ((*b)->transform()->parent(), Shown(*b) ? smith->ActiveGroup->transform()
                                                       : smith->DeactivateGroup->transform());
    return out + std::to_string(smith->BackBG->height());
  }
  // Puts the level into the data before CreateItem, so the item is made with it and not changed
  // afterwards. The item is then looked up by id, so the id must not be in use already.
  static std::shared_ptr<GItem> AddLevel(uint64_t id, int32_t table, int32_t slot, int32_t level,
                                         ItemFlags flags = ItemFlags::None, int32_t stack = 1) {
    auto data = Data(id, table, slot, flags, stack);
    data->Level = level;
    Items().CreateItem(data);
    return Items().FindItem(id);
  }

  GUIPopupButtonCtrl* bar = nullptr;
  GUIPopupForgeInfo* smith = nullptr;
};

TEST_F(GUIPopupButtonCtrlTest, TheDefaultBarOffersWhatTheItemKindAllows) {
  struct Case {
    int32_t table;
    ItemFlags flags;
    const char* buttons;
  } cases[] = {
      {60001, ItemFlags::None, "centre:장착 right:판매 forge"},
      {60001, ItemFlags::Equipped, "centre:해제 right:판매 forge"},
      {60031, ItemFlags::None, "centre:장착 right:판매 forge"},  // an avatar piece
      {60041, ItemFlags::None, "right:판매"},                     // a potion
      {60051, ItemFlags::None, "right:판매"},                     // a holy stone
  };
  // Counted up before use, so the cases get ids and slots 101 to 105 and the later item in slot 50
  // cannot collide with them.
  uint64_t id = 100;
  for (const Case& c : cases) {
    ++id;
    auto item = Add(id, c.table, static_cast<int32_t>(id), c.flags);
    bar->SetInfo(Bar::Default, item);
    EXPECT_EQ(Buttons(), c.buttons) << c.table;
  }
  // The custom set hides them all; the caller adds its own.
  auto item = Add(++id, 60001, 50);
  bar->SetInfo(Bar::Custom, item);
  EXPECT_EQ(Buttons(), "");
  std::vector<int32_t> sent;
  bar->SetCenter(Type_UIGameString::Send, [&](const std::shared_ptr<GItem>& i) { sent.push_back(i->GetSlot()); },
                 false);
  EXPECT_EQ(Buttons(), "centre:보내기");
  bar->CenterButton();
  EXPECT_EQ(sent, std::vector<int32_t>{50});
  // The refresh relabels only the bar's own equip button.
  bar->SetUpdate(item);
  EXPECT_EQ(Buttons(), "centre:보내기");
  bar->SetInfo(Bar::Default, item);
  // The flag is changed on the item itself and SetInfo is not called again, so the new label can
  // only come from SetUpdate.
  item->ItemData->Flags = ItemFlags::Equipped;
  bar->SetUpdate(item);
  EXPECT_EQ(Buttons(), "centre:해제 right:판매 forge");
  bar->LeftButton();  // no action: nothing
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIPopupButtonCtrlTest, TheCentreButtonEquipsUnequipsOrSwapsByWhatIsWorn) {
  auto worn = Add(1, 60012, 21, ItemFlags::Equipped);  // a helmet on the head
  auto bag = Add(2, 60011, 22);                       // another in the bag
  bar->SetInfo(Bar::Default, worn);
  bar->CenterButton();
  // The unequip request was not answered, so the first helmet still counts as worn and the next
  // press asks for a swap.
  bar->SetInfo(Bar::Default, bag);
  bar->CenterButton();
  // With the worn helmet gone the head is free, and the same bag item is now simply equipped.
  Drop(worn);
  bar->SetInfo(Bar::Default, bag);
  bar->CenterButton();
  // Unequipping names only the equip slot, equipping names the equip and bag slots, and the swap
  // names two inventory slots, the worn one first: 21, then 22.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(ITEM_UNEQUIP {"EquipSlot":2})",
                                                       R"(ITEM_SWAP_INV {"Slot1":21,"Slot2":22})",
                                                       R"(ITEM_EQUIP {"EquipSlot":2,"InvenSlot":22})"}));

  // Refused locally: another job's weapon, then too high a level.
  bar->SetInfo(Bar::Default, Add(3, 60003, 23));
  bar->CenterButton();
  const DBC_Type_Job* magician = DBC_Type_Job::GetById(2);
  ASSERT_NE(magician, nullptr);
  EXPECT_EQ(OpenBoxText(), magician->Name() + " 장비입니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  bar->SetInfo(Bar::Default, Add(4, 60004, 24));  // level 40 for a player of 10
  bar->CenterButton();
  EXPECT_EQ(OpenBoxText(), "레벨이 부족합니다");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIPopupButtonCtrlTest, AStackIsSoldThroughTheQuantityPopupAndAStaleSlotIsNot) {
  auto stack = Add(1, 60061, 31, ItemFlags::None, 5);
  bar->SetInfo(Bar::Default, stack);
  bar->RightButton();
  Step(3);
  auto* wnd = mgr->GetUI<GUIWindowPopupItemDivide>();
  ASSERT_NE(wnd, nullptr);
  GUIPopupItemDivide* divide = wnd->Divide();
  // One less than the stack of 5. Two presses on plus then sell 3 pieces, at 3 x 120 = 360 gold.
  EXPECT_EQ(divide->MaxCount, 4);
  divide->OnPlus();
  divide->OnPlus();
  EXPECT_EQ(divide->Count_Bottom->GetText(), "360 골드");
  divide->OnConfirm();
  // The price is for display: the request carries the slot and count, with TotalGold left at 0.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_SELL {"SelectSlot":[31],"SelectSlotCount":[3],"TotalGold":0})"});

  // The stack left the slot, and another item took it, before the confirm.
  bar->SetInfo(Bar::Default, stack);
  bar->RightButton();
  Step(3);
  Drop(stack);
  // The newcomer has the same table id, slot and stack size and differs only in its id, so
  // comparing those three would not notice the change.
  Add(2, 60061, 31, ItemFlags::None, 5);
  wnd->Divide()->OnConfirm();
  EXPECT_EQ(OpenBoxText(), "[Error]NotExistItem.");
  boxes->GetOpenBox()->Press(GMessageBoxButton::OnlyOK);
  EXPECT_TRUE(TakeRequests().empty());

  // A single piece: the plain question with its price, then the whole stack.
  bar->SetInfo(Bar::Default, Add(3, 60001, 32));
  // A stack of 1 skips the quantity popup and brings the message box at once, so no step is needed
  // before its text is read.
  bar->RightButton();
  EXPECT_EQ(OpenBoxText(), "120 골드에 팝니다\n\n귀한 아이템입니다");  // an Immortal sword
  boxes->GetOpenBox()->Press(GMessageBoxButton::OK);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_SELL {"SelectSlot":[32],"SelectSlotCount":[1],"TotalGold":0})"});

  // A protected item asks to unprotect it first; worn ones to take them off.
  bar->SetInfo(Bar::Default, Add(4, 60011, 33, ItemFlags::Protected));
  bar->RightButton();
  EXPECT_EQ(OpenBoxText(), "잠금을 풉니다");
  boxes->GetOpenBox()->Press(GMessageBoxButton::Cancel);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GUIPopupButtonCtrlTest, TheForgePanelOffersThePagesTheItemCanGo) {
  // Rows are best read against each other: the ring gains carving with an open socket, a weapon
  // has reinforce at level 10 but not at 30, and at level 30 the piece of rarity 2 can be promoted
  // while the one of rarity 6 cannot.
  struct Case {
    const char* what;
    int32_t table;
    int32_t level;
    ItemFlags flags;
    // Button names, then the background height: 0 with no button, 70 with one and 120 with two, so
    // the second adds 50.
    const char* offered;
  } cases[] = {
      {"a level-10 ring", 60021, 10, ItemFlags::None, "extract 70"},
      {"a ring with an open socket", 60021, 10, ItemFlags::OpenSlot1, "carving extract 120"},
      {"a level-10 weapon", 60001, 10, ItemFlags::None, "reinforce extract 120"},
      {"a level-30 helmet of rarity 2", 60011, 30, ItemFlags::None, "promotion extract 120"},
      {"a level-30 weapon of rarity 6", 60004, 30, ItemFlags::None, "extract 70"},
      {"an avatar piece", 60031, 0, ItemFlags::None, "0"},
      {"an avatar piece with an open socket", 60031, 0, ItemFlags::OpenSlot2, "carving 70"},
  };
  uint64_t id = 0;
  for (const Case& c : cases) {
    ++id;
    auto item = AddLevel(id, c.table, static_cast<int32_t>(id), c.level, c.flags);
    bar->SetInfo(Bar::Default, item);
    EXPECT_EQ(ForgeButtons(), c.offered) << c.what;
    EXPECT_EQ(Items().GetPopupItem(), item) << c.what;
  }
  // The buttons open the forge on their page with the item.
  auto weapon = AddLevel(++id, 60001, 40, 10);
  smith->Set(weapon);
  smith->Reinforce();
  EXPECT_EQ(ForgePage(), "reinforce 60001");
  smith->Set(weapon);
  smith->Extract();
  // The forge stays open between these presses, so each page must replace the one before; a
  // reinforce page still visible would be named first.
  EXPECT_EQ(ForgePage(), "extract");
  smith->Set(weapon);
  // This sword has no open socket, so the panel would not offer carving; the method still opens
  // the page, as it is called directly.
  smith->Carving();
  EXPECT_EQ(ForgePage(), "carving 60001");
  mgr->CloseUI<GUIWindowForge>(false);
  Step(2);
  auto worn = AddLevel(++id, 60011, 41, 30, ItemFlags::Equipped);
  smith->Set(worn);
  smith->Promotion();  // worn: the unequip question first
  EXPECT_EQ(OpenBoxText(), "장착을 풉니다");
  EXPECT_EQ(ForgePage(), "no forge");
}

TEST_F(GUIPopupButtonCtrlTest, TheProtectToggleAndTheSetMarkersFollowTheFlags) {
  GameObject* go = GameObject::Create("Panels");
  auto* protect = go->AddComponent<GUIPopupProtect>();
  protect->ProtectOn.Reset(GameObject::Create("On", go->transform()));
  protect->ProtectOff.Reset(GameObject::Create("Off", go->transform()));
  auto* sets = go->AddComponent<GUIPopupEquipSet>();
  sets->EquipSetObj.Reset(GameObject::Create("Sets", go->transform()));
  std::vector<engine::Ref<GameObject>*> on = {&sets->EquipSetOn1, &sets->EquipSetOn2, &sets->EquipSetOn3,
                                              &sets->EquipSetOn4};
  std::vector<engine::Ref<GameObject>*> off = {&sets->EquipSetOff1, &sets->EquipSetOff2, &sets->EquipSetOff3,
                                               &sets->EquipSetOff4};
  for (size_t i = 0; i < 4; ++i) {
    on[i]->Reset(GameObject::Create("SetOn", sets->EquipSetObj->transform()));
    off[i]->Reset(GameObject::Create("SetOff", sets->EquipSetObj->transform()));
  }
  // Gives one digit for each set from 1 to 4 and checks that exactly one marker of each pair is
  // shown.
  auto lit = [&] {
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NE(Shown(*on[i]), Shown(*off[i]));
      out += Shown(*on[i]) ? '1' : '0';
    }
    return out;
  };

  // Equip1 and Equip3 give "1010" below, and Store is what makes the request say IsStore true.
  auto item = Add(1, 60011, 7, ItemFlags::Equip1 | ItemFlags::Equip3 | ItemFlags::Protected | ItemFlags::Store);
  protect->SetInfo(item);
  sets->SetInfo(item);
  EXPECT_FALSE(Shown(protect->ProtectOn));
  // The object names give the action on offer, not the state: a protected item shows ProtectOff,
  // an unprotected stone ProtectOn.
  EXPECT_TRUE(Shown(protect->ProtectOff));
  EXPECT_EQ(lit(), "1010");
  protect->Protect();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_PROTECT {"Slot":7,"IsStore":true})"});

  auto stone = Add(2, 60051, 8);  // protectable, but in no set
  protect->SetInfo(stone);
  sets->SetInfo(stone);
  EXPECT_TRUE(Shown(protect->ProtectOn));
  EXPECT_FALSE(Shown(protect->ProtectOff));
  EXPECT_FALSE(Shown(sets->EquipSetObj));
  auto potion = Add(3, 60041, 9);
  protect->SetInfo(potion);
  EXPECT_FALSE(Shown(protect->ProtectOn));
  EXPECT_FALSE(Shown(protect->ProtectOff));
  // The same panel showed sets 1 and 3 for the first item; those must go dark as set 4 lights up.
  sets->SetInfo(Add(4, 60001, 10, ItemFlags::Equip4));
  EXPECT_EQ(lit(), "0001");
}

}  // namespace
