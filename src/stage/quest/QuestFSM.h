#pragma once
// The component authors put on a quest graph's object: the quest machine with
// the finders over the loaded scenes and the authoring of the steps'
// parameter objects. "All graphs" are the QuestFSM components of active
// objects in the loaded scenes, in hierarchy order.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/quest/QuestFSMInternal.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quest {

class QuestFSM : public QuestFSMInternal {
 public:
  static constexpr const char* kComponentMenu = "Quest/QuestFSM";

  // The first (all) graphs whose _QuestID equals id; null (none) without one.
  static QuestFSM* FindFSM(int32_t id);
  static std::vector<QuestFSM*> FindFSMs(int32_t id);
  // The same among the components of one object.
  static QuestFSM* FindFSM(const engine::GameObject* gameObject, int32_t id);
  static std::vector<QuestFSM*> FindFSMs(const engine::GameObject* gameObject, int32_t id);
  // The first graph marked as the tutorial's, or null.
  static QuestFSM* FindTutorialFSM();

  // Authoring: the parameter object of the state's main step, by its class
  // kind: an existing one moves to the place; otherwise a new object is made
  // there as a child of the graph's object (named after its class, most with
  // the next number of their kind) and given to the step. Null for a state
  // without a main step, a step of the wrong class or a kind without one.
  // The tutorial's kinds (6 to 11) make theirs through the maker registered
  // for the kind (the tutorial's steps and implements live with it).
  engine::Component* CreateSequenceParameter(State* state, const engine::Vector3& spawnLocation) override;
  using ParameterMaker = std::function<engine::Component*(QuestFSM&, StateBehaviour*, const engine::Vector3&)>;
  static void RegisterParameterMaker(Quest_Class_Type type, ParameterMaker maker);
  // The number after the highest one in the objects' names ("0" without any).
  static std::string GetObjectNumber(const std::vector<engine::Component*>& components);

  BOOST_DESCRIBE_CLASS(QuestFSM, (QuestFSMInternal), (), (), ())
};

}  // namespace Quest
