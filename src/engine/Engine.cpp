#include "engine/Engine.h"
#include "engine/SceneTemplates.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/Console.h"
#include "engine/EngineComponentTypes.h"
#include "engine/File.h"
#include "engine/FramePhases.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::atomic<int32_t> g_nextInstanceId{1};

Engine& RequireEngine(const char* what) {
  if (!g_current) {
    Console::Error(std::string("no engine is running: ") + what);
    throw std::logic_error(std::string("no engine is running: ") + what);
  }
  return *g_current;
}

// Runs one engine callback; an exception is reported and the frame goes on.
template <class F>
void Guarded(const char* phase, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Console::Error(std::string(phase) + ": " + e.what());
  } catch (...) {
    Console::Error(std::string(phase) + ": unknown exception");
  }
}
// The behaviours of an object as weak handles, for a walk whose callbacks may
// destroy some of them (or the object) at once.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject& go) {
  std::vector<Ref<Behaviour>> out;
  for (const auto& c : go.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  return out;
}
}  // namespace

// ---------------------------------------------------------------- Object

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<detail::ObjectLife>()) {
  m_life->object = this;
}

Object::~Object() { ReleaseLife(); }

void Object::Destroy(Object* obj) {
  if (!obj || obj->m_destroying) return;
  if (!g_current) return;
  g_current->QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj || !g_current) return;
  g_current->DestroyNow(obj);
}

// ---------------------------------------------------------------- Component / Behaviour

const std::string& Component::GetName() const {
  static const std::string empty;
  return m_gameObject ? m_gameObject->GetName() : empty;
}

void Component::SetName(std::string name) {
  if (m_gameObject) m_gameObject->SetName(std::move(name));
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
  if (m_enabled == value) return;
  m_enabled = value;
  RefreshActiveState();
}

bool Behaviour::isActiveAndEnabled() const { return m_enableInEffect; }

void Behaviour::SetExecutionOrder(int order) {
  if (m_executionOrder == order) return;
  m_executionOrder = order;
  // Listed already: it keeps its place for the rest of this frame.
  if (g_current && m_slot != SIZE_MAX) {
    g_current->m_resortBehaviours = true;
    g_current->MergeAddedBehaviours();
  }
}

void Behaviour::RefreshActiveState() {
  GameObject* go = m_gameObject;
  if (!go || m_destroyCallbacksDone || !g_current) return;
  if (go->m_constructing) return;
  if (go->activeInHierarchy() && !m_awoken) {
    m_awoken = true;
    Ref<Behaviour> self(this);
    Guarded("Awake", [&] { Awake(); });
    if (!self) return;  // Awake destroyed it (or its object) at once
  }
  bool want = go->activeInHierarchy() && m_enabled && !m_destroyCallbacksDone;
  if (want && !m_enableInEffect) {
    m_enableInEffect = true;
    if (!m_started) g_current->QueueStart(this);
    Guarded("OnEnable", [&] { OnEnable(); });
  } else if (!want && m_enableInEffect) {
    m_enableInEffect = false;
    Guarded("OnDisable", [&] { OnDisable(); });
  }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (!m_gameObject || !m_gameObject->activeInHierarchy() || !g_current) {
    Console::Warning("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive!");
    return {};
  }
  return g_current->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  if (g_current && routine.Record() && routine.Record()->owner == this) g_current->routines().Stop(routine.Record());
}

void Behaviour::StopAllCoroutines() {
  if (g_current) g_current->routines().StopAll(this);
}

// ---------------------------------------------------------------- GameObject

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return RequireEngine("GameObject::Create").NewGameObject(std::move(name), parent);
}

GameObject::~GameObject() {
  for (auto& c : m_components) c->ReleaseLife();
  m_components.clear();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  raw->m_gameObject = this;
  m_components.push_back(std::move(component));
  if (g_current) g_current->RegisterComponent(raw);
  if (auto* b = dynamic_cast<Behaviour*>(raw)) b->RefreshActiveState();
  return raw;
}

void GameObject::SetActive(bool value) {
  if (m_activeSelf == value) return;
  m_activeSelf = value;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  Transform* p = m_transform->parent();
  bool now = m_activeSelf && (p == nullptr || p->gameObject()->m_activeInHierarchy);
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  // A callback below may destroy this object or a child at once: weak handles.
  Ref<GameObject> self(this);
  // Components added by a callback below are refreshed by AttachComponent itself.
  for (auto& r : BehavioursOf(*this)) {
    Behaviour* b = r.Get();
    if (!b) continue;
    if (!now && g_current) g_current->routines().StopAll(b);
    b->RefreshActiveState();
  }
  if (!self) return;
  // Copy: a callback may re-parent children.
  std::vector<Ref<GameObject>> children;
  children.reserve(m_transform->children().size());
  for (Transform* c : m_transform->children()) children.emplace_back(c->gameObject());
  for (auto& r : children) {
    if (!self) return;
    if (GameObject* c = r.Get(); c && c->m_transform->parent() == m_transform) c->UpdateActiveInHierarchy();
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  m_scene = scene;
  for (Transform* c : m_transform->children()) c->gameObject()->SetSceneRecursive(scene);
}

static bool ParsePathWalk(GameObject* root, std::string_view path, GameObject** out) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  if (root->GetName() != head) return false;
  if (slash == std::string_view::npos) {
    *out = root;
    return true;
  }
  Transform* t = root->transform()->Find(std::string(path.substr(slash + 1)));
  if (!t || !t->gameObject()->activeInHierarchy()) return false;
  *out = t->gameObject();
  return true;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (!g_current) return nullptr;
  GameObject* found = nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Scene* s : g_current->scenes().LoadedScenes())
      for (GameObject* root : s->GetRootGameObjects())
        if (!root->IsDestroying() && root->activeInHierarchy() && ParsePathWalk(root, path, &found)) return found;
    return nullptr;
  }
  ForEachLoadedObject(false, [&](GameObject* go) {
    if (go->GetName() == nameOrPath) found = go;
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachLoadedObject(false, [&](GameObject* go) {
    if (go->CompareTag(tag)) found = go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachLoadedObject(false, [&](GameObject* go) {
    if (go->CompareTag(tag)) out.push_back(go);
    return true;
  });
  return out;
}

void GameObject::VisitLoaded(bool includeInactive, VisitFn fn, void* ctx) {
  if (!g_current) return;
  auto visit = [&](GameObject* go) { return fn(go, ctx); };
  for (Scene* s : g_current->scenes().LoadedScenes()) {
    std::vector<GameObject*> roots = s->GetRootGameObjects();
    for (GameObject* root : roots)
      if (!WalkTreeImpl(root, includeInactive, visit)) return;
  }
}

ConstructionScope::ConstructionScope() { ++RequireEngine("ConstructionScope").m_constructionDepth; }

ConstructionScope::~ConstructionScope() {
  Engine* e = g_current;
  if (!e) return;
  if (--e->m_constructionDepth > 0) return;
  std::vector<Ref<GameObject>> built;
  built.swap(e->m_constructed);
  for (auto& r : built)
    if (GameObject* go = r.Get()) go->m_constructing = false;
  for (auto& r : built)
    if (GameObject* go = r.Get())
      for (auto& b : BehavioursOf(*go))
        if (Behaviour* live = b.Get()) live->RefreshActiveState();
}

// ---------------------------------------------------------------- Engine

Engine::Engine(ApplicationSettings settings) : m_settings(std::move(settings)) {
  if (g_current) throw std::logic_error("an engine is already running");
  g_current = this;
  if (!m_settings.persistentDataPath.empty()) File::CreateDirectories(m_settings.persistentDataPath);
  m_prefs = std::make_unique<PreferenceStore>(
      m_settings.persistentDataPath.empty() ? std::string() : File::Combine(m_settings.persistentDataPath, "prefs.json"));
  m_routines = std::make_unique<RoutineScheduler>();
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
  if (parent) raw->transform()->SetParent(parent, false);
  return raw;
}

void Engine::RegisterComponent(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->m_sequence = m_nextBehaviourSeq++;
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
  CompactBehaviours();
  auto before = [](const Behaviour* a, const Behaviour* b) {
    return a->m_executionOrder != b->m_executionOrder ? a->m_executionOrder < b->m_executionOrder
                                                      : a->m_sequence < b->m_sequence;
  };
  if (resort) {
    std::stable_sort(m_behaviours.begin(), m_behaviours.end(), before);
    m_resortBehaviours = false;
  }
  std::vector<Behaviour*> added;
  added.swap(m_addedBehaviours);
  std::erase(added, nullptr);
  std::stable_sort(added.begin(), added.end(), before);
  const size_t mid = m_behaviours.size();
  m_behaviours.insert(m_behaviours.end(), added.begin(), added.end());
  std::inplace_merge(m_behaviours.begin(), m_behaviours.begin() + static_cast<std::ptrdiff_t>(mid), m_behaviours.end(),
                     before);
  for (size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->m_slot = i;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
  if (b->m_slot < m_behaviours.size() && m_behaviours[b->m_slot] == b) {
    m_behaviours[b->m_slot] = nullptr;
    m_hasNullBehaviours = true;
  }
  std::replace(m_addedBehaviours.begin(), m_addedBehaviours.end(), b, static_cast<Behaviour*>(nullptr));
  b->m_slot = SIZE_MAX;
}

void Engine::QueueStart(Behaviour* b) { m_startQueue.emplace_back(b); }

void Engine::RunStartPhase() {
  if (m_startQueue.empty()) return;
  std::vector<Ref<Behaviour>> queue;
  queue.swap(m_startQueue);
  // In execution order too; equal orders in the order they were enabled.
  auto order = [](const Ref<Behaviour>& r) { return r ? r->executionOrder() : 0; };
  std::stable_sort(queue.begin(), queue.end(),
                   [&](const Ref<Behaviour>& a, const Ref<Behaviour>& b) { return order(a) < order(b); });
  for (auto& r : queue) {
    Behaviour* b = r.Get();
    if (!b || b->m_started || b->IsDestroying() || b->gameObject()->IsDestroying()) continue;
    if (!b->m_enableInEffect) continue;  // queued again when it is enabled
    b->m_started = true;
    Guarded("Start", [&] { b->Start(); });
  }
}

void Engine::RunFixedSteps() {
  PhysicsWorld& world = PhysicsWorld::Current();
  for (int n = world.TakeSteps(m_clock.deltaTime, m_clock.fixedDeltaTime); n > 0; --n) {
    RunPerFramePhase("FixedUpdate", &Behaviour::FixedUpdate);
    Guarded("trigger contacts", [&] { world.UpdateContacts(); });
  }
}

void Engine::RunUpdatePhase() { RunPerFramePhase("Update", &Behaviour::Update); }

void Engine::RunLateUpdatePhase() { RunPerFramePhase("LateUpdate", &Behaviour::LateUpdate); }

void Engine::RunPerFramePhase(const char* phase, void (Behaviour::*callback)()) {
  MergeAddedBehaviours();
  // Behaviours added during the walk wait for the next frame (and their Start).
  ++m_behaviourWalks;
  for (size_t i = 0; i < m_behaviours.size(); ++i) {
    Behaviour* b = m_behaviours[i];
    if (!b || !b->m_enableInEffect || !b->m_started || b->IsDestroying() || b->gameObject()->IsDestroying()) continue;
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
}

void Engine::QueueDestroy(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    go->WalkWholeTree([](GameObject* g) {
      g->MarkDestroying();
      return true;
    });
  } else if (auto* t = dynamic_cast<Transform*>(obj)) {
    Console::Warning("a transform cannot be destroyed; destroy its game object instead");
    (void)t;
    return;
  } else {
    obj->MarkDestroying();
  }
  m_destroyQueue.push_back(obj);
}

void Engine::DestroyNow(Object* obj) {
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    DestroyGameObjectTree(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) return;
    DestroyComponentNow(c);
  }
}

void Engine::ProcessDestroyQueue() {
  // Callbacks may destroy more; bounded so a callback that always destroys
  // something new cannot hang the frame.
  for (int round = 0; round < 64 && !m_destroyQueue.empty(); ++round) {
    std::vector<Ref<Object>> queue;
    queue.swap(m_destroyQueue);
    for (auto& r : queue)
      if (Object* o = r.Get()) DestroyNow(o);
  }
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->m_gameObject;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    Ref<Behaviour> ref(b);
    m_routines->StopAll(b);
    if (b->m_enableInEffect) {
      b->m_enableInEffect = false;
      Guarded("OnDisable", [&] { b->OnDisable(); });
    }
    if (!ref) return;
    b->m_destroyCallbacksDone = true;
    if (b->m_awoken) Guarded("OnDestroy", [&] { b->OnDestroy(); });
    if (!ref) return;
    m_routines->StopAll(b);  // routines started by OnDisable/OnDestroy
    UnregisterBehaviour(b);
  }
  if (!go) return;
  auto it = std::find_if(go->m_components.begin(), go->m_components.end(),
                         [c](const auto& p) { return p.get() == c; });
  if (it == go->m_components.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  go->m_components.erase(it);
  owned->ReleaseLife();
  owned.reset();
}

void Engine::DestroyGameObjectTree(GameObject* root) {
  // Collect the subtree first: callbacks below may re-parent or create objects.
  std::vector<Ref<GameObject>> tree;
  root->WalkWholeTree([&](GameObject* g) {
    g->MarkDestroying();
    tree.emplace_back(g);
    return true;
  });
  // Detach the root from its parent or scene.
  if (Transform* p = root->transform()->parent()) {
    auto& sib = p->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), root->transform()), sib.end());
    root->transform()->m_parent = nullptr;
  } else if (root->m_scene) {
    root->m_scene->RemoveRoot(root);
  }
  root->SetSceneRecursive(nullptr);

  // Visits every behaviour of the tree, those added by the callbacks included.
  // A callback may destroy an object of the tree at once (even the whole tree,
  // from the inside): the object is looked up again before each behaviour.
  // A callback that destroys its own component at once does not make the walk
  // skip the component after it.
  auto eachBehaviour = [&](auto&& visit) {
    for (auto& r : tree)
      for (size_t i = 0;;) {
        GameObject* g = r.Get();
        if (!g || i >= g->m_components.size()) break;
        Component* c = g->m_components[i].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) visit(b);
        if (!(g = r.Get())) break;
        auto& list = g->m_components;
        auto at = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (at != list.end()) i = static_cast<size_t>(at - list.begin()) + 1;  // else the next one moved to i
      }
  };
  // OnDisable for everything that was enabled, routines stopped.
  eachBehaviour([&](Behaviour* b) {
    m_routines->StopAll(b);
    if (b->m_enableInEffect) {
      b->m_enableInEffect = false;
      Guarded("OnDisable", [&] { b->OnDisable(); });
    }
  });
  // OnDestroy for everything that woke up.
  eachBehaviour([&](Behaviour* b) {
    if (b->m_destroyCallbacksDone) return;
    b->m_destroyCallbacksDone = true;
    if (b->m_awoken) Guarded("OnDestroy", [&] { b->OnDestroy(); });
  });
  // Objects that the callbacks made under the tree (or moved into it) go with it.
  for (auto& r : tree) {
    GameObject* g = r.Get();
    if (!g) continue;
    std::vector<Ref<GameObject>> late;
    for (Transform* child : g->transform()->m_children)
      if (!child->gameObject()->IsDestroying()) late.emplace_back(child->gameObject());
    for (auto& l : late)
      if (GameObject* lg = l.Get(); lg && r.Get() && lg->transform()->parent() == g->transform()) DestroyGameObjectTree(lg);
  }
  // Free the memory.
  for (auto& r : tree) {
    GameObject* g = r.Get();
    if (!g) continue;
    for (auto& c : g->m_components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        m_routines->StopAll(b);
        UnregisterBehaviour(b);
      }
    }
    // Children that a callback moved elsewhere were collected too; unhook them.
    if (Transform* p = g->transform()->parent(); p && g != root) {
      auto& sib = p->m_children;
      sib.erase(std::remove(sib.begin(), sib.end(), g->transform()), sib.end());
    } else if (g->m_scene && g->transform()->parent() == nullptr) {
      g->m_scene->RemoveRoot(g);
    }
    for (Transform* child : g->transform()->m_children) child->m_parent = nullptr;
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
      owned.reset();
    }
  }
}

}  // namespace engine
