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

  BOOST_DESCRIBE_CLASS(PhaseFSM, (PhaseFSMInternal), (), (), ())
};

}  // namespace Phase
