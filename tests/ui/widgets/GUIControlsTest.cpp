/*
 * Drives small interactive widgets directly, without a layout: each test builds a few objects,
 * hands them to a widget's reference fields, calls its handlers and reads back which objects are
 * active. Callbacks append to a vector, so the tests check the order and number of reports as well
 * as the final state. Where a widget acts on activation or on its first frame, its fields are
 * filled in before that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "support/UITest.h"
#include "ui/widgets/GUIAnchor.h"
#include "ui/widgets/button/GUIButtonActive.h"
#include "ui/widgets/button/GUIButtonChange.h"
#include "ui/widgets/account/GUIButtonChangeMemberShip.h"
#include "ui/widgets/GUICheckCtrl.h"
#include "ui/widgets/GUIComboboxCtrl.h"
#include "ui/widgets/button/GUIManySprBtns.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/widgets/tabs/GUIRadioItem.h"
#include "ui/widgets/GUISwitchGameObject.h"

using engine::GameObject;

namespace {

// Gives back a plain pointer to the new child; the tests pass it on to a widget's reference field
// with Reset.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

class GUIControlsTest : public testsupport::UITest {};

TEST_F(GUIControlsTest, TwoStateButtonsSwitchOnlyOnTheirOwnObjects) {
  GameObject* root = GameObject::Create("Btn");
  auto* btn = root->AddComponent<GUIButtonChange>();
  btn->m_eButtonIdx = BUTTONIDX::BUTTON3;
  btn->m_BtnOn.Reset(Child(root, "On"));
  btn->m_BtnOff.Reset(Child(root, "Off"));
  std::vector<std::pair<BUTTONIDX, bool>> heard;
  auto cb = [&](BUTTONIDX i, bool on) { heard.emplace_back(i, on); };
  // Setting the state reports through the callback too, which is why the recorded list starts with
  // false before any click.
  btn->ButtonActive(false, cb);
  EXPECT_FALSE(btn->GetStatus());
  EXPECT_TRUE(btn->IsClicked(btn->m_BtnOff.Get(), cb));
  EXPECT_TRUE(btn->GetStatus());
  // The root is neither the on nor the off object, so the click is refused and nothing is added to
  // the list.
  EXPECT_FALSE(btn->IsClicked(root, cb));
  EXPECT_TRUE(btn->IsClicked(btn->m_BtnOn.Get(), cb));
  EXPECT_EQ(heard, (std::vector<std::pair<BUTTONIDX, bool>>{
                       {BUTTONIDX::BUTTON3, false}, {BUTTONIDX::BUTTON3, true}, {BUTTONIDX::BUTTON3, false}}));

  // The membership button only takes a click on its off object.
  GameObject* mroot = GameObject::Create("Member");
  auto* member = mroot->AddComponent<GUIButtonChangeMemberShip>();
  member->m_BtnOn.Reset(Child(mroot, "On"));
  member->m_BtnOff.Reset(Child(mroot, "Off"));
  member->m_AnimObj.Reset(Child(mroot, "Anim"));
  member->ButtonActive(true);
  // While the button is on, a click on its on object is refused and the state stays, unlike the
  // two-way button above.
  EXPECT_FALSE(member->IsClicked(member->m_BtnOn.Get()));
  EXPECT_TRUE(member->GetStatus());
  member->AnimActive(false);  // on: nothing
  EXPECT_TRUE(member->m_AnimObj->activeSelf());
  member->ButtonActive(false);
  // The same call that was ignored while the button was on now hides the animation object, since
  // the button is off.
  member->AnimActive(false);
  EXPECT_FALSE(member->m_AnimObj->activeSelf());
  EXPECT_TRUE(member->IsClicked(member->m_BtnOff.Get()));
}

TEST_F(GUIControlsTest, RowsOfButtonsAndSpritesShowTheChosenOne) {
  GameObject* root = GameObject::Create("Row");
  std::vector<engine::Ref<GameObject>> five;
  for (int i = 0; i < 5; ++i) five.emplace_back(Child(root, std::string(1, static_cast<char>('A' + i))));
  GUIButtonActive row;
  row.SetActiveExceptIndex(true, 1);  // no list yet: nothing
  row.SetObject(five);
  // Reads the live objects on each call, so it also shows what the sprite row does further down,
  // whose sprites sit on the same five objects.
  auto states = [&] {
    std::vector<bool> s;
    for (auto& b : five) s.push_back(b->activeSelf());
    return s;
  };
  // The flag goes to every object but the chosen one, which gets the opposite: true with index 2
  // hides only the third, false shows only the third.
  row.SetActiveExceptIndex(true, 2);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, true, true}));
  row.SetActiveExceptIndex(false, 2);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false, false}));

  auto* many = root->AddComponent<GUIManySprBtns>();
  for (auto& b : five) many->m_Datas.emplace_back(b->AddComponent<engine::Sprite>());
  EXPECT_EQ(many->ActiveBtn(4), many->m_Datas[4].Get());
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, true}));
  // Index 5 is one past the end: the result is null, but the button shown before is still switched
  // off, so a bad index leaves the whole row hidden.
  EXPECT_EQ(many->ActiveBtn(5), nullptr);
  EXPECT_EQ(states(), (std::vector<bool>(5, false)));
}

TEST_F(GUIControlsTest, RadioGroupsReportLeavingAndTakingAndIgnoreClicksOnTheSelected) {
  GameObject* root = GameObject::Create("Radio");
  // The group stays inactive while its items and the callback are put in place, so that the
  // control comes to life with everything already there.
  root->SetActive(false);
  std::vector<GUIRadioItem*> items;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Child(root, "Item" + std::to_string(i));
    auto* item = go->AddComponent<GUIRadioItem>();
    item->m_stateON.Reset(Child(go, "On"));
    item->m_stateOFF.Reset(Child(go, "Off"));
    items.push_back(item);
  }
  items[2]->gameObject()->SetActive(false);  // inactive items count too
  auto* ctrl = root->AddComponent<GUIRadioCtrl>();
  std::vector<bool> heard;
  ctrl->onItemChange = [&](bool s) { heard.push_back(s); };
  root->SetActive(true);
  Step();
  ASSERT_EQ(ctrl->m_listChildCtrl.size(), 3u);

  // Initialize selects the first item. Nothing was selected before, so one true is reported and no
  // false.
  ctrl->Initialize();
  EXPECT_EQ(ctrl->SelectedItemByIndex(), 0);
  EXPECT_TRUE(items[0]->m_stateON->activeSelf());
  items[0]->OnClick();  // already selected: nothing
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  // Moving the selection reports false for the item that is left, then true for the one that is
  // taken.
  items[1]->OnClick();
  EXPECT_EQ(ctrl->SelectedItemByIndex(), 1);
  EXPECT_FALSE(items[0]->m_stateON->activeSelf());
  EXPECT_TRUE(items[0]->m_stateOFF->activeSelf());
  // Selecting from code is not filtered like a click on the selected item. The list therefore
  // grows in three parts: true from Initialize, false and true from the click, false and true from
  // this call.
  ctrl->SetSelectedItem(items[1]);  // the same again: false, then true
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true}));
  // With three items, index 3 is out of range and the selection stays at 1.
  ctrl->SetSelectedItemByIndex(3);
  EXPECT_EQ(ctrl->SelectedItemByIndex(), 1);

  // A check box applies its state before its first frame and flips on clicks.
  GameObject* box = GameObject::Create("Check");
  auto* check = box->AddComponent<GUICheckCtrl>();
  check->m_stateON.Reset(Child(box, "On"));
  check->m_stateOFF.Reset(Child(box, "Off"));
  // The on object starts hidden, so finding it active after one frame proves that the check box
  // applied its state itself.
  check->m_stateON->SetActive(false);
  Step();
  EXPECT_TRUE(check->m_stateON->activeSelf());
  EXPECT_FALSE(check->m_stateOFF->activeSelf());
  check->OnClick();
  EXPECT_FALSE(check->State());
  EXPECT_TRUE(check->m_stateOFF->activeSelf());
}

TEST_F(GUIControlsTest, AComboBoxOpensOnItsBoxClosesOnAnEntryOrOutsideAndPassesTheMessageOn) {
  GameObject* root = GameObject::Create("Combo");
  auto* combo = root->AddComponent<GUIComboboxCtrl>();
  GameObject* head = Child(root, "Head");
  GameObject* list = Child(root, "List");
  GameObject* entry = Child(list, "Entry");
  combo->m_objContent.Reset(list);
  list->SetActive(false);

  // The handler returns false although it opened the list: the result tells the caller that the
  // message may go on, not that nothing happened.
  EXPECT_FALSE(combo->onClick(head));
  EXPECT_TRUE(list->activeSelf());
  EXPECT_FALSE(combo->onClick(entry));
  EXPECT_FALSE(list->activeSelf());

  combo->onClick(head);
  engine::InterfaceCamera::SetSelectedObject(head);  // still inside the box: stays open
  // Both onSelect calls in this test get the same arguments. What decides is the object the
  // interface camera holds as selected at that moment, so it has to be set before the call.
  EXPECT_FALSE(combo->onSelect(head, false));
  EXPECT_TRUE(list->activeSelf());
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  engine::InterfaceCamera::SetSelectedObject(elsewhere);
  EXPECT_FALSE(combo->onSelect(head, false));
  EXPECT_FALSE(list->activeSelf());
}

TEST_F(GUIControlsTest, SmallWidgets) {
  // The anchor: the top-right corner moved in by a tenth of the screen, on the
  // 1280 x 720 orthographic interface camera.
  GameObject* anchored = GameObject::Create("Anchored");
  // Side and offset are set while the object is inactive; the position is read straight after
  // activation, with no frame in between.
  anchored->SetActive(false);
  auto* anchor = anchored->AddComponent<GUIAnchor>();
  anchor->Side = GUIAnchor::ESide::TopRight;
  anchor->m_RelativeOffset = {-0.1f, -0.1f};
  anchored->SetActive(true);
  const engine::Vector3 p = anchored->transform()->position();
  // The corner is at 1280, 720; a tenth of each side is 128 and 72, which leaves 1152, 648.
  EXPECT_EQ(ScreenOf({p.x, p.y}), engine::Vector2(1152, 648));

  // The multi-label: an index past the labels changes nothing.
  GameObject* group = GameObject::Create("Group");
  auto* multi = group->AddComponent<GUIMultiLabel>();
  for (int i = 0; i < 3; ++i) {
    GameObject* go = Child(group, std::string(1, static_cast<char>('a' + i)));
    go->AddComponent<engine::Label>();
    multi->m_UIData.emplace_back(go->AddComponent<GUIKavraFont>());
  }
  multi->ActiveData("two", 1);
  multi->ActiveData("three", 3);
  // Only the label at index 1 is active, and it still has its own text, so the call with index 3
  // neither hid it nor rewrote it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(multi->m_UIData[i]->gameObject()->activeSelf(), i == 1);
  EXPECT_EQ(multi->m_UIData[1]->GetText(), "two");

  // The switch: Change twice returns to the start; with both sides hidden it
  // does nothing.
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  auto* sw = first->AddComponent<GUISwitchGameObject>();
  sw->Target.Reset(second);
  // One side visible and the other hidden is the starting state that the switch swaps.
  second->SetActive(false);
  sw->Change();
  EXPECT_FALSE(sw->IsFirst());
  EXPECT_TRUE(second->activeSelf());
  sw->Change();
  EXPECT_TRUE(sw->IsFirst());
  EXPECT_FALSE(second->activeSelf());
  first->SetActive(false);
  sw->Change();
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
}

}  // namespace
