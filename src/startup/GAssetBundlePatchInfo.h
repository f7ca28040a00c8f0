#pragma once
// The patch list "PatchInfo": every bundle of the patch server by group, with
// its size and content hash, and the exceptions to the bundle-naming rule.
//
// JSON form (keys in this order; a missing group reads as empty):
//   {"m_TotalPatchSize": 123, "m_Revision": "r1",
//    "m_MDB": {"mdb.pack": {"m_Size": 10, "m_Hash": "<32 hex>"}},
//    "m_Resource": {...}, "m_Stage": {...}, "m_Lobby": {...},
//    "m_DifferentPack": {"UI/Common/Btn.prefab": "ui-shared"}}
// Groups keep the order of the file. Bundle names must be plain file names
// (letters, digits, ".", "_", "-"; not starting with "."), since they become part
// of download addresses; a list naming anything else is not a patch list.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Hash128.h"

class GAssetBundlePatchInfo {
 public:
  class GFileInfo {
   public:
    int64_t m_Size = 0;
    std::string m_Hash;
    engine::Hash128 GetHash() const { return engine::Hash128::Parse(m_Hash); }
  };

  using FileGroup = std::vector<std::pair<std::string, GFileInfo>>;

  int64_t m_TotalPatchSize = 0;
  std::string m_Revision;
  FileGroup m_MDB;
  FileGroup m_Resource;
  FileGroup m_Stage;
  FileGroup m_Lobby;
  std::vector<std::pair<std::string, std::string>> m_DifferentPack;

  // The entry of a bundle in a group, or null.
  static const GFileInfo* Find(const FileGroup& group, std::string_view bundleName);
  // The entry in m_Resource, then m_Stage, then m_Lobby.
  const GFileInfo* FindInContentGroups(std::string_view bundleName) const;
  // The entry of any group (m_MDB included).
  const GFileInfo* FindAny(std::string_view bundleName) const;
  // m_DifferentPack's value for the key, or empty text.
  std::string GetDifferentPack(std::string_view key) const;

  // A bundle name that may be used in an address: a plain file name.
  static bool IsValidBundleName(std::string_view name);

  // Reads the JSON form; false with the reason when the text is not a patch list.
  static bool FromJson(std::string_view text, GAssetBundlePatchInfo& out, std::string* error);
  // Writes the JSON form, indented.
  std::string ToJson() const;
};

using GFileInfo = GAssetBundlePatchInfo::GFileInfo;
