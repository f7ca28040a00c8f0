/*
 * Shows aura ids as icons in rows of slots, one row per aura type, and plays an effect on newly
 * gained buffs and debuffs. UpdateData rebuilds the display on each call: Close drops the old
 * effects, PreUpdate keeps the last buffs and debuffs for comparison, AllUIClear hides the slots,
 * and then the rows are filled. PreUpdate has to run before the lists are filled, or the previous
 * state would be lost.
 */
#include "ui/hud/battle/GUIHUD_BattleAura.h"

#include <algorithm>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "ui/framework/GUIFxMgr.h"

// A null list hides the slots and empties the lists, so at the next call every buff and debuff
// counts as new.
void GUIHUD_BattleAura::UpdateData(const std::vector<int32_t>* auras) {
  Close();
  PreUpdate();
  AllUIClear();
  if (!auras) return;
  for (int32_t id : *auras) {
    const DBC_Spell_Aura* row = DBC_Spell_Aura::GetById(id);
    if (!row) continue;
    switch (static_cast<Type_Aura>(row->AuraType)) {
      case Type_Aura::Buff: m_Buffs.push_back(id); break;
      case Type_Aura::Debuff: m_DeBuffs.push_back(id); break;
      case Type_Aura::BlessingBuff: m_BlessBuffs.push_back(id); break;
      case Type_Aura::CC: m_CCAura = id; break;  // a later one replaces an earlier one
      default: break;
    }
  }
  ShowRow(Type_Aura::Buff, m_Buffs, &m_BeforeBuffs);
  ShowRow(Type_Aura::Debuff, m_DeBuffs, &m_BeforeDeBuffs);
  // No earlier list is passed, so blessing buffs get no effect.
  ShowRow(Type_Aura::BlessingBuff, m_BlessBuffs, nullptr);
  if (!m_CCAura) return;
  auto cc = m_UIDatas.find(Type_Aura::CC);
  if (cc == m_UIDatas.end()) return;
  const DBC_Spell_Aura* row = DBC_Spell_Aura::GetById(*m_CCAura);
  // The one CC aura that was kept goes into each slot of its row.
  for (const auto& ref : cc->second) {
    engine::Sprite* slot = ref.Get();
    if (!slot) continue;
    if (!row) {
      GLog::LogWarning("m_CCAura.GetTable() is Null");
      continue;
    }
    slot->gameObject()->SetActive(true);
    slot->SetSpriteName(row->IconName);
  }
}

void GUIHUD_BattleAura::ShowRow(Type_Aura rowType, const std::vector<int32_t>& auras,
                                const std::vector<int32_t>* before) {
  auto it = m_UIDatas.find(rowType);
  if (it == m_UIDatas.end()) return;
  const std::vector<engine::Ref<engine::Sprite>>& slots = it->second;
  // When the row is too short, the last auras win: with 5 auras and 3 slots, first is 2 and the
  // slots show entries 2 to 4.
  const size_t first = auras.size() > slots.size() ? auras.size() - slots.size() : 0;
  for (size_t i = 0; first + i < auras.size(); ++i) {
    engine::Sprite* slot = slots[i].Get();
    if (!slot) continue;
    const int32_t id = auras[first + i];
    const DBC_Spell_Aura* row = DBC_Spell_Aura::GetById(id);
    slot->gameObject()->SetActive(true);
    if (row) slot->SetSpriteName(row->IconName);
    // The comparison uses the full earlier list, so an aura that was held without a slot gets no
    // effect when it moves into one.
    if (before && std::find(before->begin(), before->end(), id) == before->end()) ShowFx(slot->gameObject());
  }
}

void GUIHUD_BattleAura::Close() {
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_Fxs) GUIFxMgr::Get()->Remove(fx);
  // The handles are dropped even when the manager can't be reached to remove the effects.
  m_Fxs.clear();
}

void GUIHUD_BattleAura::ShowFx(engine::GameObject* obj) {
  if (!obj || !GUIFxMgr::IsSafe()) return;
  if (auto fx = GUIFxMgr::Get()->AddFx(obj->transform()->position(), kCreateFx, GUIFxMgr::eZLayer::eBottom, false))
    m_Fxs.push_back(std::move(fx));
}

void GUIHUD_BattleAura::PreUpdate() {
  m_BeforeBuffs = m_Buffs;
  m_BeforeDeBuffs = m_DeBuffs;
  m_Buffs.clear();
  m_DeBuffs.clear();
  m_BlessBuffs.clear();
  m_CCAura.reset();
}

void GUIHUD_BattleAura::AllUIClear() {
  for (Type_Aura row : {Type_Aura::Buff, Type_Aura::Debuff, Type_Aura::CC, Type_Aura::BlessingBuff}) {
    auto it = m_UIDatas.find(row);
    if (it == m_UIDatas.end()) continue;
    for (const auto& ref : it->second)
      if (engine::Sprite* slot = ref.Get()) slot->gameObject()->SetActive(false);
  }
}
