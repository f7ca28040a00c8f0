#pragma once
// GUtil: small list and array operations.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ICopyable.h"

namespace GUtil {

// Appends the name unless it is empty or already in the list.
inline void AddUnique(std::vector<std::string>& list, const std::string& itemName) {
  if (itemName.empty() || std::find(list.begin(), list.end(), itemName) != list.end()) return;
  list.push_back(itemName);
}

// Appends the item unless an equal one is in the list.
template <class T>
void AddUnique(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// A new list of the elements for which `predicate(new list so far, element)` holds.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list, const std::function<bool(const std::vector<T>&, const T&)>& predicate) {
  std::vector<T> out;
  for (const T& e : list)
    if (predicate(out, e)) out.push_back(e);
  return out;
}

// Makes `list` equal to `target` in place: shared positions are overwritten,
// surplus elements of `list` removed, extra ones of `target` appended.
template <class T>
void ListOneValueCopy(std::vector<T>& list, const std::vector<T>& target) {
  if (target.size() < list.size()) {
    list.resize(target.size());
    std::copy(target.begin(), target.end(), list.begin());
    return;
  }
  for (size_t i = 0; i < target.size(); ++i) {
    if (i < list.size())
      list[i] = target[i];
    else
      list.push_back(target[i]);
  }
}

// The same shape for shared elements that copy themselves: `list` keeps its own
// element objects for the positions both have.
template <class P>
  requires requires(P p, const P& q) { p->CopyFromAnother(*q); }
void ListClassValueCopy(std::vector<P>& list, const std::vector<P>& target) {
  size_t shared = std::min(list.size(), target.size());
  for (size_t i = 0; i < shared; ++i) list[i]->CopyFromAnother(*target[i]);
  if (list.size() > target.size())
    list.resize(target.size());
  else
    list.insert(list.end(), target.begin() + static_cast<std::ptrdiff_t>(shared), target.end());
}

// The element after the first one equal to `item` (the first after the last);
// `item` itself when it is not there.
template <class T>
T GetArrayNextItem(const std::vector<T>& array, const T& item) {
  auto it = std::find(array.begin(), array.end(), item);
  if (it == array.end()) return item;
  ++it;
  return it == array.end() ? array.front() : *it;
}

// The element before the first one equal to `item` (the last before the first);
// `item` itself when it is not there.
template <class T>
T GetArrayPrevItem(const std::vector<T>& array, const T& item) {
  auto it = std::find(array.begin(), array.end(), item);
  if (it == array.end()) return item;
  return it == array.begin() ? array.back() : *(it - 1);
}

// A new array of the elements not equal to `removeValue`, in order.
template <class T>
std::vector<T> RemoveItem(const std::vector<T>& array, const T& removeValue) {
  std::vector<T> out;
  out.reserve(array.size());
  for (const T& e : array)
    if (!(e == removeValue)) out.push_back(e);
  return out;
}

}  // namespace GUtil
