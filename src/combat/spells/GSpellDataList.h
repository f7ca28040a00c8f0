#pragma once
// The live spell records of one unit, in creation order: the current spell, a
// pending cast and older spells whose missiles still fly. A record is held
// here from CreateSpellData until DestroySpellData or OnFreeItem, and by the
// pool otherwise. The list is never trimmed: past SpellDataLimit records it
// only warns. Lookups by spell id walk from the newest record. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

class GSpellCtrl;
class GSpellData;

class GSpellDataList {
 public:
  static constexpr int32_t SpellDataLimit = 5;

  void Init(GSpellCtrl* spellCtrl) { m_SpellCtrl = spellCtrl; }
  // A record of the spell from the pool, created and listed; none (the record
  // back in the pool) when it cannot be created.
  GSpellData* CreateSpellData(int32_t spellId);
  void DestroySpellData(GSpellData* spellData);
  // The newest live record of the spell, or none.
  GSpellData* GetSpellData(int32_t spellId) const;
  // Destroys every record and gives it back, without telling anybody.
  void OnFreeItem();
  void Clear();

  GSpellCtrl* GetSpellCtrl() const { return m_SpellCtrl; }
  const std::vector<std::shared_ptr<GSpellData>>& GetSpellInfos() const { return m_SpellInfos; }

 private:
  std::vector<std::shared_ptr<GSpellData>> m_SpellInfos;
  GSpellCtrl* m_SpellCtrl = nullptr;
};
