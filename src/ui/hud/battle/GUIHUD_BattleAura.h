#pragma once
// The aura bar of a battle unit frame: rows of icon slots for the unit's
// buffs, debuffs, crowd control and blessings. Each update hides every slot,
// sorts the unit's whole aura set into the rows and shows the newest auras
// of each row in its slots; a buff or debuff whose aura table id was not
// shown in the previous update gets a short creation effect on its slot.
// The slots come from the template (m_UIDatas, keyed by Type_Aura's number);
// a row the template lacks is skipped. Effects live until the next update or
// Close.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/types/Type_Aura.h"

class GUIFx;
namespace engine {
class GameObject;
}

class GUIHUD_BattleAura : public engine::Behaviour {
 public:
  static constexpr const char* kCreateFx = "EF_UI_Battle_Buff_Create";

  // The icon slots of each row, in display order (from the template).
  std::map<Type_Aura, std::vector<engine::Ref<engine::Sprite>>> m_UIDatas;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleAura, (), (m_UIDatas), (), ())

  // The last update's auras by row (aura table ids, in the set's order).
  std::vector<int32_t> m_Buffs;
  std::vector<int32_t> m_DeBuffs;
  std::vector<int32_t> m_BlessBuffs;
  std::optional<int32_t> m_CCAura;
  // The buffs and debuffs shown before the current update.
  std::vector<int32_t> m_BeforeBuffs;
  std::vector<int32_t> m_BeforeDeBuffs;
  std::vector<std::shared_ptr<GUIFx>> m_Fxs;

  // Shows the set (aura table ids; null shows none).
  void UpdateData(const std::vector<int32_t>* auras);
  // Removes every creation effect still recorded.
  void Close();
  void ShowFx(engine::GameObject* obj);
  void PreUpdate();
  void AllUIClear();

 private:
  // Shows `auras` (the last ones when they outnumber the slots) in the row;
  // with `before`, an aura it does not list gets the creation effect.
  void ShowRow(Type_Aura row, const std::vector<int32_t>& auras, const std::vector<int32_t>* before);
};
