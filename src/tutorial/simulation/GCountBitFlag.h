#pragma once
// Bit flags in which every registered flag is counted: a flag stays set while
// at least one holder has added it. Keys are registered once (AddKey); bits of
// values never registered are ignored by Add and Remove.

#include <cstdint>
#include <map>

class GCountBitFlag {
 public:
  struct Info {
    int32_t count = 0;
  };

  GCountBitFlag() = default;

  // Registers a flag value with count 0; nothing when it is registered already.
  void AddKey(int32_t key);
  // Counts every registered key that `flags` touches; true when a key's bits
  // were newly set.
  bool Add(int32_t flags);
  // Counts down every registered key that `flags` touches; true when a key's
  // bits were cleared (a key already at 0 is warned about and cleared too).
  bool Remove(int32_t flags);
  int32_t GetValue() const { return m_Flags; }
  // Forgets all keys and counts; the flag value stays.
  void Clear() { m_Count.clear(); }

 private:
  int32_t m_Flags = 0;
  std::map<int32_t, Info> m_Count;
};
