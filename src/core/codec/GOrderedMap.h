#pragma once
// A map that keeps its entries in insertion order: the order in which a JSON
// object listed them. Lookups are linear, which suits the small maps of the
// protocol (property bags, per-object maps of one message). Setting a key that
// is already there replaces its value in place.

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

template <class K, class V>
class GOrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  GOrderedMap() = default;
  GOrderedMap(std::initializer_list<value_type> items) {
    for (const auto& it : items) insert_or_assign(it.first, it.second);
  }

  iterator begin() { return m_Items.begin(); }
  iterator end() { return m_Items.end(); }
  const_iterator begin() const { return m_Items.begin(); }
  const_iterator end() const { return m_Items.end(); }
  size_t size() const { return m_Items.size(); }
  bool empty() const { return m_Items.empty(); }
  void clear() { m_Items.clear(); }
  void reserve(size_t n) { m_Items.reserve(n); }

  template <class Q>
  iterator find(const Q& key) {
    return std::find_if(m_Items.begin(), m_Items.end(), [&](const value_type& e) { return e.first == key; });
  }
  template <class Q>
  const_iterator find(const Q& key) const {
    return std::find_if(m_Items.begin(), m_Items.end(), [&](const value_type& e) { return e.first == key; });
  }
  template <class Q>
  bool contains(const Q& key) const {
    return find(key) != end();
  }

  // The entry of `key`, made with a default value at the end when missing.
  template <class Q>
  std::pair<iterator, bool> try_emplace(Q&& key) {
    auto it = find(key);
    if (it != end()) return {it, false};
    if (m_Items.capacity() == 0) m_Items.reserve(8);
    m_Items.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Q>(key)), std::forward_as_tuple());
    return {std::prev(m_Items.end()), true};
  }
  template <class Q>
  V& operator[](Q&& key) {
    return try_emplace(std::forward<Q>(key)).first->second;
  }
  template <class Q, class W>
  void insert_or_assign(Q&& key, W&& value) {
    (*this)[std::forward<Q>(key)] = std::forward<W>(value);
  }
  template <class Q>
  bool erase(const Q& key) {
    auto it = find(key);
    if (it == end()) return false;
    m_Items.erase(it);
    return true;
  }

  friend bool operator==(const GOrderedMap& a, const GOrderedMap& b) { return a.m_Items == b.m_Items; }

 private:
  std::vector<value_type> m_Items;
};
