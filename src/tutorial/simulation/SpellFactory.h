#pragma once
// Maps a spell row's script id to a script class of the battle tutorial's
// simulation. Init registers the 22 scripts (each class names its id in a
// static `SpellScriptId`); a second registration of an id is ignored. A
// component singleton, initialised when the simulated server is switched on and
// cleared when it is destroyed. CreateSpell answers null for an unknown id.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/GLog.h"
#include "core/GSingletoneByComponent.h"
#include "engine/TypeName.h"

class GVirtualObject;
namespace Tutorial::Spells {
class Spell;
}  // namespace Tutorial::Spells

class SpellFactory : public GSingletoneByComponent<SpellFactory> {
 public:
  using Maker = std::function<std::shared_ptr<Tutorial::Spells::Spell>()>;

  void Init();
  template <class T>
  void AddSpell() {
    if constexpr (requires { T::SpellScriptId; }) {
      m_mapSpells.try_emplace(T::SpellScriptId, [] { return std::make_shared<T>(); });
    } else {
      GLog::LogWarning("Spell:{0} is havent SpellScriptIDAttribute", engine::TypeName<T>());
    }
  }
  // A new spell of the script, initialised for the owner; null for an unknown id.
  std::shared_ptr<Tutorial::Spells::Spell> CreateSpell(GVirtualObject* owner, int32_t spellId,
                                                       const std::string& scriptId);
  // Loads the signal table into its cache.
  void PreLoad();
  void Destroy();
  size_t Count() const { return m_mapSpells.size(); }
  void OnDestroyInstance() override;

 private:
  std::map<std::string, Maker> m_mapSpells;
};

// The script registrations of the two families, called by SpellFactory::Init.
void RegisterWarriorSpells(SpellFactory& factory);
void RegisterMobSpells(SpellFactory& factory);
