#pragma once
// The component authors put on a stage's graph object: the phase machine with
// the finders over the loaded scenes and the authoring of the steps' parameter
// objects. "All machines" are the PhaseFSM components of active objects in the
// loaded scenes, in hierarchy order.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "stage/phase/PhaseFSMInternal.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Phase {

class PhaseFSM : public PhaseFSMInternal {
 public:
  static constexpr const char* kComponentMenu = "Phase/PhaseFSM";

  // The first machine, or null.
  static PhaseFSM* FindFSM();
  // The first (all) machines whose fsmName equals the name (exact, case-sensitive).
  static PhaseFSM* FindFSM(std::string_view name);
  static std::vector<PhaseFSM*> FindFSMs(std::string_view name);
  // The same among the components of one object.
  static PhaseFSM* FindFSM(const engine::GameObject* gameObject, std::string_view name);
  static std::vector<PhaseFSM*> FindFSMs(const engine::GameObject* gameObject, std::string_view name);

  // Authoring: the parameter object of the state's main step, by its class
  // kind: an existing one moves to the place; otherwise a new object is made
  // there as a child of the graph's object (named after its class, most with
  // the next number of their kind) and given to the step. Null for a state
  // without a main step, a step of the wrong class or a kind without a
  // parameter object; the PvP spawn makes whichever of its two is missing and
  // answers null.
  engine::Component* CreateSequenceParameter(State* state, const engine::Vector3& spawnLocation) override;
  // The number after the highest one in the objects' names (the digits of a
  // name read as a number, plus one), "0" without any; names without digits
  // count for nothing.
  static std::string GetObjectNumber(const std::vector<engine::Component*>& components);

  BOOST_DESCRIBE_CLASS(PhaseFSM, (PhaseFSMInternal), (), (), ())
};

}  // namespace Phase
