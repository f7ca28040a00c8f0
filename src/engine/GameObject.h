#pragma once
// Game objects: a name, a tag, a layer, an active flag, a transform and components.
//
// The engine owns every game object; a game object owns its components. Code keeps
// `Ref<GameObject>` / `Ref<SomeComponent>` (or a raw pointer for the duration of a
// call). `Object::Destroy` is deferred to the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an active game object with a transform at the root of the active scene,
  // or under `parent` when one is given.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return m_transform; }
  Scene* scene() const { return m_scene; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "a game object has exactly one transform");
    auto comp = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = comp.get();
    detail::PrepareComponent(*raw);
    return AttachComponent(std::move(comp)) ? raw : nullptr;
  }
  // Adds a component made elsewhere (for example by a type registry); returns
  // it, or null when its own Awake destroyed it at once.
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    WalkTree(includeInactive, [&](GameObject* go) {
      found = go->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    WalkTree(includeInactive, [&](GameObject* go) {
      for (T* t : go->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = m_transform; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  // The components' list comes from the engine's block pool, like the components.
  using ComponentList = std::vector<std::unique_ptr<Component>, detail::PoolAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return m_components; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool value);

  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  // Walks this object and its descendants depth first (pre-order); the visitor
  // returns false to stop. Inactive subtrees are skipped unless includeInactive.
  template <class F>
  void WalkTree(bool includeInactive, F&& visit) const {
    WalkTreeImpl(const_cast<GameObject*>(this), includeInactive, visit);
  }

  // An active game object in the loaded scenes by name, or by a path "a/b/c"
  // starting at a root object.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // The first component of class T on an object active in the hierarchy of the
  // loaded scenes (objects kept across loads included), in hierarchy order.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachLoadedObject(includeInactive, [&](GameObject* go) {
      found = go->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachLoadedObject(includeInactive, [&](GameObject* go) {
      for (T* t : go->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Visits every game object of the loaded scenes in hierarchy order.
  template <class F>
  static void ForEachLoadedObject(bool includeInactive, F&& visit) {
    VisitLoaded(includeInactive, [](GameObject* go, void* ctx) { return (*static_cast<F*>(ctx))(go); }, &visit);
  }

 private:
  friend class Engine;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Behaviour;
  friend class ConstructionScope;
  friend class ObjectTemplate;  // builds template previews outside every scene
  friend class TreeWalkGuard;
  GameObject() { m_kind = Kind::GameObject; }

  template <class F>
  static bool WalkTreeImpl(GameObject* go, bool includeInactive, F& visit, bool includeDestroying = false) {
    if ((!includeDestroying && go->IsDestroying()) || (!includeInactive && !go->m_activeInHierarchy)) return true;
    if (!visit(go)) return false;
    // By index: a visitor may add children (the walks that run game code hold
    // the tree still otherwise).
    const std::vector<Transform*>& children = go->m_transform->children();
    for (size_t i = 0; i < children.size(); ++i)
      if (!WalkTreeImpl(children[i]->gameObject(), includeInactive, visit, includeDestroying)) return false;
    return true;
  }
  // Every object of the subtree, those being destroyed included.
  template <class F>
  void WalkWholeTree(F&& visit) {
    WalkTreeImpl(this, true, visit, true);
  }
  using VisitFn = bool (*)(GameObject*, void*);
  static void VisitLoaded(bool includeInactive, VisitFn fn, void* ctx);

  // Recomputes activeInHierarchy for this subtree and runs the callbacks.
  void UpdateActiveInHierarchy();
  void SetSceneRecursive(Scene* scene);

  Transform* m_transform = nullptr;
  ComponentList m_components;
  Scene* m_scene = nullptr;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  size_t m_objectIndex = 0;  // index in the engine's object list
  size_t m_rootSlot = SIZE_MAX;  // index in its scene's root list; SIZE_MAX when not listed there
  bool m_constructing = false;  // inside a ConstructionScope: callbacks wait
};

// Component helpers that need the game object.
// The game object that `o` is, or null.
inline GameObject* AsGameObject(Object* o) {
  return o && o->engineKind() == Object::Kind::GameObject ? static_cast<GameObject*>(o) : nullptr;
}

inline Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }
template <class T>
T* Component::GetComponent() const {
  return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return m_gameObject ? m_gameObject->GetComponentInParent<T>() : nullptr;
}

// While alive, components added to new objects wait with Awake/OnEnable until the
// scope ends, so that a builder (or a template instantiation) can set their fields
// first. Scopes nest; the outermost end runs the callbacks in creation order.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
