#pragma once
// List operations that keep a list free of repeats or take groups of values out.

#include <algorithm>
#include <span>
#include <vector>

namespace SceneObjectExtention {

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
