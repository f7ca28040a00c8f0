#pragma once
// Scenes and scene loading.
//
// A scene is a named list of root game objects. Scenes are made by registered
// builders (code) or by providers (for example one that reads scene templates);
// a single load unloads every loaded scene except the one that holds the objects
// kept across loads ("DontDestroyOnLoad"); an additive load adds a scene.
// Unloading a scene destroys its objects at the end of the frame; they are no
// longer found in the loaded scenes from the moment of the unload.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  const std::string& name() const { return m_name; }
  int handle() const { return m_handle; }
  bool isLoaded() const { return m_loaded; }
  // In the order they became roots. A root that leaves while the list is
  // walked reads as null until the next call.
  const std::vector<GameObject*>& GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(m_roots.size() - m_holes); }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  friend class ObjectTemplate;
  // Both in constant time (amortized): each root knows its place in the list,
  // and a root that leaves leaves a hole that a later compaction closes.
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  // The roots in order; the scene lists none afterwards.
  std::vector<GameObject*> TakeRoots();
  void CompactRoots() const;

  std::string m_name;
  int m_handle = 0;
  bool m_loaded = false;
  mutable std::vector<GameObject*> m_roots;  // null where a root left
  mutable size_t m_holes = 0;
};

// An asynchronous scene load: done in the frame after it was asked for.
class SceneLoadOperation : public Waitable {
 public:
  bool IsDone() const override { return m_done; }
  bool Succeeded() const { return m_succeeded; }
  float progress() const { return m_done ? 1.0f : 0.0f; }

 private:
  friend class SceneManager;
  bool m_done = false;
  bool m_succeeded = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // A provider builds the named scene and returns true, or returns false when it
  // does not know the name.
  using Provider = std::function<bool(const std::string& name, Scene&)>;

  SceneManager();
  ~SceneManager();

  void RegisterBuilder(const std::string& name, Builder builder);
  void AddProvider(Provider provider);
  bool HasScene(const std::string& name) const;

  // Loads at once; false (with a warning) when no builder or provider knows it.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads in the next frame.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(const std::string& name);

  Scene* GetActiveScene() const { return m_active; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  // The loaded scenes, the kept-objects scene last.
  std::vector<Scene*> LoadedScenes() const;
  int sceneCount() const;  // loaded scenes without the kept-objects scene
  Scene* DontDestroyOnLoadScene() const { return m_keep.get(); }

  // Single loads so far: services that belong to the loaded scene (its
  // lightmaps, say) start again when this changes.
  int64_t singleLoadCount() const { return m_singleLoadCount; }

  // Marks a root object (or the root of the given object) to survive scene loads.
  void DontDestroyOnLoad(GameObject* go);

  // Called after each load with the scene and the mode.
  void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);

  // Runs the loads asked for asynchronously (engine frame phase).
  void RunPendingLoads();
  // Destroys every scene and its objects (engine shut-down).
  void Clear();

 private:
  Scene* NewScene(const std::string& name);
  void Unload(Scene* scene);
  // True while the scene is loaded (the kept-objects scene aside).
  bool Holds(const Scene* scene) const;

  std::vector<std::unique_ptr<Scene>> m_scenes;  // loaded, in load order
  std::unique_ptr<Scene> m_keep;
  Scene* m_active = nullptr;
  int m_nextHandle = 1;
  int64_t m_singleLoadCount = 0;
  std::vector<std::pair<std::string, Builder>> m_builders;
  std::vector<Provider> m_providers;
  std::vector<std::function<void(Scene&, LoadSceneMode)>> m_loadedListeners;
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoadOperation> op;
    int64_t askedFrame;
  };
  std::vector<PendingLoad> m_pending;
};

}  // namespace engine
