/*
 * Compares the object manager with the units found in the engine, in both directions, and aborts
 * through Fail at the first mismatch. The first pass checks the registered objects of four kinds
 * and collects them in a set; the second looks up the living units in that set.
 */
#include "support/WorldChecks.h"

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "support/FuzzSupport.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace fuzzsupport {

void CheckWorldHolds() {
  GObjectMgr* objects = GObjectMgr::IsSafe() ? GObjectMgr::Get() : nullptr;
  std::set<const GObject*> registered;
  if (objects)
    for (ObjectTypeId kind : {ObjectTypeId::Player, ObjectTypeId::Monster, ObjectTypeId::Npc, ObjectTypeId::Minion})
      for (GObject* o : objects->GetObjects(kind)) {
        registered.insert(o);
        FUZZ_CHECK(!o->IsDestroying() && !o->gameObject()->IsDestroying(), "a registered object is being destroyed");
        FUZZ_CHECK(objects->Find(o->GetObjectID()) == o, "a registered object is found under another id");
        const auto* unit = dynamic_cast<const GUnit*>(o);
        const auto data = unit ? unit->GetUnitData() : nullptr;
        // Hp 120 fails with HpMax 100 but passes with HpMax 0.
        if (data && (data->Hp < 0 || (data->HpMax > 0 && data->Hp > data->HpMax)))
          Fail(__FILE__, __LINE__, "a unit's HP lies outside 0 and its maximum", "Hp " + std::to_string(data->Hp),
               "HpMax " + std::to_string(data->HpMax));
      }
  // Units being destroyed or with id 0 are exempt. Without an object manager the set is empty, so
  // any other unit fails.
  for (GUnit* unit : engine::GameObject::FindObjectsOfType<GUnit>())
    if (!unit->IsDestroying() && !unit->gameObject()->IsDestroying() && unit->GetObjectID() != 0)
      FUZZ_CHECK(registered.count(unit), "a living unit is not in the object manager");
}

}  // namespace fuzzsupport
