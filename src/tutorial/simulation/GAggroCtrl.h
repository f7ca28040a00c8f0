#pragma once
// A simulated unit's grudge list: the units it holds aggro against, each once
// (by Add), with a value that only grows. Sorted ascending by value (ties: the
// nearer unit first) at every update of its owner; the owner's target search
// walks it from the start and drops units that died or left the world.

#include <cstdint>
#include <vector>

class GVirtualObject;

class GAggroCtrl {
 public:
  struct CAggroData {
    uint64_t ObjectID = 0;
    float AggroValue = 0;
  };

  explicit GAggroCtrl(GVirtualObject* owner) : m_Owner(owner) {}

  std::vector<CAggroData> AggroList() const { return m_listAggroData; }
  void Add(uint64_t id, float value);
  void Remove(uint64_t id);
  void Sort();
  void Update() { Sort(); }
  void Destroy() { m_listAggroData.clear(); }

 private:
  GVirtualObject* m_Owner;
  std::vector<CAggroData> m_listAggroData;
};
