#pragma once
// A unit's auras, as the game server last reported them, by aura id in the
// order they were added; the presentation of each is its GAuraBase.
//
// Contract: Add refreshes an aura already held (no second start) and tells
// the owner (OnAuraAdd or OnAuraReplace, then OnAuraUpdate) and refreshes
// the aura shader, whose winner is the last held aura with a shader. Remove
// ends the aura with its end presentation. Replace (the unit's whole set)
// and Clear destroy the held auras silently first; Replace then tells the
// owner and refreshes the shader, Clear does neither. Auras never block
// movement themselves. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "combat/auras/GAuraBase.h"

class GUnit;

class GAuraCtrl {
 public:
  using AuraList = std::vector<std::pair<int32_t, std::unique_ptr<GAuraBase>>>;

  GAuraCtrl();
  ~GAuraCtrl();
  GAuraCtrl(const GAuraCtrl&) = delete;
  GAuraCtrl& operator=(const GAuraCtrl&) = delete;

  bool Create(GUnit* ownerObj);
  void Destroy();
  void Clear();
  void Add(const NDAura& data);
  bool AddItem(const NDAura& data);
  void Remove(const NDAura& data);
  void Replace(const NDAuraAll& data);
  void RecvFire(const NDSpellFire& dataFire);
  void LinkStart(int32_t auraId, const std::vector<uint64_t>& links);
  void LinkStop(int32_t auraId);
  void OnChangeVisible(bool isVisible);
  void UpdateAuraShader();

  const AuraList& GetAuraList() const { return m_AuraList; }
  // The held aura ids in list order (the head-up display's buff icons).
  std::vector<int32_t> GetAuraIds() const;
  GAuraBase* Find(int32_t auraId) const;
  GUnit* GetOwnerObj() const { return m_OwnerObj; }
  bool CanMove() const { return true; }

 private:
  AuraList::iterator FindItem(int32_t auraId);
  // The aura's row, or a warning and null; a held aura, or null.
  GAuraBase* FindLinked(int32_t auraId);

  AuraList m_AuraList;
  GUnit* m_OwnerObj = nullptr;
};
