#pragma once
// Named integer limits per interface window (the minimum level at which a
// window opens, say), checked against a value one at a time or as a set.
//
// Contract:
// - Filled once at creation from the window table: one entry per row, keyed by
//   the row's name in the language of that moment, with the condition "Level"
//   (the value must stay under the row's MinLevel). A name met twice keeps the
//   first row.
// - Entries can be added by key (their id is DEFAULT_ID) and conditions by key
//   or by table id; duplicates are refused with a warning.
// - A check answers false for a key or id no entry holds and for a condition
//   the entry lacks (the latter with a warning).
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GSingletoneByClass.h"

class GUIConditionMgr : public GSingletoneByClass<GUIConditionMgr> {
 public:
  enum class eCondType : int32_t { Under = 0, Over = 1, Equal = 2 };
  static constexpr int32_t DEFAULT_ID = 2147483647;

  class UIConditionData {
   public:
    class Condition {
     public:
      eCondType m_Type = eCondType::Under;
      int32_t m_Value = 0;
      bool Check(int32_t value) const;
    };

    UIConditionData(std::string key, int32_t id) : m_Key(std::move(key)), m_Id(id) {}
    bool AddCondition(const std::string& name, int32_t value, eCondType condtype);
    const Condition* GetCondition(const std::string& name) const;
    int32_t ID() const { return m_Id; }
    // Every named value meets its condition (true for none).
    bool CheckAll(const std::vector<std::pair<std::string, int32_t>>& conds) const;
    bool CheckOne(const std::string& name, int32_t value) const;

    std::string m_Key;
    int32_t m_Id;
    std::map<std::string, Condition> m_Conditions;
  };

  // Named values, checked in this order.
  using Conditions = std::vector<std::pair<std::string, int32_t>>;

  UIConditionData* CreateConditionData(const std::string& key);
  bool RegistConditionByStr(const std::string& key, const std::string& condition, int32_t value, eCondType type);
  bool CheckConditionByStr(const std::string& key, const std::string& condition, int32_t value) const;
  bool CheckAllConditionByStr(const std::string& key, const Conditions& conds) const;
  bool RegisterConditonByTableId(int32_t id, const std::string& condition, int32_t value, eCondType type);
  bool CheckConditionByTableId(int32_t id, const std::string& condition, int32_t value) const;
  bool CheckAllConditionByTableId(int32_t id, const Conditions& conds) const;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  std::map<std::string, std::unique_ptr<UIConditionData>> m_Data;

 private:
  friend class GSingletoneByClass<GUIConditionMgr>;
  GUIConditionMgr() = default;
  UIConditionData* Find(const std::string& key) const;
  UIConditionData* FindById(int32_t id) const;
  // Entries in the order they were registered (the table id look-up takes the first).
  std::vector<UIConditionData*> m_Order;
};
