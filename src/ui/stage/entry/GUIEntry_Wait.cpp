/*
 * Runs the short wait before a solo stage entry. onShow takes the field and mode left by SetNext,
 * fills the header for that mode, unlocks the deck choice and starts the counter. The counter then
 * drives the rest through two timed callbacks: SelectPause locks the deck, and Entry runs the
 * stored start action. onClose ends the counter and frees the field picture.
 */
#include "ui/stage/entry/GUIEntry_Wait.h"

#include <utility>

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_Mode.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/stage/entry/GUIEntryCounter.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
std::string Ui(Type_UIGameString id) { return GLocalizeMgr::Get()->FormatByUIString(id); }
}  // namespace

void GUIEntry_Wait::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Taking the pair also empties m_Next, so one SetNext serves one show and an old field cannot
  // reappear later.
  const std::optional<Next> next = std::exchange(m_Next, std::nullopt);
  m_FieldId = next ? next->fieldId : -1;
  if (next) SetHeader(static_cast<int32_t>(next->mode));
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) {
    // Undoes the lock that SelectPause left from an earlier show.
    deck->InputLock(false);
    deck->Initialize();
  }
  SetText(m_CountDescribe, Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide01));
  // The marks are elapsed seconds: with kCount 5 and kDeckLockAt 3, the deck locks after 3 s,
  // which leaves 2 s, and Entry runs after 5 s.
  if (GUIEntryCounter* counter = m_Counter.Get())
    counter->Begin(kCount, {{kDeckLockAt, [this] { SelectPause(); }}, {kCount, [this] { Entry(); }}}, 0);
}

void GUIEntry_Wait::SetHeader(int32_t mode) {
  auto show = [this](size_t index) {
    // Hides every object except the one at index, since an earlier show may have left another
    // mode's panel on.
    for (size_t i = 0; i < m_Modes.size(); ++i)
      if (engine::GameObject* go = m_Modes[i].Get()) go->SetActive(i == index);
  };
  const DBC_Field* field = DBC_Field::GetById(m_FieldId);
  switch (static_cast<Type_Mode>(mode)) {
    case Type_Mode::Train:
      show(0);
      SetText(m_Title, Ui(Type_UIGameString::Mode_Train_Ready_Title));
      if (field) SetText(m_TrainName, field->StageTitle());
      else GLog::LogWarning("DBC_Field does not exist Id : {0}", m_FieldId);
      break;
    case Type_Mode::WeekDayDungeon:
      show(1);
      SetText(m_Title, Ui(Type_UIGameString::EntryStage_EntryPopUp_Title));
      // Without the field row only the panel and title are set; the other labels keep their text.
      if (!field) break;
      SetText(m_WeekDayDay, field->FieldNPCName());
      SetText(m_WeekDayName, field->StageTitle());
      if (engine::TextureWidget* image = m_WeekDayFieldImage.Get()) GUITextureUtil::SetMonsterIcon(image, field->FieldImage);
      if (const DBC_Type_DifficultyBattle* d = DBC_Type_DifficultyBattle::GetById(field->Difficulty)) {
        SetText(m_WeekDiffName, d->Name());
        if (engine::Sprite* icon = m_WeekDiffIcon.Get()) icon->SetSpriteName(d->Icon);
      }
      break;
    case Type_Mode::Raid:
    case Type_Mode::Arena:
    case Type_Mode::FreeFight:
    case Type_Mode::GuildBattle: break;
    default: SetText(m_Title, GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_PartyCount, 1));
  }
}

void GUIEntry_Wait::TimmerWait() { SetText(m_CountDescribe, Ui(Type_UIGameString::EntryStage_EntryPopUp_Wait)); }

void GUIEntry_Wait::SelectPause() {
  if (GUICardDeck_DeckRadioCtrl* deck = m_SelectDeck.Get()) deck->InputLock(true);
  SetText(m_CountDescribe, Ui(Type_UIGameString::EntryStage_EntryPopUp_SelectCardGuide03));
}

void GUIEntry_Wait::Entry() {
  // Calling an empty std::function throws, so a wait without a registered action simply ends.
  if (m_CallBack) m_CallBack();
}

void GUIEntry_Wait::onClose() {
  GUIWndBase::onClose();
  if (GUIEntryCounter* counter = m_Counter.Get()) counter->End();
  if (engine::TextureWidget* image = m_WeekDayFieldImage.Get()) GUITextureUtil::FreeIcon(image);
}
