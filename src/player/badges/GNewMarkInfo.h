#pragma once
// GNewMarkInfo: the base of the badge-info classes, one per badge kind in the
// badge registry (GNewMarkMgr). It keeps nothing; the kinds keep what they
// need and answer whether their badge is lit.
//
// Data handed in travels as std::any (an item, a table id, a shop record, a
// mission record, or nothing); a kind ignores data of a type it does not take.
// Kinds that persist their state save and load a JSON file per character,
// named "<player id>_<file name>" (GLocalFile).

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/GLocalFile.h"

class GNewMarkInfo {
 public:
  virtual ~GNewMarkInfo() = default;

  // Called once by the registry right after construction.
  virtual void Create() {}
  // Forget every new piece of data of the kind.
  virtual void Clear() {}
  virtual void OnAddNewData(const std::any& customData) { (void)customData; }
  virtual void OnRemoveNewData(const std::any& customData) { (void)customData; }
  // Whether the kind's badge is lit.
  virtual bool IsNew() { return false; }

 protected:
  // The per-character file name of `filename`: the selected character's player id in decimal, "_", the name.
  static std::string PlayerFileName(std::string_view filename);

  template <class T>
  static bool Save(std::string_view filename, const T& data) {
    return GLocalFile::Save(PlayerFileName(filename), data);
  }
  template <class T>
  static std::optional<T> Load(std::string_view filename) {
    return GLocalFile::Load<T>(PlayerFileName(filename));
  }
};
