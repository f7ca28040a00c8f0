// The card face and the list card: drawing a table card and an owned card,
// the rarity, school and usage rows that are missing, the enchant level with
// the faction bonus, copying a face, and the list card's state marks,
// preparation, clearing and equip effect.

#include <gmock/gmock.h>

#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_EditCtrl.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/cards/CardWindowsTest.h"

namespace {

using cardwindowstest::CardWindowsTest;
using eType = GUICard_SlotCtrl::eType;

// Each test draws a pooled card object with real table rows or loaded cards, then reads back its
// labels, sprites and marks. Drawing goes by table row (SetUIFromDBC), by owned id through the
// card manager (SetUIFromID) or from another face (CopyUIFromAnother). List cards are prepared
// with Initialize before SetStateIcons turns the owned card's flags into marks. Several tests draw
// on the same face repeatedly and check what the earlier draw left behind, so the order of their
// steps matters.
class CardFaceTest : public CardWindowsTest {
 protected:
  // Takes an object by prefab name from the interface's pool and puts it under the visible root.
  // The result is null both when the pool gives nothing and when the object lacks a T, so callers
  // assert on it before use.
  template <class T>
  T* Face(const char* name) {
    engine::GameObject* go = mgr->AllocRecycleUI(name, mgr->RootVisible());
    return go ? go->GetComponent<T>() : nullptr;
  }
  // An unbound label reads as "-", so an expected "" proves that the label exists and is empty.
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get() ? label->GetText() : "-"; }
  // The rarity marks shown, as "11100".
  static std::string Marks(const GUICard_Base& face) {
    std::string out;
    // One character per mark in the order of m_Data, so the string's length is also the number of
    // marks the face has.
    for (const auto& mark : face.m_Grade->m_Data) out += mark->activeSelf() ? '1' : '0';
    return out;
  }
};

TEST_F(CardFaceTest, ATableCardShowsItsTextsIconsAndRarity) {
  auto* face = Face<GUICard_Base>("Card_CardCommon");
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(face->SetUIFromDBC(DBC_Card::GetById(3001001), false));
  EXPECT_EQ(face->GetTableID(), 3001001);
  EXPECT_EQ(Text(face->m_NameCard), "불꽃 카드");
  EXPECT_EQ(Text(face->m_Mana), "7");
  EXPECT_EQ(Text(face->m_EnchantLv), "+3");
  EXPECT_EQ(Text(face->m_Definition), "불꽃의 정의");
  EXPECT_EQ(face->m_SprSchool->spriteName(), "Icon_Fire");
  EXPECT_EQ(face->m_SprJob->spriteName(), "CardJob_Warrior");
  EXPECT_EQ(Marks(*face), "11111");
  EXPECT_EQ(Text(face->m_UsageType), "");  // usage None has a row and no text

  // A card without rarity and school rows keeps the marks it had; its usage is drawn.
  const size_t mark = Mark();
  // This draws on the same face on purpose: the marks "11111" and Icon_Fire expected below are
  // left over from card 3001001, while the usage text is new.
  ASSERT_TRUE(face->SetUIFromDBC(DBC_Card::GetById(3002001), false));
  EXPECT_TRUE(WarnedSince(mark, "Rare is Null : 9"));
  EXPECT_TRUE(WarnedSince(mark, "School is Null : 9"));
  EXPECT_EQ(Marks(*face), "11111");
  EXPECT_EQ(face->m_SprSchool->spriteName(), "Icon_Fire");
  EXPECT_EQ(Text(face->m_UsageType), "수비 Defence 이름");

  // None changes nothing.
  EXPECT_FALSE(face->SetUIFromDBC(nullptr, true));
  EXPECT_EQ(face->GetTableID(), 3002001);
  // The failed draw asked for the bonus with true, yet the flag still reads false, so a null row
  // is turned away before the flag is stored.
  EXPECT_FALSE(face->ShowAddoption());
  ASSERT_TRUE(face->SetUIFromDBC(DBC_Card::GetById(2001001), false));
  // Going from "11111" to "10000" shows that a card with a rarity row also switches off marks left
  // by the card before.
  EXPECT_EQ(Marks(*face), "10000");
}

TEST_F(CardFaceTest, TheEnchantLevelAddsTheFactionBonusOnlyWhenAsked) {
  // The bonus entry carries 2 and the card's own level is 3, so the label reads 3 + 2 = "+5" with
  // the bonus and "+3" without.
  Mgr().CardCollector().SetTypeAddInfo({{1, 2}});
  struct Case {
    const char* face;
    bool showAdd;
    const char* level;
  };
  for (const Case& c : {Case{"Card_CardCommon", true, "+5"}, Case{"Card_CardCommon", false, "+3"},
                        Case{"Card_CardEdit", true, "+5"}, Case{"Card_CardEdit", false, "+3"}}) {
    SCOPED_TRACE(std::string(c.face) + (c.showAdd ? " with the bonus" : " without"));
    auto* face = Face<GUICard_Base>(c.face);
    ASSERT_NE(face, nullptr);
    face->SetUIFromDBC(DBC_Card::GetById(3001001), c.showAdd);
    EXPECT_EQ(Text(face->m_EnchantLv), c.level);
  }
}

TEST_F(CardFaceTest, AnOwnedCardIsLookedUpOnlyWhenShownAndAMissingRowClearsTheFace) {
  // Both cards share a table row, so card 2 can later be moved to a missing one while card 1 stays
  // drawable.
  ASSERT_TRUE(Load({{1, 3001001}, {2, 3001001}}));
  auto* face = Face<GUICard_Base>("Card_CardCommon");
  ASSERT_NE(face, nullptr);
  face->SetUIFromID(1, true, false);
  EXPECT_EQ(face->GetID(), 1u);
  EXPECT_EQ(Text(face->m_NameCard), "불꽃 카드");

  // Hidden: no lookup, the id stays.
  face->SetUIFromID(7, false, false);
  EXPECT_FALSE(face->gameObject()->activeSelf());
  EXPECT_EQ(face->GetID(), 1u);
  // A refresh redraws without bringing a hidden face back.
  face->UpdateData(true);
  EXPECT_FALSE(face->gameObject()->activeSelf());

  // Not owned: logged, the face stays as it was.
  size_t mark = Mark();
  // Although this asks for the face to be shown, it stays hidden: an id that is not found leaves
  // the active state alone too.
  face->SetUIFromID(0, true, false);
  EXPECT_TRUE(WarnedSince(mark, "This Card GUID is Wrong In CardDeck_BaseCard"));
  EXPECT_FALSE(face->gameObject()->activeSelf());
  EXPECT_EQ(face->GetID(), 1u);

  // Owned under a table id without a row (an answer moved it there): shown
  // empty, not as the old card.
  Mgr().Card_Find(2)->EntryID = 3999999;
  mark = Mark();
  // Here the owned card is found and only its table row is missing. So the id becomes 2 and the
  // face is shown, but the table id drops to 0 and texts and marks are emptied, unlike a missing
  // rarity row, which keeps the old marks.
  face->SetUIFromID(2, true, false);
  EXPECT_TRUE(face->gameObject()->activeSelf());
  EXPECT_EQ(face->GetID(), 2u);
  EXPECT_EQ(face->GetTableID(), 0);
  EXPECT_EQ(Text(face->m_NameCard), "");
  EXPECT_EQ(Marks(*face), "00000");
  EXPECT_TRUE(WarnedSince(mark, "TableID : 3999999"));
}

TEST_F(CardFaceTest, ACopyTakesTextsIconsAndIdsButNotTheRarity) {
  ASSERT_TRUE(Load({{1, 3001001}}));
  auto* from = Face<GUICardDeck_CommonCard>("Card_CardEdit");
  auto* to = Face<GUICard_Base>("Card_CardCommon");
  ASSERT_TRUE(from && to);
  from->Initialize(eType::Edit, nullptr, nullptr, {}, {}, {1, 1, 1}, true);
  from->SetUIFromID(1, true, false);
  // The target first gets a card with marks "10000", which differ from the source's "11111", so
  // the check after the copy can tell kept marks from copied ones.
  to->SetUIFromDBC(DBC_Card::GetById(2001001), false);
  EXPECT_FALSE(to->CopyUIFromAnother(nullptr));
  ASSERT_TRUE(to->CopyUIFromAnother(from));
  EXPECT_EQ(to->GetID(), 1u);
  EXPECT_EQ(to->GetTableID(), 3001001);
  EXPECT_EQ(Text(to->m_NameCard), "불꽃 카드");
  EXPECT_EQ(Text(to->m_Mana), "7");
  EXPECT_EQ(to->m_SprSchool->spriteName(), "Icon_Fire");
  EXPECT_EQ(Marks(*to), "10000");

  // A list card copying a list card takes its state marks as well.
  auto* other = Face<GUICardDeck_CommonCard>("Card_CardEdit");
  ASSERT_NE(other, nullptr);
  // One mark is set on and one off, so the copy has to carry both values and cannot pass by
  // switching all marks the same way.
  from->m_Protected->SetActive(true);
  from->m_Equip->SetActive(false);
  ASSERT_TRUE(other->CopyUIFromAnother(from));
  EXPECT_TRUE(other->m_Protected->activeSelf());
  EXPECT_FALSE(other->m_Equip->activeSelf());
}

TEST_F(CardFaceTest, TheStateMarksFollowTheSlotTypeTheFlagsAndTheDeckEditor) {
  ASSERT_TRUE(Load({{1, 2001001}}));
  Mgr().Card_SetSelectMax(6);
  struct Case {
    const char* what;
    eType type;
    ItemSlotFlag flags;
    bool editorVisible;
    bool selected;
    // New, Selected, Protected, Equip, Equip_NA, Extract_NA.
    const char* marks;
  };
  // Each row's string follows the mark order given in Case. The same Used flag gives "000100" in
  // an Edit slot and "000000" in an Inventory slot. With NAEquip and NotAvaliable both set, the
  // editor's visibility picks between the fifth and sixth mark.
  const Case cases[] = {
      {"in the deck, collection list", eType::Edit, ItemSlotFlag::Used, true, false, "000100"},
      {"in the deck, deck panel", eType::Inventory, ItemSlotFlag::Used, true, false, "000000"},
      {"cannot equip and not available, editor shown", eType::Edit,
       ItemSlotFlag::NAEquip | ItemSlotFlag::NotAvaliable, true, false, "000010"},
      {"cannot equip and not available, editor hidden", eType::Edit,
       ItemSlotFlag::NAEquip | ItemSlotFlag::NotAvaliable, false, false, "000001"},
      {"not available hides the deck mark", eType::Common, ItemSlotFlag::NotAvaliable | ItemSlotFlag::Used, false,
       false, "000001"},
      {"selected in an enchant list", eType::Enchant, ItemSlotFlag::None, false, true, "010000"},
      {"selected in an edit list", eType::Edit, ItemSlotFlag::None, false, true, "000000"},
      {"new and protected", eType::Common, ItemSlotFlag::NewArrival | ItemSlotFlag::Protected, false, false,
       "101000"},
      {"only shown", eType::OnlyShow, ItemSlotFlag::NewArrival, false, false, "000000"},
  };
  auto* card = Face<GUICardDeck_CommonCard>("Card_CardEdit");
  ASSERT_NE(card, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One card object serves all the cases, and Clear removes its control so that Initialize sets
    // up the next type afresh.
    card->Clear();
    SetEditorShown(c.editorVisible);
    // The selection is held by the manager, not by the card, so clearing the card would leave the
    // previous case's selection in place.
    Mgr().Card_ClearSelected();
    if (c.selected) Mgr().Card_AddSelected(1);
    GCardData* data = Mgr().Card_Find(1);
    // The flags live on the owned card's record and outlast a case, so they are cleared before
    // this case's are set.
    data->ClearFlag(static_cast<ItemSlotFlag>(31));
    data->SetFlag(c.flags);
    card->Initialize(c.type, nullptr, nullptr, {}, {}, {1, 1, 1}, true);
    card->SetStateIcons(1);
    std::string marks;
    // The order of this list must match the strings in the cases; a new mark has to be added in
    // both places.
    for (const auto* m : {&card->m_NewNotice, &card->m_Selected, &card->m_Protected, &card->m_Equip,
                          &card->m_Equip_NA, &card->m_Extract_NA})
      marks += (*m)->activeSelf() ? '1' : '0';
    EXPECT_EQ(marks, c.marks);
  }
  // A card the collection lacks hides every mark.
  card->Clear();
  card->Initialize(eType::Common, nullptr, nullptr, {}, {}, {1, 1, 1}, true);
  // No card 99 is loaded, so there are no flags to read.
  card->SetStateIcons(99);
  EXPECT_FALSE(card->m_Equip->activeSelf());
  EXPECT_FALSE(card->m_NewNotice->activeSelf());
}

TEST_F(CardFaceTest, PreparingAndClearingAListCard) {
  engine::GameObject* list = engine::GameObject::Create("List", mgr->RootVisible()->transform());
  auto* scroll = list->AddComponent<engine::ScrollView>();
  engine::GameObject* go = mgr->AllocRecycleUI("Card_CardEdit", list);
  ASSERT_NE(go, nullptr);
  auto* card = go->GetComponent<GUICardDeck_CommonCard>();

  // A zero scale stands for the normal size, which is why (1, 1, 1) is expected next, and the
  // final false leaves the object hidden.
  card->Initialize(eType::Edit, nullptr, scroll, {}, {}, engine::Vector3::zero(), false);
  EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_FALSE(go->activeSelf());
  ASSERT_NE(dynamic_cast<GUICard_EditCtrl*>(card->Controller()), nullptr);
  // The drag component is added to the card's own object and tied to the scroll view passed in, so
  // dragging a card moves its list.
  ASSERT_NE(go->GetComponent<engine::DragScrollView>(), nullptr);
  EXPECT_EQ(go->GetComponent<engine::DragScrollView>()->scrollView.Get(), scroll);

  // None keeps the control there is and gives it the type None.
  GUICard_SlotCtrl* ctrl = card->Controller();
  card->Initialize(eType::None, nullptr, scroll, {}, {}, {2, 2, 2}, true);
  EXPECT_EQ(card->Controller(), ctrl);
  EXPECT_EQ(ctrl->CurType(), eType::None);
  // The comparison is exact, so any ability left over from the Edit type would fail here.
  EXPECT_EQ(ctrl->SlotType(), UISlotFlag::BaseMovement | UISlotFlag::ClickHitable);

  // The equip effect runs once at a time.
  Put("UI3dRes/EF_UI_Card_Equip_01.prefab", R"({"root": {"name": "EF_UI_Card_Equip_01"}})");
  card->ShowFx();
  ASSERT_NE(card->Fx(), nullptr);
  const auto first = card->Fx();
  card->ShowFx();
  // A second call replaces the running effect instead of being ignored: the handle changes while
  // the effect list still holds one entry.
  EXPECT_NE(card->Fx(), first);
  EXPECT_EQ(GUIFxMgr::Get()->List().size(), 1u);

  card->Clear();
  // The object goes back to a pool and may return as another slot type, so the control, the drag
  // component and the effect must be gone.
  EXPECT_EQ(card->Controller(), nullptr);
  EXPECT_EQ(go->GetComponent<GUICard_SlotCtrl>(), nullptr);
  EXPECT_EQ(go->GetComponent<engine::DragScrollView>(), nullptr);
  EXPECT_EQ(card->Fx(), nullptr);
  // A cleared card has all six marks on, so whoever reuses it has to set its state marks before
  // showing it.
  for (const auto* m : {&card->m_NewNotice, &card->m_Selected, &card->m_Protected, &card->m_Equip, &card->m_Equip_NA,
                        &card->m_Extract_NA})
    EXPECT_TRUE((*m)->activeSelf());
}

}  // namespace
