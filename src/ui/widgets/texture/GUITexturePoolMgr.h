#pragma once
// The pool of interface textures by path, counting the users of each.
//
// Contract:
// - GetTexture(path) loads a path once (through the game's asset loader) and
//   hands the same texture to every caller, adding one use; FreeUI takes one
//   use back. A texture whose uses fell to 0 stays loaded (its expiry lies far
//   beyond any run) until the pool is destroyed, last of all singletons.
// - A miss (no such file, a texture the pool does not hold) is a warning and a
//   null texture; counts never change on a miss.
// - The pool registers itself as the place where texture widgets flagged as
//   content give their texture back when they are destroyed.
// Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Asset.h"
#include "engine/widgets/ContentTexturePool.h"

class GUITexturePoolMgr : public GSingletoneByComponent<GUITexturePoolMgr>, public engine::ContentTexturePool {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Last, "", true)
 public:
  class PoolInfo {
   public:
    // How long a texture nobody uses stays loaded, in seconds.
    static constexpr float POOLINFO_GC_SEC = 1000000000.0f;

    std::shared_ptr<engine::Texture> obj;
    float fTick = 0;  // game time of the load and of the last release to 0 uses
    std::string path;
    int count = 0;

    // One more use; null (with a warning) after the texture was unloaded.
    std::shared_ptr<engine::Texture> GetTexture();
    // One use fewer when `texture` is this entry's; true when it released.
    bool FreeTexture(const std::shared_ptr<engine::Texture>& texture);
    bool FreeTexture();
    bool CheckExpired() const;
    void ResUnload();
  };

  std::shared_ptr<engine::Texture> GetTexture(const std::string& path);
  // Loads `path` into the pool without taking a use.
  void FreeLoad(const std::string& path);
  bool LoadUI(const std::string& path);
  bool AddUI(const std::string& path, std::unique_ptr<PoolInfo> info);
  void FreeUI(const std::shared_ptr<engine::Texture>& texture);
  void FreeUI(const std::string& fullpath);
  // One more use of a texture the pool holds; null with a warning otherwise.
  std::shared_ptr<engine::Texture> CopyFromAnother(const std::shared_ptr<engine::Texture>& texture);

  // For inspection: the entry of a path, or null.
  const PoolInfo* Find(const std::string& path) const;

  void ReleaseContent(const std::shared_ptr<engine::Texture>& texture) override { FreeUI(texture); }
  void OnCreateInstance() override;
  void OnDestroyInstance() override;
  void OnDestroy() override;
  void Update() override;

  std::vector<std::string> m_RemoveKeys;
  std::unordered_map<std::string, std::unique_ptr<PoolInfo>> m_UIpool;

 private:
  PoolInfo* EntryOf(const engine::Texture* texture) const;
  // The path of each loaded texture, for releases by texture.
  std::unordered_map<const engine::Texture*, std::string> m_PathOf;
};
