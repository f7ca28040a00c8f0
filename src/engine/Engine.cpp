#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <unordered_set>

#include "engine/Console.h"
#include "engine/EngineComponentTypes.h"
#include "engine/File.h"
#include "engine/FramePhases.h"
#include "engine/Guarded.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/SceneTemplates.h"

namespace engine {

namespace {
Engine* g_current = nullptr;


}  // namespace

size_t Engine::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

Engine::Engine(ApplicationSettings settings) : m_settings(std::move(settings)) {
  if (g_current) throw std::logic_error("an engine is already running");
  g_current = this;
  if (!m_settings.persistentDataPath.empty()) File::CreateDirectories(m_settings.persistentDataPath);
  m_prefs = std::make_unique<PreferenceStore>(
      m_settings.persistentDataPath.empty() ? std::string() : File::Combine(m_settings.persistentDataPath, "prefs.json"));
  m_routines = std::make_unique<RoutineScheduler>(m_clock);
  m_scenes = std::make_unique<SceneManager>();
  InstallSceneTemplateProvider(*m_scenes);
  RegisterEngineComponentTypes();
  InstallFramePhaseWork(*this);
}

Engine::~Engine() {
  m_shuttingDown = true;
  m_mainQueue->Close();
  MergeAddedBehaviours();
  ++m_behaviourWalks;
  for (size_t i = 0; i < m_behaviours.size(); ++i)
    if (Behaviour* b = m_behaviours[i]) Guarded("OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  --m_behaviourWalks;
  // Destroy every object, roots first (each takes its subtree along).
  for (int guard = 0; guard < 8 && !m_objects.empty(); ++guard) {
    std::vector<Ref<GameObject>> roots;
    for (auto& go : m_objects)
      if (!go->transform()->parent()) roots.emplace_back(go.get());
    for (auto& r : roots)
      if (GameObject* go = r.Get()) DestroyGameObjectTree(go);
    ProcessDestroyQueue();
  }
  m_routines->Clear();
  m_scenes->Clear();
  m_objects.clear();
  // Objects the engine does not own may outlive it: they are queued no more.
  for (Object* o : m_destroyQueue)
    if (o) ForgetQueuedDestroy(o);
  m_destroyQueue.clear();
  m_prefs->Save();
  g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

const char* ToString(FramePhase phase) {
  switch (phase) {
#define ENGINE_FRAME_PHASE_NAME(name) \
  case FramePhase::name:             \
    return #name;
    ENGINE_FRAME_PHASES(ENGINE_FRAME_PHASE_NAME)
#undef ENGINE_FRAME_PHASE_NAME
  }
  return "?";
}

// The frame order. Each phase runs its own work first, then the work other
// layers added to it (AddPhaseWork).
void Engine::Step(float realDt) {
  // The clock moves first: every phase of this frame reads the same time.
  m_clock.Advance(realDt);

  // Work handed over by other threads (network messages and statuses, HTTP
  // completions, dialog answers) and sockets read on the main thread, before
  // game code looks at the frame; then the scene loads asked for before.
  m_phase = FramePhase::PostedActions;
  DrainPosted();
  RunPhaseWork(FramePhase::PostedActions);
  m_scenes->RunPendingLoads();

  // Touches and keys of this frame reach their receivers before game logic.
  m_phase = FramePhase::Input;
  RunPhaseWork(FramePhase::Input);

  // Collisions and triggers of the positions the last frame left: the fixed
  // physics steps this frame's time covers (FixedUpdate, then the trigger
  // contacts, per step), then the phase's work.
  m_phase = FramePhase::Physics;
  RunFixedSteps();
  RunPhaseWork(FramePhase::Physics);

  // Start for behaviours enabled since the last frame, before their first
  // Update; then the game's per-frame logic, in execution order.
  m_phase = FramePhase::Update;
  RunStartPhase();
  RunUpdatePhase();
  RunPhaseWork(FramePhase::Update);

  // Routines whose wait ended (next frame, seconds, condition, operation):
  // after Update, so they see this frame's state.
  m_phase = FramePhase::Routines;
  m_routines->RunFramePhase();
  RunPhaseWork(FramePhase::Routines);

  // Tweens advance after the logic that starts and stops them.
  m_phase = FramePhase::Tweens;
  RunPhaseWork(FramePhase::Tweens);

  // LateUpdate: followers (cameras, widgets) read the final positions.
  m_phase = FramePhase::LateUpdate;
  RunLateUpdatePhase();
  RunPhaseWork(FramePhase::LateUpdate);

  // Routines waiting for the end of the frame.
  m_phase = FramePhase::EndOfFrame;
  m_routines->RunEndOfFramePhase();
  RunPhaseWork(FramePhase::EndOfFrame);

  // Deferred destruction, after everything that could still use the objects.
  m_phase = FramePhase::Destruction;
  ProcessDestroyQueue();
  CompactBehaviours();
  MergeAddedBehaviours();
  RunPhaseWork(FramePhase::Destruction);

  // End-of-frame work of other layers, then the preferences changed this frame.
  m_phase = FramePhase::FrameEnd;
  RunPhaseWork(FramePhase::FrameEnd);
  if (m_prefs->IsDirty()) m_prefs->Save();
}

void Engine::StepFrames(int frames, float realDt) {
  for (int i = 0; i < frames; ++i) Step(realDt);
}

void Engine::StepSeconds(float seconds, float realDt) {
  double end = m_clock.realtime + seconds - 1e-6;
  while (m_clock.realtime < end) Step(realDt);
}

void Engine::Post(std::function<void()> action) { m_mainQueue->Post(std::move(action)); }

void Engine::DrainPosted() {
  std::vector<std::function<void()>> work = m_mainQueue->TakeAll();
  for (auto& w : work) Guarded("posted action", w);
}

int Engine::AddPhaseWork(FramePhase phase, std::string name, std::function<void()> work, int order) {
  int id = m_nextPhaseWorkId++;
  auto& added = m_addedPhaseWork[static_cast<size_t>(phase)];
  added.push_back(PhaseWork{id, order, std::move(name), std::move(work)});
  return id;
}

void Engine::RemovePhaseWork(int id) {
  // Emptied in place: a walk under way keeps its positions and skips it.
  for (auto* lists : {m_phaseWork, m_addedPhaseWork})
    for (size_t p = 0; p < kFramePhaseCount; ++p)
      for (PhaseWork& w : lists[p])
        if (w.id == id) {
          w.work = nullptr;
          m_phaseWorkRemoved = true;
        }
}

void Engine::RunPhaseWork(FramePhase phase) {
  auto& list = m_phaseWork[static_cast<size_t>(phase)];
  auto& added = m_addedPhaseWork[static_cast<size_t>(phase)];
  if (!added.empty() && m_phaseWalks == 0) {
    for (PhaseWork& w : added) {
      auto at = std::upper_bound(list.begin(), list.end(), w.order,
                                 [](int order, const PhaseWork& x) { return order < x.order; });
      list.insert(at, std::move(w));
    }
    added.clear();
  }
  ++m_phaseWalks;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].work) continue;
    // A copy: the work may remove itself (or anything else) while it runs.
    std::function<void()> work = list[i].work;
    Guarded(list[i].name.c_str(), work);
  }
  --m_phaseWalks;
  if (m_phaseWorkRemoved && m_phaseWalks == 0) {
    for (size_t p = 0; p < kFramePhaseCount; ++p) {
      std::erase_if(m_phaseWork[p], [](const PhaseWork& w) { return !w.work; });
      std::erase_if(m_addedPhaseWork[p], [](const PhaseWork& w) { return !w.work; });
    }
    m_phaseWorkRemoved = false;
  }
}

void Engine::SetPaused(bool paused) {
  MergeAddedBehaviours();
  ++m_behaviourWalks;
  for (size_t i = 0; i < m_behaviours.size(); ++i)
    if (Behaviour* b = m_behaviours[i]) Guarded("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  --m_behaviourWalks;
  MergeAddedBehaviours();
}

size_t Engine::GameObjectCount() const { return m_objects.size(); }

GameObject* Engine::NewGameObject(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->SetName(std::move(name));
  auto t = std::unique_ptr<Transform>(new Transform());
  t->m_gameObject = raw;
  raw->m_transform = t.get();
  raw->m_components.reserve(2);  // the transform and, as a rule, one component
  raw->m_components.push_back(std::move(t));
  raw->m_objectIndex = m_objects.size();
  m_objects.push_back(std::move(go));
  if (m_constructionDepth > 0) {
    raw->m_constructing = true;
    m_constructed.push_back(raw);
  }
  Scene* scene = m_scenes->GetActiveScene();
  raw->m_scene = scene;
  if (scene) scene->AddRoot(raw);
  // At once, also during a walk of the tree: a new object only joins its parent's children.
  if (parent) raw->transform()->SetParentNow(parent, false);
  return raw;
}

void Engine::RegisterComponent(Component* c) {
  if (Behaviour* b = AsBehaviour(c)) {
    b->m_sequence = m_nextBehaviourSeq++;
    CountFrameCallbacks(b, 1);
    m_addedBehaviours.push_back(b);
    MergeAddedBehaviours();
  }
}

void Engine::MergeAddedBehaviours() {
  if (m_behaviourWalks > 0) return;
  // New orders apply between frames (and at the frame's end), never between
  // the Update and the LateUpdate of one frame.
  const bool resort = m_resortBehaviours && (m_phase == FramePhase::FrameEnd || m_phase == FramePhase::Destruction);
  if (m_addedBehaviours.empty() && !resort) return;
  auto before = [](const Behaviour* a, const Behaviour* b) {
    return a->m_executionOrder != b->m_executionOrder ? a->m_executionOrder < b->m_executionOrder
                                                      : a->m_sequence < b->m_sequence;
  };
  // The engine's scratch list (emptied on the way out), so that adding
  // behaviours one by one allocates nothing per behaviour.
  std::vector<Behaviour*>& added = m_mergeScratch;
  added.swap(m_addedBehaviours);
  struct Emptied {
    std::vector<Behaviour*>& list;
    ~Emptied() { list.clear(); }
  } emptied{added};
  std::erase(added, nullptr);
  if (added.empty() && !resort) return;
  if (added.size() > 1) std::stable_sort(added.begin(), added.end(), before);
  // The common case, behaviours added after every listed one: they go at the end.
  if (!resort && !m_behaviours.empty() && m_behaviours.back() && before(m_behaviours.back(), added.front())) {
    for (Behaviour* b : added) {
      b->m_slot = m_behaviours.size();
      m_behaviours.push_back(b);
      if (!m_phaseListsStale) ListInPhases(b);
    }
    return;
  }
  m_phaseListsStale = true;
  CompactBehaviours();
  if (resort) {
    std::stable_sort(m_behaviours.begin(), m_behaviours.end(), before);
    m_resortBehaviours = false;
  }
  // Those listed before the first added one keep their places (after a new
  // sort, none does).
  const size_t middle = m_behaviours.size();
  const size_t first =
      resort || added.empty()
          ? 0
          : static_cast<size_t>(std::upper_bound(m_behaviours.begin(), m_behaviours.end(), added.front(), before) -
                                m_behaviours.begin());
  m_behaviours.insert(m_behaviours.end(), added.begin(), added.end());
  std::inplace_merge(m_behaviours.begin() + static_cast<std::ptrdiff_t>(first),
                     m_behaviours.begin() + static_cast<std::ptrdiff_t>(middle), m_behaviours.end(), before);
  for (size_t i = first; i < m_behaviours.size(); ++i) m_behaviours[i]->m_slot = i;
}

void Engine::ListInPhases(Behaviour* b) {
  for (size_t i = 0; i < 3; ++i) {
    const auto which = i == 0 ? Behaviour::kUpdate : i == 1 ? Behaviour::kLateUpdate : Behaviour::kFixedUpdate;
    if (!(b->m_frameCallbacks & which)) continue;
    b->m_phaseSlot[i] = static_cast<uint32_t>(m_phaseBehaviours[i].size());
    m_phaseBehaviours[i].push_back(b);
  }
}

void Engine::RebuildPhaseLists() {
  for (auto& list : m_phaseBehaviours) list.clear();
  for (Behaviour* b : m_behaviours)
    if (b) ListInPhases(b);
  m_phaseListsStale = false;
  m_phaseHasNulls = false;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  bool listed = false;
  if (b->m_slot < m_behaviours.size() && m_behaviours[b->m_slot] == b) {
    m_behaviours[b->m_slot] = nullptr;
    m_hasNullBehaviours = true;
    listed = true;
    if (!m_phaseListsStale)
      for (size_t i = 0; i < 3; ++i) {
        auto& list = m_phaseBehaviours[i];
        if (b->m_phaseSlot[i] < list.size() && list[b->m_phaseSlot[i]] == b) {
          list[b->m_phaseSlot[i]] = nullptr;
          m_phaseHasNulls = true;
        }
      }
  }
  for (Behaviour*& added : m_addedBehaviours)
    if (added == b) {
      added = nullptr;
      listed = true;
    }
  if (listed) CountFrameCallbacks(b, -1);
  b->m_slot = SIZE_MAX;
}

void Engine::QueueStart(Behaviour* b) { m_startQueue.emplace_back(b); }

void Engine::RunStartPhase() {
  if (m_startQueue.empty()) return;
  std::vector<Ref<Behaviour>> queue;
  queue.swap(m_startQueue);
  // In execution order too; equal orders in the order they were enabled. Each
  // order is read once, before any Start runs; a queue in order already (the
  // usual one) is not sorted.
  std::vector<std::pair<int, size_t>> order;
  order.reserve(queue.size());
  bool sorted = true;
  for (size_t i = 0; i < queue.size(); ++i) {
    const int o = queue[i] ? queue[i]->executionOrder() : 0;
    if (!order.empty() && o < order.back().first) sorted = false;
    order.emplace_back(o, i);
  }
  if (!sorted) std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // One disabled before its Start is queued again when it is enabled again.
  for (const auto& [o, i] : order)
    if (Behaviour* b = queue[i].Get()) b->Transition(Behaviour::LifeEvent::Start);
}

void Engine::RunFixedSteps() {
  PhysicsWorld& world = PhysicsWorld::Current();
  for (int n = world.TakeSteps(m_clock.deltaTime, m_clock.fixedDeltaTime); n > 0; --n) {
    RunPerFramePhase("FixedUpdate", &Behaviour::FixedUpdate, Behaviour::kFixedUpdate);
    Guarded("trigger contacts", [&] { world.UpdateContacts(); });
  }
}

void Engine::RunUpdatePhase() { RunPerFramePhase("Update", &Behaviour::Update, Behaviour::kUpdate); }

void Engine::RunLateUpdatePhase() {
  RunPerFramePhase("LateUpdate", &Behaviour::LateUpdate, Behaviour::kLateUpdate);
}

static size_t FrameCallbackIndex(Behaviour::FrameCallback which) {
  return which == Behaviour::kUpdate ? 0 : which == Behaviour::kLateUpdate ? 1 : 2;
}

void Engine::CountFrameCallbacks(const Behaviour* b, int change) {
  for (auto which : {Behaviour::kUpdate, Behaviour::kLateUpdate, Behaviour::kFixedUpdate})
    if (b->m_frameCallbacks & which) m_frameCallbackUsers[FrameCallbackIndex(which)] += static_cast<size_t>(change);
}

void Engine::RunPerFramePhase(const char* phase, void (Behaviour::*callback)(), Behaviour::FrameCallback which) {
  MergeAddedBehaviours();
  if (m_frameCallbackUsers[FrameCallbackIndex(which)] == 0) return;
  if (m_phaseListsStale) RebuildPhaseLists();
  // Behaviours added during the walk wait for the next frame (and their Start);
  // one removed leaves a null in its place.
  const std::vector<Behaviour*>& list = m_phaseBehaviours[FrameCallbackIndex(which)];
  ++m_behaviourWalks;
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b || b->m_life != Behaviour::LifeState::Started) continue;
    if (Object::AnyDestroying() && (b->IsDestroying() || b->gameObject()->IsDestroying())) continue;
    Guarded(phase, [&] { (b->*callback)(); });
  }
  --m_behaviourWalks;
  MergeAddedBehaviours();
}

void Engine::CompactBehaviours() {
  if (!m_hasNullBehaviours || m_behaviourWalks > 0) return;
  std::erase(m_behaviours, nullptr);
  for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->m_slot = i;
  m_hasNullBehaviours = false;
  if (m_phaseListsStale || !m_phaseHasNulls) return;
  for (size_t p = 0; p < 3; ++p) {
    auto& list = m_phaseBehaviours[p];
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->m_phaseSlot[p] = static_cast<uint32_t>(i);
  }
  m_phaseHasNulls = false;
}

void Engine::QueueDestroy(Object* obj) {
  if (GameObject* go = AsGameObject(obj)) {
    go->WalkWholeTree([](GameObject* g) {
      g->MarkDestroying();
      return true;
    });
  } else if (obj->engineKind() == Object::Kind::Transform) {
    Console::Warning("a transform cannot be destroyed; destroy its game object instead");
    return;
  } else {
    obj->MarkDestroying();
  }
  // Asked for again (its scene unloaded after a destroy request): one place
  // in the queue, the first.
  if (obj->m_destroySlot != Object::kNotQueued) return;
  obj->m_destroySlot = static_cast<uint32_t>(m_destroyQueue.size());
  m_destroyQueue.push_back(obj);
}

void Engine::ForgetQueuedDestroy(Object* obj) {
  const uint32_t slot = obj->m_destroySlot;
  if (slot < m_destroyQueue.size() && m_destroyQueue[slot] == obj) m_destroyQueue[slot] = nullptr;
  obj->m_destroySlot = Object::kNotQueued;
}

void Engine::DestroyNow(Object* obj) {
  if (obj->engineKind() == Object::Kind::Transform) return;
  if (InTreeWalk()) {
    // The walk under way may hold it: it counts as destroyed from now on and
    // goes when the walk ends.
    if (GameObject* go = AsGameObject(obj))
      go->WalkWholeTree([](GameObject* g) {
        g->MarkDestroying();
        return true;
      });
    else
      obj->MarkDestroying();
    DeferTreeOp({DeferredTreeOp::Kind::DestroyNow, Ref<Object>(obj), {}, false, 0});
    return;
  }
  if (GameObject* go = AsGameObject(obj))
    DestroyGameObjectTree(go);
  else if (obj->engineKind() != Object::Kind::Other)
    DestroyComponentNow(static_cast<Component*>(obj));
}

void Engine::ProcessDestroyQueue() {
  // Callbacks may destroy more: those requests join the queue's end and go in
  // the next round. Bounded so that a callback that always destroys something
  // new cannot hang the frame; what is left waits for the next frame.
  size_t next = 0;
  for (int round = 0; round < 64 && next < m_destroyQueue.size(); ++round) {
    for (const size_t end = m_destroyQueue.size(); next < end; ++next) {
      Object* o = m_destroyQueue[next];
      if (!o) continue;
      ForgetQueuedDestroy(o);
      DestroyNow(o);
    }
  }
  // The room stays for the next frame.
  m_destroyQueue.erase(m_destroyQueue.begin(), m_destroyQueue.begin() + static_cast<std::ptrdiff_t>(next));
  for (size_t i = 0; i < m_destroyQueue.size(); ++i)
    if (Object* o = m_destroyQueue[i]) o->m_destroySlot = static_cast<uint32_t>(i);
}

void Engine::EndTreeWalk() {
  if (--m_treeWalks > 0) return;
  // Each change may run callbacks that ask for more; those wait for the walk
  // the change itself opens, and so run right after it.
  while (!m_deferredTreeOps.empty()) {
    std::vector<DeferredTreeOp> ops;
    ops.swap(m_deferredTreeOps);
    for (DeferredTreeOp& op : ops) {
      Object* target = op.target.Get();
      if (!target) continue;  // gone meanwhile
      switch (op.kind) {
        case DeferredTreeOp::Kind::Reparent:
          // Its parent-to-be went meanwhile: it goes too, as it would have
          // had it moved at once.
          if (op.parent.Raw() && !op.parent.Get()) {
            DestroyNow(static_cast<Transform*>(target)->gameObject());
            break;
          }
          static_cast<Transform*>(target)->SetParentNow(op.parent.Get(), op.worldPositionStays);
          break;
        case DeferredTreeOp::Kind::SiblingIndex:
          static_cast<Transform*>(target)->SetSiblingIndexNow(op.index);
          break;
        case DeferredTreeOp::Kind::DestroyNow:
          DestroyNow(target);
          break;
      }
    }
  }
}

TreeWalkGuard::TreeWalkGuard() : m_engine(Engine::Current()) {
  if (m_engine) ++m_engine->m_treeWalks;
}

TreeWalkGuard::~TreeWalkGuard() {
  if (m_engine) m_engine->EndTreeWalk();
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->m_gameObject;
  {
    // Its callbacks cannot free it or its object under this call.
    TreeWalkGuard walk;
    if (Behaviour* b = AsBehaviour(c)) {
      b->Transition(Behaviour::LifeEvent::Destroy);
      m_routines->StopAll(b);
      UnregisterBehaviour(b);
    }
    if (go) {
      auto it = std::find_if(go->m_components.begin(), go->m_components.end(),
                             [c](const auto& p) { return p.get() == c; });
      if (it != go->m_components.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        go->m_components.erase(it);
        owned->ReleaseLife();
      }
    }
  }
}

void Engine::DestroyGameObjectTree(GameObject* root) {
  // While the callbacks below run, nothing of the tree can be re-parented or
  // freed (that waits for the walk's end), so the raw pointers stay valid;
  // objects the callbacks make under the tree are added and go with it.
  TreeWalkGuard walk;
  // The engine's kept list when it is free (one tree at a time, as a rule),
  // so that destroying many trees allocates nothing per tree.
  std::vector<GameObject*> own;
  const bool kept = !m_destroyTreeInUse;
  std::vector<GameObject*>& tree = kept ? m_destroyTree : own;
  struct Lease {
    bool kept;
    bool& inUse;
    std::vector<GameObject*>& tree;
    ~Lease() {
      // Handed back before the walk's end, which may destroy the next tree.
      tree.clear();
      if (kept) inUse = false;
    }
  } lease{kept, m_destroyTreeInUse, tree};
  if (kept) m_destroyTreeInUse = true;
  // Whether an object is in `tree`: a look through it while it is small (most
  // trees are one object), a set once it is not.
  std::unordered_set<GameObject*> inTree;
  auto has = [&](GameObject* g) {
    if (inTree.empty()) {
      if (tree.size() <= 16) return std::find(tree.begin(), tree.end(), g) != tree.end();
      inTree.insert(tree.begin(), tree.end());
    }
    return inTree.count(g) > 0;
  };
  auto collect = [&](GameObject* top) {
    top->WalkWholeTree([&](GameObject* g) {
      g->MarkDestroying();
      if (has(g)) return true;
      tree.push_back(g);
      if (!inTree.empty()) inTree.insert(g);
      return true;
    });
  };
  collect(root);
  if (Transform* p = root->transform()->parent()) {
    auto& sib = p->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), root->transform()), sib.end());
  } else if (root->m_scene) {
    root->m_scene->RemoveRoot(root);
  }
  root->transform()->m_parent = nullptr;
  root->transform()->WorldChanged();
  root->SetSceneRecursive(nullptr);

  // Callbacks of the objects from `from` on: every OnDisable, then every OnDestroy.
  auto runCallbacks = [&](size_t from) {
    for (auto event : {Behaviour::LifeEvent::Disable, Behaviour::LifeEvent::Destroy})
      for (size_t t = from; t < tree.size(); ++t) {
        GameObject* g = tree[t];
        for (size_t i = 0; i < g->m_components.size(); ++i)
          if (Behaviour* b = AsBehaviour(g->m_components[i].get())) b->Transition(event);
      }
  };
  for (size_t done = 0; done < tree.size();) {
    const size_t from = done;
    done = tree.size();
    runCallbacks(from);
    // Objects the callbacks made under the tree (also those already queued
    // for destruction: they cannot outlive their parent).
    for (size_t t = 0; t < done; ++t)
      for (Transform* child : tree[t]->transform()->m_children)
        if (!has(child->gameObject())) collect(child->gameObject());
  }

  // Free the memory.
  for (GameObject* g : tree) {
    for (auto& c : g->m_components)
      if (Behaviour* b = AsBehaviour(c.get())) {
        m_routines->StopAll(b);
        UnregisterBehaviour(b);
      }
    g->transform()->m_children.clear();
    g->transform()->m_parent = nullptr;
    const size_t idx = g->m_objectIndex;
    if (idx < m_objects.size() && m_objects[idx].get() == g) {
      std::unique_ptr<GameObject> owned = std::move(m_objects[idx]);
      if (idx + 1 != m_objects.size()) {
        m_objects[idx] = std::move(m_objects.back());
        m_objects[idx]->m_objectIndex = idx;
      }
      m_objects.pop_back();
      owned->ReleaseLife();
    }
  }
}

}  // namespace engine
