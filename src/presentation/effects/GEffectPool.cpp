/*
 * Lets the base pool make the instance, then puts a GEffect on it when it has an object.
 */
#include "presentation/effects/GEffectPool.h"

#include "presentation/effects/GEffect.h"

GEffectPool::Item GEffectPool::CreateItem(const Template& sourceObject, const std::any& customData) {
  Item item = GPrefabPool::CreateItem(sourceObject, customData);
  if (engine::GameObject* go = item.Get()) GEffect::CreateNew(go);
  return item;
}
