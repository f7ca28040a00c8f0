/*
 * Checks two console row components on objects built in code, without opening a console window.
 * The first test clicks rows that share a parent and reads back which of them stay on, so the
 * choice of parent decides which rows can affect one another. The second hands a text row lists of
 * mixed values and reads its label and the values it keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineTest.h"
#include "ui/widgets/console/GUIConsoleWindow_ScrollViewButtonItem.h"
#include "ui/widgets/console/GUIConsoleWindow_ScrollViewItem.h"

using engine::GameObject;
using Button = GUIConsoleWindow_ScrollViewButtonItem;

namespace {

class GUIConsoleWindowTest : public testsupport::EngineTest {
 protected:
  Button* MakeButton(GameObject* parent, bool radio, bool check) {
    GameObject* go = GameObject::Create("Row");
    go->transform()->SetParent(parent->transform(), false);
    auto* b = go->AddComponent<Button>();
    b->isRadioButton = radio;
    b->isCheckButton = check;
    for (auto* spr : {&b->sprON, &b->sprOFF}) {
      GameObject* s = GameObject::Create("Spr");
      s->transform()->SetParent(go->transform(), false);
      spr->Reset(s->AddComponent<engine::Sprite>());
    }
    // Comes last, once the parent, flags and both sprites are set, so that each row starts from
    // the off state.
    b->SetState(false);
    return b;
  }
};

TEST_F(GUIConsoleWindowTest, RadioCheckAndPlainButtonsKeepTheirStates) {
  GameObject* list = GameObject::Create("List");
  std::vector<Button*> radios;
  for (int i = 0; i < 3; ++i) radios.push_back(MakeButton(list, true, false));
  radios[2]->gameObject()->SetActive(false);
  radios[2]->SetState(true);  // inactive rows are turned off too
  radios[0]->OnBtnClick();
  radios[1]->OnBtnClick();
  EXPECT_FALSE(radios[0]->State());
  EXPECT_TRUE(radios[1]->State());
  EXPECT_FALSE(radios[2]->State());
  EXPECT_TRUE(radios[1]->sprON->gameObject()->activeSelf());
  EXPECT_FALSE(radios[1]->sprOFF->gameObject()->activeSelf());
  radios[1]->OnBtnClick();  // already on: nothing
  EXPECT_TRUE(radios[1]->State());

  GameObject* other = GameObject::Create("Other");
  // A separate parent keeps these rows apart from the radio rows above.
  Button* both = MakeButton(other, true, true);
  both->OnBtnClick();
  EXPECT_TRUE(both->State());
  Button* check = MakeButton(other, false, true);
  // Two clicks bring a check row back to off; the same two leave the plain row below on.
  check->OnBtnClick();
  check->OnBtnClick();
  EXPECT_FALSE(check->State());
  Button* plain = MakeButton(other, false, false);
  plain->OnBtnClick();
  plain->OnBtnClick();
  EXPECT_TRUE(plain->State());
}

TEST_F(GUIConsoleWindowTest, RowsTakeTheirTextAndKeepTheRest) {
  GameObject* go = GameObject::Create("Text");
  auto* row = go->AddComponent<GUIConsoleWindow_ScrollViewItem>();
  row->text.Reset(go->AddComponent<engine::Label>());
  row->SetValue({std::string("hello"), 3, std::string("x")});
  EXPECT_EQ(row->text->text(), "hello");
  // The first of the three values went to the label, so two remain, with 3 now at index 0. An
  // assert, because the next line indexes the list.
  ASSERT_EQ(row->m_listItem.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(row->m_listItem[0]), 3);
  row->SetValue({std::string("alone")});
  EXPECT_EQ(row->text->text(), "alone");
  EXPECT_TRUE(row->m_listItem.empty());
  row->SetValue({});
  EXPECT_EQ(row->text->text(), "alone");
}

}  // namespace
