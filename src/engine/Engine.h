#pragma once
// The engine: owner of every game object, the scenes, the routines, the clock and
// the preferences, and the frame loop `Step(dt)`.
//
// One engine exists at a time (`Engine::Current()`); tests make one per test, the
// application one per run. Destroying the engine sends OnApplicationQuit to every
// behaviour, destroys every object and writes the preferences.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Engine {
 public:
  explicit Engine(ApplicationSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine, or null; never creates one.
  static Engine* Current();

  // Runs one frame of `realDt` seconds of real time.
  void Step(float realDt);
  // Runs `frames` frames of `realDt` each.
  void StepFrames(int frames, float realDt);
  // Steps frames of `realDt` until `seconds` of real time have passed.
  void StepSeconds(float seconds, float realDt = 1.0f / 30.0f);

  // Hands a function to the main thread; it runs at the start of the next frame.
  // Safe to call from any thread.
  void Post(std::function<void()> action);
  // The queue behind Post, for threads that may outlive the engine: it is closed
  // (posts are dropped) when the engine goes away.
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return m_mainQueue; }
  // Registers a function called at the end of every frame (after the deferred
  // destruction); returns an id for RemoveEndOfFrameHook.
  int AddEndOfFrameHook(std::function<void()> hook);
  void RemoveEndOfFrameHook(int id);

  // Sends OnApplicationPause to every behaviour.
  void SetPaused(bool paused);

  Clock& clock() { return m_clock; }
  SceneManager& scenes() { return *m_scenes; }
  RoutineScheduler& routines() { return *m_routines; }
  PreferenceStore& prefs() { return *m_prefs; }
  ApplicationSettings& settings() { return m_settings; }
  bool quitRequested() const { return m_quitRequested; }
  void RequestQuit() { m_quitRequested = true; }
  bool runInBackground = false;
  int targetFrameRate = -1;
  int sleepTimeout = SleepTimeout::SystemSetting;
  bool activityIndicatorRunning = false;  // the device's native busy indicator

  size_t GameObjectCount() const;

  // The state of an engine service kept outside this class (input, layers,
  // immediate-mode drawing, ...): made on first use and gone with the engine, so
  // every engine starts from the service's defaults.
  template <class T>
  T& ServiceState() {
    auto& slot = m_serviceStates[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The running engine's state of a service; without an engine, one shared
  // default-made state (so that services can be read outside a run).
  template <class T>
  static T& CurrentServiceState() {
    if (Engine* e = Current()) return e->ServiceState<T>();
    static T none;
    return none;
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Object;
  friend class ConstructionScope;
  friend class SceneManager;

  GameObject* NewGameObject(std::string name, Transform* parent);
  void RegisterComponent(Component* c);
  void UnregisterBehaviour(Behaviour* b);
  void QueueDestroy(Object* obj);
  void DestroyNow(Object* obj);
  void DestroyGameObjectTree(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ProcessDestroyQueue();
  void RunStartPhase();
  void RunUpdatePhase();
  void RunLateUpdatePhase();
  void RunPerFramePhase(const char* phase, void (Behaviour::*callback)());
  void DrainPosted();
  void CompactBehaviours();
  void QueueStart(Behaviour* b);

  // Declared first so that it goes last: services may be told about objects that
  // the destructor destroys.
  std::unordered_map<std::type_index, std::shared_ptr<void>> m_serviceStates;
  ApplicationSettings m_settings;
  Clock m_clock;
  std::unique_ptr<PreferenceStore> m_prefs;
  std::unique_ptr<SceneManager> m_scenes;
  std::unique_ptr<RoutineScheduler> m_routines;

  std::vector<std::unique_ptr<GameObject>> m_objects;
  std::vector<Behaviour*> m_behaviours;  // null slots are compacted at the end of the frame
  // Weak: a behaviour may be destroyed at once before its Start phase comes.
  std::vector<Ref<Behaviour>> m_startQueue;
  // Weak: an object destroyed at once while queued (a parent's tree, the engine's
  // teardown) must not be reached again through the queue.
  std::vector<Ref<Object>> m_destroyQueue;
  bool m_hasNullBehaviours = false;

  int m_constructionDepth = 0;
  std::vector<Ref<GameObject>> m_constructed;  // weak for the same reason

  std::shared_ptr<MainThreadQueue> m_mainQueue = std::make_shared<MainThreadQueue>();

  std::vector<std::pair<int, std::function<void()>>> m_endOfFrameHooks;
  int m_nextHookId = 1;
  bool m_quitRequested = false;
  bool m_shuttingDown = false;
};

}  // namespace engine
