/*
 * Keeps one entry per path in m_UIpool and a reverse index from texture address to path in
 * m_PathOf, so a use can be given back by path or by texture. GetTexture loads on a miss and adds
 * a use, the FreeUI calls take one off, and Update drops entries that were unused for long enough.
 * Both maps must change together: AddUI fills them, Update and OnDestroyInstance empty them.
 */
#include "ui/widgets/texture/GUITexturePoolMgr.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "startup/GPrefabTool.h"

// -- entries

std::shared_ptr<engine::Texture> GUITexturePoolMgr::PoolInfo::GetTexture() {
  if (!obj) {
    GLog::LogWarning("Warning obj is Null");
    return nullptr;
  }
  ++count;
  return obj;
}

bool GUITexturePoolMgr::PoolInfo::FreeTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture != obj) return false;
  return FreeTexture();
}

bool GUITexturePoolMgr::PoolInfo::FreeTexture() {
  // Only the step from 1 to 0 uses restarts the expiry clock; going from 2 to 1 leaves fTick
  // alone.
  if (count-- == 1) fTick = engine::Time::time();
  return true;
}

bool GUITexturePoolMgr::PoolInfo::CheckExpired() const {
  return engine::Time::time() - fTick > POOLINFO_GC_SEC && count == 0;
}

void GUITexturePoolMgr::PoolInfo::ResUnload() { obj.reset(); }

// -- the pool

void GUITexturePoolMgr::OnCreateInstance() { engine::ContentTexturePool::Register(this); }

void GUITexturePoolMgr::OnDestroy() {
  // Unregisters only itself, so a pool registered later stays in place.
  if (engine::ContentTexturePool::Current() == this) engine::ContentTexturePool::Register(nullptr);
}

void GUITexturePoolMgr::OnDestroyInstance() {
  for (auto& [path, info] : m_UIpool) info->ResUnload();
  m_UIpool.clear();
  m_PathOf.clear();
  if (engine::ContentTexturePool::Current() == this) engine::ContentTexturePool::Register(nullptr);
  GSingletoneByComponent<GUITexturePoolMgr>::OnDestroyInstance();
}

GUITexturePoolMgr::PoolInfo* GUITexturePoolMgr::EntryOf(const engine::Texture* texture) const {
  auto at = m_PathOf.find(texture);
  if (at == m_PathOf.end()) return nullptr;
  auto it = m_UIpool.find(at->second);
  // The entry must still hold this very texture; a path left in the index for another object
  // counts as a miss.
  return it != m_UIpool.end() && it->second->obj.get() == texture ? it->second.get() : nullptr;
}

const GUITexturePoolMgr::PoolInfo* GUITexturePoolMgr::Find(const std::string& path) const {
  auto it = m_UIpool.find(path);
  return it != m_UIpool.end() ? it->second.get() : nullptr;
}

// The new entry starts with 0 uses and the load time as its tick, so a preloaded texture ages from
// its load until someone takes it.
bool GUITexturePoolMgr::LoadUI(const std::string& path) {
  std::shared_ptr<engine::Texture> texture = GPrefabTool::Get()->GetTexture(path);
  if (!texture) {
    GLog::LogWarning("GetTexture Failed");
    return false;
  }
  auto info = std::make_unique<PoolInfo>();
  info->obj = texture;
  info->fTick = engine::Time::time();
  info->path = path;
  return AddUI(path, std::move(info));
}

bool GUITexturePoolMgr::AddUI(const std::string& path, std::unique_ptr<PoolInfo> info) {
  // A second entry for a path is refused and destroyed with `info`, which keeps the first one's
  // count and texture.
  if (!info || m_UIpool.contains(path)) {
    GLog::LogWarning("Add Faield");
    return false;
  }
  if (info->obj) m_PathOf[info->obj.get()] = path;
  m_UIpool.emplace(path, std::move(info));
  return true;
}

void GUITexturePoolMgr::FreeLoad(const std::string& path) {
  if (!m_UIpool.contains(path)) LoadUI(path);
  if (!m_UIpool.contains(path)) GLog::LogWarning("Load Faield : {0}", path);
}

std::shared_ptr<engine::Texture> GUITexturePoolMgr::GetTexture(const std::string& path) {
  if (!m_UIpool.contains(path)) LoadUI(path);
  auto it = m_UIpool.find(path);
  if (it == m_UIpool.end()) {
    GLog::LogWarning("Load Faield : {0}", path);
    return nullptr;
  }
  return it->second->GetTexture();
}

void GUITexturePoolMgr::FreeUI(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return;
  if (PoolInfo* info = EntryOf(texture.get())) info->FreeTexture(texture);
}

void GUITexturePoolMgr::FreeUI(const std::string& fullpath) {
  if (fullpath.empty()) return;
  if (auto it = m_UIpool.find(fullpath); it != m_UIpool.end()) it->second->FreeTexture();
}

// Finds the entry by texture address, so the caller needs no path; the use added here has to be
// given back like one from GetTexture.
std::shared_ptr<engine::Texture> GUITexturePoolMgr::CopyFromAnother(const std::shared_ptr<engine::Texture>& texture) {
  PoolInfo* info = texture ? EntryOf(texture.get()) : nullptr;
  if (!info) {
    GLog::LogWarning("No Data in Pool... Original Tex is Wrong");
    return nullptr;
  }
  ++info->count;
  return info->obj;
}

void GUITexturePoolMgr::Update() {
  for (auto& [path, info] : m_UIpool) {
    if (!info->CheckExpired()) continue;
    // The index entry goes while obj still gives the address; after ResUnload the key would be
    // lost.
    if (info->obj) m_PathOf.erase(info->obj.get());
    info->ResUnload();
    // Erasing from the map inside the loop would invalidate its iterator, so the keys are
    // collected and removed afterwards.
    m_RemoveKeys.push_back(path);
  }
  for (const std::string& key : m_RemoveKeys) m_UIpool.erase(key);
  m_RemoveKeys.clear();
}
