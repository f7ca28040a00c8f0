#pragma once
// How the pools treat an item handle: `std::shared_ptr<T>` for plain objects,
// `T*` or `engine::Ref<T>` for engine objects. Items are compared by identity;
// none is an empty handle (a Ref whose object is gone counts as none). Only
// shared_ptr items of a default-constructible class can be made without a
// handler; the other kinds then fail to be made.

#include <memory>
#include <type_traits>

#include "engine/Object.h"

template <class Item>
struct GPoolItem;

template <class T>
struct GPoolItem<std::shared_ptr<T>> {
  static bool IsNone(const std::shared_ptr<T>& i) { return !i; }
  static const void* Identity(const std::shared_ptr<T>& i) { return i.get(); }
  static std::shared_ptr<T> MakeDefault() {
    if constexpr (std::is_default_constructible_v<T>)
      return std::make_shared<T>();
    else
      return nullptr;
  }
};

template <class T>
struct GPoolItem<T*> {
  static bool IsNone(T* i) { return i == nullptr; }
  static const void* Identity(T* i) { return i; }
  static T* MakeDefault() { return nullptr; }
};

template <class T>
struct GPoolItem<engine::Ref<T>> {
  static bool IsNone(const engine::Ref<T>& i) { return i.IsNull(); }
  static const void* Identity(const engine::Ref<T>& i) { return i.Raw(); }
  static engine::Ref<T> MakeDefault() { return nullptr; }
};
