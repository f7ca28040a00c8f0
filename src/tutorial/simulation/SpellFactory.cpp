/*
 * Keeps a table from script id to maker function, which Init fills through the two registration
 * functions and CreateSpell uses to build and initialise a spell; before Init, a lookup ends in a
 * warning and null.
 */
#include "tutorial/simulation/SpellFactory.h"

#include "masterdata/tables/DBC_TutorialSignal.h"
#include "tutorial/simulation/Spell.h"

void SpellFactory::Init() {
  RegisterWarriorSpells(*this);
  RegisterMobSpells(*this);
}

std::shared_ptr<Tutorial::Spells::Spell> SpellFactory::CreateSpell(GVirtualObject* owner, int32_t spellId,
                                                                   const std::string& scriptId) {
  auto it = m_mapSpells.find(scriptId);
  if (it == m_mapSpells.end()) {
    GLog::LogWarning("Spell:{0} Not Found", scriptId);
    return nullptr;
  }
  // Each call makes a new object, so casts share no clock or target.
  std::shared_ptr<Tutorial::Spells::Spell> spell = it->second();
  // A spell without its row has no casting time, range or animation: refused.
  if (!spell->Init(owner, spellId)) return nullptr;
  return spell;
}

void SpellFactory::PreLoad() { DBC_TutorialSignal::CheckCache(); }

void SpellFactory::Destroy() { m_mapSpells.clear(); }

void SpellFactory::OnDestroyInstance() {
  GSingletoneByComponent<SpellFactory>::OnDestroyInstance();
  Destroy();
}
