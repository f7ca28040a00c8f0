// The entry member picker: the candidates not in the stage entry and the
// empty choice last, its own buttons shown and hidden, applying a member or
// the empty choice (the slot's previous member leaves the entry), the member
// window closed by a second touch or any press, and more choices than buttons.

#include <gmock/gmock.h>

#include <set>

#include "net/protocol/GStageEntryMember.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUISlotMemberSelecter.h"
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;
using ::testing::ElementsAre;
using State = GUISlot_Slider::State;

class MemberSelecterTest : public CardWindowsTest {
 protected:
  void SetUp() override {
    CardWindowsTest::SetUp();
    Put("UI/Test_MemberButton.prefab", R"({"root": {"name": "Test_MemberButton", "components": [
        {"type": "Widget", "id": 1, "fields": {"width": 200, "height": 60}},
        {"type": "GUISlotForEntryMember", "fields": {"m_GFonts": [{"$ref": 2}, {"$ref": 3}],
          "m_MainBtnWidget": {"$ref": 1}, "m_Arrow": {"$ref": 4}}}],
      "children": [
        {"name": "Name", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 2}]},
        {"name": "Kind", "components": [{"type": "Label"}, {"type": "GUIKavraFont", "id": 3}]},
        {"name": "Arrow", "id": 4}]}})");
    engine::GameObject* go = engine::GameObject::Create("Selecter", mgr->RootVisible()->transform());
    selecter = go->AddComponent<GUISlotMemberSelecter>();
    selecter->m_BGHide.Reset(engine::GameObject::Create("BG", go->transform()));
    for (int i = 0; i <= 3; ++i) {
      auto* button = mgr->AllocRecycleUI("Test_MemberButton", go)->GetComponent<GUISlotForEntryMember>();
      button->Parent.Reset(selecter);
      if (i == 0)
        selecter->m_MainBtn.Reset(button);
      else
        selecter->m_ButtonsUI.emplace_back(button);
    }
    Candidates({Member(11, "가람"), Member(12, "나래"), Member(13, "다온")});
  }
  static GStageEntryMember Member(uint32_t id, const char* name) {
    GStageEntryMember m;
    m.MemberId = id;
    m.MemberName = name;
    return m;
  }
  // The stage entry's candidates and the members of its request.
  static GEntryCommonForLeader& Leader() { return GEntryCommonStageMgr::Get()->Leader(); }
  static void Candidates(std::vector<GStageEntryMember> list) { Leader().m_OwnerSelectableMembers = std::move(list); }
  static void Entry(std::initializer_list<uint32_t> ids) {
    Leader().m_OwnerStageInfo.Members.clear();
    for (uint32_t id : ids) Leader().m_OwnerStageInfo.Members.push_back(Member(id, ""));
  }
  // The names the shown buttons carry.
  std::vector<std::string> ShownButtons() const {
    std::vector<std::string> out;
    for (const auto& b : selecter->m_ButtonsUI)
      if (b->gameObject()->activeSelf()) out.push_back(b->m_GFonts[0]->GetText());
    return out;
  }

  GUISlotMemberSelecter* selecter = nullptr;
  int completions = 0;
};

TEST_F(MemberSelecterTest, OnlyCandidatesOutsideTheEntryAreOfferedAndTheEmptyChoiceComesLast) {
  Entry({12});
  selecter->Initialize(-1, [this] { ++completions; }, true);
  EXPECT_EQ(selecter->m_MainBtn->m_GFonts[0]->GetText(), "추가");
  EXPECT_TRUE(ShownButtons().empty());
  selecter->ShowBtns();
  EXPECT_EQ(selecter->CurState, State::FoldIn);
  EXPECT_THAT(ShownButtons(), ElementsAre("가람", "다온", "빼기"));
  EXPECT_TRUE(selecter->m_BGHide->activeSelf());
  EXPECT_EQ(selecter->m_ButtonsUI[1]->transform()->localPosition().y, 120.0f);  // two slots of 60 up

  // Choosing a member: the main button shows it; the host's completion runs.
  selecter->m_ButtonsUI[0]->On_Click();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(selecter->CurState, State::FoldOut);
  EXPECT_TRUE(ShownButtons().empty());
  EXPECT_EQ(selecter->m_MainBtn->m_GFonts[0]->GetText(), "가람");
  EXPECT_EQ(GEntryCommonStageMgr::Get()->GetMemberCount(), 1);

  // The empty choice takes the slot's member out of the entry and hands none on.
  Entry({12, 11});
  selecter->ShowBtns();
  EXPECT_THAT(ShownButtons(), ElementsAre("다온", "빼기"));
  selecter->m_ButtonsUI[1]->On_Click();
  EXPECT_FALSE(GEntryCommonStageMgr::Get()->IsMember(11));
  EXPECT_TRUE(GEntryCommonStageMgr::Get()->IsMember(12));
  EXPECT_EQ(selecter->m_MainBtn->Data, nullptr);
  EXPECT_EQ(selecter->m_MainBtn->m_GFonts[0]->GetText(), "추가");
}

TEST_F(MemberSelecterTest, ASecondTouchOrAnyPressClosesTheMemberWindow) {
  selecter->Initialize(-1, {}, true);
  selecter->ShowBtns();
  GUIEntryMemberSelWindow* members = ShowShown<GUIEntryMemberSelWindow>();
  selecter->ShowBtns();
  EXPECT_EQ(selecter->CurState, State::FoldOut);
  EXPECT_TRUE(ShownButtons().empty());
  EXPECT_FALSE(members->IsVisible());
  ShowShown<GUIEntryMemberSelWindow>();
  selecter->OnPress(false);  // a release closes it too
  EXPECT_FALSE(members->IsVisible());
}

TEST_F(MemberSelecterTest, WithNoCandidatesOrMoreThanTheButtonsTheEmptyChoiceStays) {
  Entry({11, 12, 13});
  selecter->Initialize(-1, {}, true);
  selecter->ShowBtns();
  EXPECT_THAT(ShownButtons(), ElementsAre("빼기"));
  selecter->HideBtns();

  Entry({});
  Leader().m_OwnerSelectableMembers.push_back(Member(14, "라온"));
  const size_t mark = Mark();
  selecter->ShowBtns();
  EXPECT_THAT(ShownButtons(), ElementsAre("가람", "나래", "빼기"));
  EXPECT_TRUE(WarnedSince(mark, "다온"));
  EXPECT_TRUE(WarnedSince(mark, "라온"));
}

}  // namespace
