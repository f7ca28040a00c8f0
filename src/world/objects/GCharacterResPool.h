#pragma once
// The pool of character models: one pool of instances per template path
// (the template pool's), each instance's GCharacterRes told when it is made
// (Create), taken (OnAllocItem), returned (OnFreeItem) and destroyed
// (Destroy). Paths: "Player/<Job>/<Job>" by job, "Monster/<PrefabFolder>/<Prefab>"
// by the monster or NPC row (names that would leave the folder give no path),
// and the substitute "Monster/DummyMonsterRes" that the synchronous monster
// and NPC roads use when their model cannot be had. A component singleton
// kept across scene loads; instances in use belong to their world objects
// until given back. Failures are warnings and none; an asynchronous request
// that fails never completes.

#include <any>
#include <string>

#include "core/GSingletoneByPrefabPool.h"
#include "masterdata/types/Type_Job.h"
#include "startup/GPrefabPool.h"

class GCharacterRes;

class GCharacterResPool : public GSingletoneByPrefabPool<GCharacterResPool> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
 public:
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;
  void DestroyItem(const Item& objItem) override;
  void OnAllocItem(const Item& allocItem, const std::any& customData) override;
  void OnFreeItem(const Item& freeItem) override;

  GCharacterRes* CreatePlayer(Type_Job job, engine::Transform* parent, const std::any& customData = {});
  void AysncCreatePlayer(Type_Job job, OnComplete onComplete, engine::Transform* parent, const std::any& customData = {});
  GCharacterRes* CreateMonster(int32_t tableId, engine::Transform* parent, const std::any& customData = {});
  GCharacterRes* CreateNpc(int32_t tableId, engine::Transform* parent, const std::any& customData = {});
  void AsyncCreateMonster(int32_t tableId, OnComplete onComplete, engine::Transform* parent,
                          const std::any& customData = {});
  void AsyncCreateNpc(int32_t tableId, OnComplete onComplete, engine::Transform* parent,
                      const std::any& customData = {});
  GCharacterRes* AllocDummyMonsterRes(engine::Transform* parent, const std::any& customData = {});

  static std::string PlayerPath(Type_Job job);
  // "Monster/" + folder + "/" + prefab; empty for an empty or refused name.
  static std::string MonsterPath(const std::string& prefabFolder, const std::string& prefab);

 private:
  GCharacterRes* AllocRes(const std::string& path, engine::Transform* parent, const std::any& customData);
};
