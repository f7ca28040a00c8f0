/*
 * Builds the auto spell AI's machine: Init adds a handler for each of the six states to the base
 * setup and then opens all transitions, so the order of a decision is left to the states
 * themselves. Change hands the request to the base and logs the new key.
 */
#include "combat/auto/GAutoSpellAiStateCtrl.h"

#include "combat/auto/states/GAutoSpellAiStateCardChoice.h"
#include "combat/auto/states/GAutoSpellAiStateCardUse.h"
#include "combat/auto/states/GAutoSpellAiStateEnd.h"
#include "combat/auto/states/GAutoSpellAiStateNone.h"
#include "combat/auto/states/GAutoSpellAiStateStart.h"
#include "combat/auto/states/GAutoSpellAiStateTimeChoice.h"

G_ENUM_TABLE(eAutoSpellAiState, G_E_AUTO_SPELL_AI_STATE_VALUES)

bool GAutoSpellAiStateCtrl::Init(GStateOwner owner) {
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GAutoSpellAiStateNone>(eAutoSpellAiState::None);
  AddState<GAutoSpellAiStateStart>(eAutoSpellAiState::Start);
  AddState<GAutoSpellAiStateCardChoice>(eAutoSpellAiState::CardChoice);
  AddState<GAutoSpellAiStateTimeChoice>(eAutoSpellAiState::TimeChoice);
  AddState<GAutoSpellAiStateCardUse>(eAutoSpellAiState::CardUse);
  AddState<GAutoSpellAiStateEnd>(eAutoSpellAiState::End);
  AddAllow_AllToAll();
  return true;
}

bool GAutoSpellAiStateCtrl::Change(eAutoSpellAiState key, std::any customData,
                                   std::function<void()> onChangeStateFinish) {
  // Payload and callback are moved from here, so nothing below may read them; key is copied and
  // stays usable.
  if (!GStateCtrl::Change(key, std::move(customData), std::move(onChangeStateFinish))) return false;
  GLog::LogSpell("[AutoSpell] {0}", key);
  return true;
}
