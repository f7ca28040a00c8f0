/*
 * Keeps the loaded scenes, the root objects of each, and the loads that replace or add scenes.
 * LoadScene makes an empty scene, lets a registered builder or else the providers fill it, then
 * unloads the old scenes or restores the previous active one, according to the mode. Builders,
 * Awake calls and listeners can load scenes themselves, so scene pointers are checked with Holds
 * after such calls before they are used. Each root remembers its slot in its scene's list, which
 * makes removal quick; removed roots leave null holes that are squeezed out later.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

const std::vector<GameObject*>& Scene::GetRootGameObjects() const {
  // Callers get the live list, so the holes are removed first; adding or removing roots changes
  // what they hold.
  CompactRoots();
  return m_roots;
}

void Scene::AddRoot(GameObject* go) {
  // Adding a root twice does nothing. The slot alone proves nothing, as it may date from another
  // scene, so the entry must also point back to the object.
  if (go->m_rootSlot < m_roots.size() && m_roots[go->m_rootSlot] == go) return;
  go->m_rootSlot = m_roots.size();
  m_roots.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
  size_t slot = go->m_rootSlot;
  if (slot >= m_roots.size() || m_roots[slot] != go) {
    // Not where it says (listed here while it was a root of another scene).
    auto it = std::find(m_roots.begin(), m_roots.end(), go);
    if (it == m_roots.end()) return;
    slot = static_cast<size_t>(it - m_roots.begin());
  }
  go->m_rootSlot = SIZE_MAX;
  if (slot + 1 == m_roots.size()) {
    // The newest root (an object made under a parent passes through here).
    m_roots.pop_back();
    // Trailing holes go as well, so the last entry is never null.
    while (!m_roots.empty() && !m_roots.back()) {
      m_roots.pop_back();
      --m_holes;
    }
    return;
  }
  m_roots[slot] = nullptr;
  // Compacting only when holes are many and fill half the list keeps removal cheap on average: 32
  // holes trigger it in a list of 64, but a list of 100 waits for 50.
  if (++m_holes >= 32 && m_holes * 2 >= m_roots.size()) CompactRoots();
}

void Scene::CompactRoots() const {
  if (m_holes == 0) return;
  size_t kept = 0;
  for (GameObject* go : m_roots)
    if (go) {
      go->m_rootSlot = kept;
      // Filling in place works because kept never passes the entry being read; the order of the
      // roots is preserved.
      m_roots[kept++] = go;
    }
  m_roots.resize(kept);
  m_holes = 0;
}

std::vector<GameObject*> Scene::TakeRoots() {
  CompactRoots();
  std::vector<GameObject*> roots;
  roots.swap(m_roots);
  for (GameObject* go : roots) go->m_rootSlot = SIZE_MAX;
  return roots;
}

SceneManager::SceneManager() {
  // Held outside m_scenes, so single loads, lookups by name and sceneCount do not touch it;
  // LoadedScenes appends it explicitly.
  m_keep = std::make_unique<Scene>();
  m_keep->m_name = "DontDestroyOnLoad";
  m_keep->m_handle = -1;
  m_keep->m_loaded = true;
  m_active = NewScene("Untitled");
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::NewScene(const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->m_name = name;
  s->m_handle = m_nextHandle++;
  s->m_loaded = true;
  Scene* raw = s.get();
  m_scenes.push_back(std::move(s));
  return raw;
}

void SceneManager::RegisterBuilder(const std::string& name, Builder builder) {
  for (auto& [n, b] : m_builders)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  m_builders.emplace_back(name, std::move(builder));
}

void SceneManager::AddProvider(Provider provider) { m_providers.push_back(std::move(provider)); }

// Asks the registered builders only; a name that only a provider can serve gives false here,
// though LoadScene may still load it.
bool SceneManager::HasScene(const std::string& name) const {
  for (auto& [n, b] : m_builders)
    if (n == name) return true;
  return false;
}

// Frees the scene, so the caller's pointer dangles afterwards. Its objects are detached first and
// only queued for destruction. The first remaining scene becomes active if this one was; with none
// left, m_active stays null for the caller to handle.
void SceneManager::Unload(Scene* scene) {
  Engine* e = Engine::Current();
  std::vector<GameObject*> roots = scene->TakeRoots();
  scene->m_loaded = false;
  for (GameObject* go : roots) {
    go->SetSceneRecursive(nullptr);
    if (e) e->QueueDestroy(go);
  }
  if (m_active == scene) m_active = nullptr;
  auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it != m_scenes.end()) m_scenes.erase(it);
  if (!m_active && !m_scenes.empty()) m_active = m_scenes.front().get();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  const Builder* builder = nullptr;
  for (auto& [n, b] : m_builders)
    if (n == name) builder = &b;
  if (!builder && m_providers.empty()) {
    Console::Warning("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return false;
  }
  std::vector<Scene*> old;
  // Listed before the new scene is made, so a single load does not unload its own result.
  for (auto& s : m_scenes) old.push_back(s.get());
  Scene* previous = m_active;
  Scene* scene = NewScene(name);
  m_active = scene;  // objects made while building belong to the new scene
  bool built = false;
  {
    // Awake/OnEnable of the new objects run when the scope ends: after the old
    // scenes are gone, with every field the builder set.
    ConstructionScope scope;
    if (builder) {
      // A copy, because the builder may register builders while it runs, which can replace or move
      // the stored one.
      Builder copy = *builder;
      copy(*scene);
      built = true;
    } else {
      for (auto& p : m_providers)
        if (p(name, *scene)) {
          built = true;
          break;
        }
    }
    // A builder may have loaded a scene at once itself, unloading the scenes
    // this load knew of: only those still loaded are touched.
    if (!built) {
      if (Holds(scene)) Unload(scene);
      // Unloading the failed scene made the first scene active, so the earlier choice is put back.
      if (Holds(previous)) m_active = previous;
    } else if (!Holds(scene)) {
      // replaced by the builder's own load, which stands
    } else if (mode == LoadSceneMode::Single) {
      for (Scene* s : old)
        if (Holds(s)) Unload(s);
      m_active = scene;
    } else if (Holds(previous)) {
      m_active = previous;
    }
  }
  if (!built) {
    Console::Warning("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    ++m_singleLoadCount;
    if (Engine* e = Engine::Current()) e->clock().levelLoadTime = e->clock().time;
  }
  // Its objects' Awake may have loaded another scene at once in its place.
  if (!Holds(scene)) return true;
  // A copy, so that a listener can add another without disturbing the loop.
  auto listeners = m_loadedListeners;
  for (auto& l : listeners) l(*scene, mode);
  return true;
}

bool SceneManager::Holds(const Scene* scene) const {
  // Compares addresses without following the pointer, so it can be asked about a scene that has
  // already been freed.
  return std::any_of(m_scenes.begin(), m_scenes.end(), [scene](const auto& p) { return p.get() == scene; });
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  // The frame is noted so that the load starts in a later one: asked for in frame 10, it runs in
  // frame 11 at the earliest.
  m_pending.push_back({name, mode, op, Time::frameCount()});
  return op;
}

void SceneManager::RunPendingLoads() {
  if (m_pending.empty()) return;
  std::vector<PendingLoad> ready;
  int64_t frame = Time::frameCount();
  for (auto it = m_pending.begin(); it != m_pending.end();) {
    if (it->askedFrame < frame) {
      // Due loads are moved out before any runs, since LoadScene can run code that queues more and
      // so changes m_pending.
      ready.push_back(std::move(*it));
      it = m_pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : ready) {
    // The result is stored before m_done, so whoever sees the operation done also sees its
    // outcome.
    p.op->m_succeeded = LoadScene(p.name, p.mode);
    p.op->m_done = true;
  }
}

bool SceneManager::UnloadScene(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) return false;
  Unload(s);
  // Reached when the last scene was unloaded; an empty one takes its place so that there is an
  // active scene.
  if (!m_active) m_active = NewScene("Untitled");
  return true;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->m_loaded || scene == m_keep.get()) return false;
  m_active = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : m_scenes)
    if (s->m_name == name) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  out.reserve(m_scenes.size() + 1);
  for (auto& s : m_scenes) out.push_back(s.get());
  out.push_back(m_keep.get());
  return out;
}

int SceneManager::sceneCount() const { return static_cast<int>(m_scenes.size()); }

void SceneManager::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The whole tree moves: passing a child keeps its root and all the objects under it.
  GameObject* root = go->transform()->root()->gameObject();
  if (root->scene() == m_keep.get()) return;
  if (root->scene()) root->scene()->RemoveRoot(root);
  root->SetSceneRecursive(m_keep.get());
  m_keep->AddRoot(root);
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  m_loadedListeners.push_back(std::move(listener));
}

// Only detaches the objects and drops the scenes, queuing no destruction. The keep scene itself
// remains, emptied, and no scene is active afterwards.
void SceneManager::Clear() {
  for (auto& s : m_scenes)
    for (GameObject* go : s->TakeRoots()) go->SetSceneRecursive(nullptr);
  for (GameObject* go : m_keep->TakeRoots()) go->SetSceneRecursive(nullptr);
  m_scenes.clear();
  m_active = nullptr;
}

}  // namespace engine
