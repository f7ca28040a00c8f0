/*
 * Collects the avatar's blessing and content buffs and sends them with the field-entry event,
 * guarded by a counter kept in GTapjoyIndicatorCounters.
 */
#include "account/GTapjoyIndicatorStartOpen.h"

#include "account/GTapjoyIndicator.h"
#include "account/GTapjoyIndicatorCounters.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/types/Type_Aura.h"
#include "world/avatar/GAvatar.h"

using TI = GTapjoyIndicator;

int32_t& GTapjoyIndicatorStartOpen::m_Index() { return GTapjoyIndicatorCounters::Current().startOpenIndex; }

std::string GTapjoyIndicatorStartOpen::CreateAuraString(const std::string& charInfo,
                                                        const std::vector<int32_t>& auras) {
  // With STR_MAX 16 there is room for 15 ids after charInfo: auras {5, 9} give "info;5;9;" and
  // then thirteen "NULL;". Further ids are dropped.
  std::string out = charInfo + SEMICOLUMN;
  for (size_t position = 1; position < static_cast<size_t>(STR_MAX); ++position)
    out += position - 1 < auras.size() ? std::to_string(auras[position - 1]) + SEMICOLUMN : std::string(EMPTY);
  return out;
}

void GTapjoyIndicatorStartOpen::Indicate() {
  int32_t& index = m_Index();
  if (index != 0) return;
  // Counted before the event is built, so a later call returns at the check above.
  ++index;
  std::vector<int32_t> buffs;
  for (int32_t id : GAvatar::FindAuraIds()) {
    const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(id);
    // An id without a table row becomes None and is filtered out.
    const auto type = aura ? static_cast<Type_Aura>(aura->AuraType) : Type_Aura::None;
    if (type == Type_Aura::BlessingBuff || type == Type_Aura::ContentBuff) buffs.push_back(id);
  }
  TI::TrackEvent("Login", "EnterField", TI::Level(), CreateAuraString(TI::PlayerPhrase(), buffs), TI::GetAvatarNUM(-1),
                 0);
}
