/*
 * Creates game objects, attaches their components, keeps the active state of a tree current and
 * finds loaded objects. New attachments, activity changes and the end of a construction scope all
 * reach behaviours as the same Refresh transition. Activity is cached per object and derived from
 * the parent's cached value, so updates run from the top down. Creating an object or opening a
 * scope throws without a running engine, while the lookups then find nothing.
 */
#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/Console.h"
#include "engine/Engine.h"

namespace engine {

namespace {

Engine& RequireEngine(const char* what) {
  Engine* e = Engine::Current();
  if (!e) {
    Console::Error(std::string("no engine is running: ") + what);
    throw std::logic_error(std::string("no engine is running: ") + what);
  }
  return *e;
}

}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return RequireEngine("GameObject::Create").NewGameObject(std::move(name), parent);
}

GameObject::~GameObject() {
  // Each component gets ReleaseLife while the whole list still exists; destruction starts after
  // the last of them.
  for (auto& c : m_components) c->ReleaseLife();
  m_components.clear();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  // Owner and list entry are set before the refresh, so an Awake run by it can already reach the
  // game object and its other components.
  raw->m_gameObject = this;
  m_components.push_back(std::move(component));
  Engine* e = Engine::Current();
  if (e) e->RegisterComponent(raw);
  Behaviour* b = AsBehaviour(raw);
  if (!b) return raw;
  // Its own Awake may have destroyed it at once: then there is nothing to hand out.
  const WeakWhenFreeable<Component> added(raw, e && !e->InTreeWalk());
  b->Transition(Behaviour::LifeEvent::Refresh);
  return added ? raw : nullptr;
}

void GameObject::SetActive(bool value) {
  if (m_activeSelf == value) return;
  m_activeSelf = value;
  TreeWalkGuard walk;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  // Inside a tree walk: re-parenting and immediate destruction wait, so the
  // component and child lists only grow while this runs; new entries are
  // refreshed by their own Attach or Create.
  Transform* p = m_transform->parent();
  // An object whose own flag is on stays inactive under an inactive parent; switching the parent
  // on then makes it active without touching that flag.
  bool now = m_activeSelf && (p == nullptr || p->gameObject()->m_activeInHierarchy);
  // An unchanged result ends the descent: the children's state depends on this value and their own
  // flags, so theirs is unchanged too.
  if (now == m_activeInHierarchy) return;
  m_activeInHierarchy = now;
  Engine* e = Engine::Current();
  for (size_t i = 0; i < m_components.size(); ++i) {
    Behaviour* b = AsBehaviour(m_components[i].get());
    if (!b) continue;
    // Routines are stopped before the refresh, and switching the object on again does not restart
    // them here.
    if (!now && e) e->routines().StopAll(b);
    b->Transition(Behaviour::LifeEvent::Refresh);
  }
  const std::vector<Transform*>& children = m_transform->m_children;
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject()->UpdateActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  // Only the scene pointers of the subtree change; the scenes' root lists are not touched here.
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
  // For "a/b/c" the root must be named "a", and "b/c" is looked up from its transform.
  Transform* t = root->transform()->Find(std::string(path.substr(slash + 1)));
  if (!t || !t->gameObject()->activeInHierarchy()) return false;
  *out = t->gameObject();
  return true;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  GameObject* found = nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // One leading slash is dropped, so "/a/b" equals "a/b". It still matters for a single name:
    // "/a" matches root objects alone, "a" an object at any depth.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Scene* s : e->scenes().LoadedScenes())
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
  Engine* e = Engine::Current();
  if (!e) return;
  // Visitors may run game code (interface events): the tree holds still.
  TreeWalkGuard walk;
  auto visit = [&](GameObject* go) { return fn(go, ctx); };
  for (Scene* s : e->scenes().LoadedScenes()) {
    const std::vector<GameObject*>& roots = s->GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] && !WalkTreeImpl(roots[i], includeInactive, visit)) return;  // null: left meanwhile
  }
}

ConstructionScope::ConstructionScope() { ++RequireEngine("ConstructionScope").m_constructionDepth; }

ConstructionScope::~ConstructionScope() {
  Engine* e = Engine::Current();
  if (!e) return;
  // With two nested scopes the inner end takes the depth from 2 to 1 and returns here; the outer
  // one reaches 0 and goes on.
  if (--e->m_constructionDepth > 0) return;
  std::vector<Ref<GameObject>> built;
  // The list is taken out before any callback runs, so objects built by those callbacks are
  // collected in a fresh list and do not disturb this loop.
  built.swap(e->m_constructed);
  for (auto& r : built)
    if (GameObject* go = r.Get()) go->m_constructing = false;
  // The flags of all built objects are cleared by now, so a callback of the first that reaches a
  // later one no longer finds it under construction.
  TreeWalkGuard walk;
  for (auto& r : built) {
    GameObject* go = r.Get();
    if (!go) continue;
    for (size_t i = 0; i < go->m_components.size(); ++i)
      if (Behaviour* b = AsBehaviour(go->m_components[i].get())) b->Transition(Behaviour::LifeEvent::Refresh);
  }
}

}  // namespace engine
