#pragma once
// The engine: owner of every game object, the scenes, the routines, the clock and
// the preferences, and the frame loop `Step(dt)`.
//
// One engine exists at a time (`Engine::Current()`); tests make one per test, the
// application one per run. Destroying the engine sends OnApplicationQuit to every
// behaviour, destroys every object and writes the preferences.
//
// A frame runs in the named phases of FramePhase, in that order (Engine::Step
// states why each comes where it does). A subsystem adds its per-frame work to
// a phase by name with AddPhaseWork (the physics step, the tween runner, a
// socket read on the main thread); behaviours run in Update and LateUpdate in
// their execution order (Behaviour::SetExecutionOrder, or a class's
// `kExecutionOrder`), then in the order they were added.
//
// Lists are guarded while they are walked. The behaviour list: behaviours added
// during a walk join it when the walk ends. The object tree: while a
// TreeWalkGuard is alive (the engine holds one while it runs callbacks over a
// tree: activation changes, the destruction of a tree, the end of a
// construction scope, messages to an object's components), re-parenting,
// sibling moves and immediate destruction wait until the outermost walk ends,
// and then happen in the order they were asked for. New objects and
// components may be made during a walk; objects whose destruction waits count
// as being destroyed at once (IsDestroying).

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

// The phases of one frame, in the order Step runs them.
#define ENGINE_FRAME_PHASES(X)                                                  \
  X(PostedActions) /* work of other threads, network messages, scene loads */ \
  X(Input)         /* touches and keys reach their receivers */               \
  X(Physics)       /* collisions and triggers of this frame's positions */    \
  X(Update)        /* Start, then Update of every behaviour */                \
  X(Routines)      /* routines whose wait ended */                            \
  X(Tweens)        /* tweens advance over this frame's changes */             \
  X(LateUpdate)    /* followers read the final positions */                   \
  X(EndOfFrame)    /* routines waiting for the end of the frame */            \
  X(Destruction)   /* deferred destruction */                                 \
  X(FrameEnd)      /* end-of-frame work of other layers, then the preferences */

enum class FramePhase : uint8_t {
#define ENGINE_FRAME_PHASE_VALUE(name) name,
  ENGINE_FRAME_PHASES(ENGINE_FRAME_PHASE_VALUE)
#undef ENGINE_FRAME_PHASE_VALUE
};
inline constexpr size_t kFramePhaseCount = 0
#define ENGINE_FRAME_PHASE_COUNT(name) +1
    ENGINE_FRAME_PHASES(ENGINE_FRAME_PHASE_COUNT)
#undef ENGINE_FRAME_PHASE_COUNT
    ;
const char* ToString(FramePhase phase);

class Transform;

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

  // Hands a function to the main thread; it runs in the next frame's
  // PostedActions phase. Safe to call from any thread.
  void Post(std::function<void()> action);
  // The queue behind Post, for threads that may outlive the engine: it is closed
  // (posts are dropped) when the engine goes away.
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return m_mainQueue; }
  // Adds work to a phase of every frame, from the next phase walk on: it runs
  // after the phase's own work, in ascending `order`, then in the order added.
  // Returns an id for RemovePhaseWork. Work may add or remove work while it runs:
  // a removal takes effect at once (removed work that has not run this frame
  // does not), an addition from the next walk of that phase. An exception thrown
  // by the work is reported on the console and the frame goes on.
  int AddPhaseWork(FramePhase phase, std::string name, std::function<void()> work, int order = 0);
  void RemovePhaseWork(int id);
  // The phase being run; FrameEnd between frames.
  FramePhase CurrentPhase() const { return m_phase; }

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
    const size_t i = ServiceSlot<T>();
    if (i < m_serviceStates.size() && m_serviceStates[i]) return *static_cast<T*>(m_serviceStates[i].get());
    // Made before it is stored: a state may use other services as it is made.
    auto made = std::make_shared<T>();
    if (i >= m_serviceStates.size()) m_serviceStates.resize(i + 1);
    m_serviceStates[i] = std::move(made);
    return *static_cast<T*>(m_serviceStates[i].get());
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
  friend class Transform;
  friend class TreeWalkGuard;
  friend class RoutineScheduler;

  // A change of the tree asked for during a walk.
  struct DeferredTreeOp {
    enum class Kind : uint8_t { Reparent, SiblingIndex, DestroyNow } kind;
    Ref<Object> target;  // the transform (Reparent, SiblingIndex) or the object
    Ref<Transform> parent;
    bool worldPositionStays = false;
    int index = 0;
  };
  bool InTreeWalk() const { return m_treeWalks > 0; }
  void DeferTreeOp(DeferredTreeOp op) { m_deferredTreeOps.push_back(std::move(op)); }
  void EndTreeWalk();

  GameObject* NewGameObject(std::string name, Transform* parent);
  void RegisterComponent(Component* c);
  void UnregisterBehaviour(Behaviour* b);
  void QueueDestroy(Object* obj);
  void DestroyNow(Object* obj);
  void DestroyGameObjectTree(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ProcessDestroyQueue();
  void ForgetQueuedDestroy(Object* obj);
  void RunStartPhase();
  void RunFixedSteps();
  void RunUpdatePhase();
  void RunLateUpdatePhase();
  void RunPerFramePhase(const char* phase, void (Behaviour::*callback)(), Behaviour::FrameCallback which);
  void CountFrameCallbacks(const Behaviour* b, int change);
  void RunPhaseWork(FramePhase phase);
  void DrainPosted();
  void MergeAddedBehaviours();
  void CompactBehaviours();
  void ListInPhases(Behaviour* b);
  void RebuildPhaseLists();
  void QueueStart(Behaviour* b);

  // Declared first so that it goes last: services may be told about objects that
  // the destructor destroys.
  // By each service type's slot (ServiceSlot), one number per type for the
  // whole program, so that a service finds its state without a lookup.
  std::vector<std::shared_ptr<void>> m_serviceStates;
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  ApplicationSettings m_settings;
  Clock m_clock;
  std::unique_ptr<PreferenceStore> m_prefs;
  std::unique_ptr<SceneManager> m_scenes;
  std::unique_ptr<RoutineScheduler> m_routines;

  std::vector<std::unique_ptr<GameObject>> m_objects;
  // In execution order, then in the order added; null slots are compacted at
  // the end of the frame. Behaviours added meanwhile wait in m_addedBehaviours
  // until no walk of the list is under way.
  std::vector<Behaviour*> m_behaviours;
  std::vector<Behaviour*> m_addedBehaviours;
  std::vector<Behaviour*> m_mergeScratch;  // MergeAddedBehaviours' list, kept between calls
  int m_behaviourWalks = 0;
  bool m_resortBehaviours = false;  // an order changed: sorted again at the frame's end
  uint64_t m_nextBehaviourSeq = 0;
  // Weak: a behaviour may be destroyed at once before its Start phase comes.
  std::vector<Ref<Behaviour>> m_startQueue;
  // In the order asked for. An object destroyed at once while queued (a
  // parent's tree, the engine's teardown) leaves a null in its place
  // (ForgetQueuedDestroy), so it is not reached again through the queue.
  std::vector<Object*> m_destroyQueue;
  bool m_hasNullBehaviours = false;
  // Listed behaviours whose class has Update, LateUpdate, FixedUpdate: a walk
  // nobody needs is skipped.
  size_t m_frameCallbackUsers[3] = {0, 0, 0};
  // Per callback (Update, LateUpdate, FixedUpdate), the listed behaviours that
  // have it, in the order of m_behaviours: a phase walks only those. A removed
  // one leaves a null; a merge into the middle of m_behaviours makes the lists
  // again before the next walk.
  std::vector<Behaviour*> m_phaseBehaviours[3];
  bool m_phaseListsStale = false;
  bool m_phaseHasNulls = false;

  int m_treeWalks = 0;
  std::vector<DeferredTreeOp> m_deferredTreeOps;
  std::vector<GameObject*> m_destroyTree;  // DestroyGameObjectTree's list, kept between calls
  bool m_destroyTreeInUse = false;

  int m_constructionDepth = 0;
  std::vector<Ref<GameObject>> m_constructed;  // weak for the same reason

  std::shared_ptr<MainThreadQueue> m_mainQueue = std::make_shared<MainThreadQueue>();

  struct PhaseWork {
    int id;
    int order;
    std::string name;
    std::function<void()> work;  // empty once removed
  };
  std::vector<PhaseWork> m_phaseWork[kFramePhaseCount];
  std::vector<PhaseWork> m_addedPhaseWork[kFramePhaseCount];
  int m_phaseWalks = 0;
  bool m_phaseWorkRemoved = false;
  int m_nextPhaseWorkId = 1;
  FramePhase m_phase = FramePhase::FrameEnd;
  bool m_quitRequested = false;
  bool m_shuttingDown = false;
};

// Marks a walk of the object tree while alive (see above). Nests.
class TreeWalkGuard {
 public:
  TreeWalkGuard();
  ~TreeWalkGuard();
  TreeWalkGuard(const TreeWalkGuard&) = delete;
  TreeWalkGuard& operator=(const TreeWalkGuard&) = delete;

 private:
  Engine* m_engine;
};

}  // namespace engine
