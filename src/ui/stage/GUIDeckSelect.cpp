/*
 * Builds the deck cards, counts down and sends the selected deck ID to the server. InitChooseDeck
 * starts a round, SetSelectKey changes the choice, and OnOk ends the round, called by Update when
 * the time is up or earlier by a confirmation. m_bUpdate marks an open round, and DefaultDeckID
 * holds the current choice, not just the default.
 */
#include "ui/stage/GUIDeckSelect.h"

#include "ui/stage/GUIDeckSelectCard.h"

#include <cmath>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/StageMessages.h"
#include "startup/GPrefabTool.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void GUIDeckSelect::Awake() {
  m_DelayTime = kChooseTime;
  m_bUpdate = true;
  SetActive(DeckMain, true);
  SetActive(DeckDelayMessage, false);
  for (GUIKavraFont* label : gameObject()->GetComponentsInChildren<GUIKavraFont>(true))
    if (label->gameObject()->GetName() == "MessageText") {
      m_MessageText.Reset(label);
      break;
    }
}

void GUIDeckSelect::Update() {
  // The number is rounded to the nearest whole one, halves to even by default: 9.6 shows 10 and
  // 0.4 shows 0, so 0 appears shortly before the time is up.
  if (GUIKavraFont* text = m_MessageText.Get())
    text->SetText(GFormat::Format("전투에서 사용할 덱을 선택해 주세요 ... {0}",
                                  static_cast<int>(std::nearbyint(m_DelayTime))));
  if (!m_bUpdate) return;
  // Tested before the subtraction, so a count that drops to 0 or below is sent on the next frame.
  if (m_DelayTime <= 0) OnOk();
  m_DelayTime -= engine::Time::deltaTime();
}

void GUIDeckSelect::InitChooseDeck() {
  Clear();
  m_DelayTime = kChooseTime;
  m_bUpdate = true;
  SetActive(DeckMain, true);
  SetActive(DeckDelayMessage, false);
  GCardDeckMgr* decks = GCardDeckMgr::Get();
  DefaultDeckID = decks ? decks->Deck_GetDefaultID() : std::string();
  engine::Grid* grid = DeckGrid.Get();
  GPrefabTool* tool = GPrefabTool::Get();
  if (decks && grid && tool && DeckSelectListItem)
    for (const auto& deck : decks->Deck_GetDecks()) {
      if (!deck) continue;
      engine::GameObject* item = tool->Instantiate(DeckSelectListItem, grid->transform());
      if (!item) continue;
      item->SetActive(true);
      if (auto* card = item->GetComponent<GUIDeckSelectCard>()) {
        if (engine::GameObject* fx = card->SelectEffect.Get()) fx->SetActive(false);
        DeckSelectCardList.emplace_back(card);
        card->SetInfo(this, deck->ID);
      }
    }
  if (grid) grid->Reposition();
  // Four cards stay fixed; a fifth turns scrolling on.
  if (engine::ScrollView* scroll = ScrollView.Get()) scroll->SetEnabled(DeckSelectCardList.size() > kScrollFrom);
}

void GUIDeckSelect::OnOk() {
  // Limits the send to once per round: a second confirmation finds m_bUpdate already false.
  if (!m_bUpdate) return;
  NDGameDeckChoice choice;
  choice.DeckId = DefaultDeckID;
  GTCPSender::GameDeckChoice(choice);
  SetActive(DeckMain, false);
  SetActive(DeckDelayMessage, true);
  m_bUpdate = false;
  Clear();
}

void GUIDeckSelect::SetSelectKey(const std::string& id) {
  DefaultDeckID = id;
  // All cards are told, as the change concerns the one losing the selection as well as the one
  // gaining it.
  for (const auto& ref : DeckSelectCardList)
    if (GUIDeckSelectCard* card = ref.Get()) card->UpdateInfo();
}

void GUIDeckSelect::Clear() {
  for (const auto& ref : DeckSelectCardList)
    if (GUIDeckSelectCard* card = ref.Get()) engine::Object::Destroy(card->gameObject());
  DeckSelectCardList.clear();
}
