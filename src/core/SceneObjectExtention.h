#pragma once
// Scene-object extensions: tests for destroyed objects, the material instances
// of renderers, and list operations that keep a list free of repeats or take
// groups of values out.

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace SceneObjectExtention {

// True when the object is missing or destroyed (or its destruction is pending).
bool IsDestroyed(const engine::GameObject* gameObj);
// True when the component, or its scene object, is missing or destroyed.
bool IsDestroyed(const engine::Component* obj);
// The renderer's own material instance of the object; none for a destroyed
// object or one without a renderer.
std::shared_ptr<engine::Material> GetMaterial(engine::GameObject* targetObj);
// The own material instances of the renderers that are not destroyed, in
// renderer order, then material order, each once, that pass `chekcFunc`.
std::vector<std::shared_ptr<engine::Material>> GetMaterials(
    const std::vector<engine::Renderer*>* renderers,
    const std::function<bool(const std::shared_ptr<engine::Material>&)>& chekcFunc = nullptr);

// Appends, in order, each element of `addList` that `sourceList` does not hold
// yet (a value repeated in `addList` goes in once).
template <class T>
void AddRangeEx(std::vector<T>& sourceList, std::span<const T> addList) {
  for (const T& e : addList)
    if (std::find(sourceList.begin(), sourceList.end(), e) == sourceList.end()) sourceList.push_back(e);
}
template <class T>
void AddRangeEx(std::vector<T>& sourceList, const std::vector<T>& addList) {
  AddRangeEx(sourceList, std::span<const T>(addList));
}

// Removes from `sourceList` every element equal to an element of `removeList`.
template <class T>
void RemoveRangeEx(std::vector<T>& sourceList, const std::vector<T>& removeList) {
  for (const T& r : removeList) std::erase_if(sourceList, [&](const T& d) { return d == r; });
}

}  // namespace SceneObjectExtention
