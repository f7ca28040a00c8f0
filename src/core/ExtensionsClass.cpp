/*
 * Searches object hierarchies and carries notifications up the parent chain to one bound receiver
 * function. Posting checks the sender and starts a routine, which waits a frame and then runs the
 * synchronous walk; that walk can also be called directly.
 */
#include "core/ExtensionsClass.h"

#include "engine/GameObject.h"

namespace ExtensionsClass {

namespace {
// A function-local static is ready on first use, so binding works even during static
// initialisation elsewhere.
NotifyReceiver& Receiver() {
  static NotifyReceiver receiver = nullptr;
  return receiver;
}
}  // namespace

void BindNotifyReceiver(NotifyReceiver receiver) { Receiver() = receiver; }

engine::GameObject* FindSceneObjectInChildrenByName(engine::GameObject* value, std::string_view name, bool bContains) {
  if (engine::IsNullOrDestroying(value)) return nullptr;
  engine::GameObject* found = nullptr;
  value->WalkTree(true, [&](engine::GameObject* go) {
    const std::string& n = go->GetName();
    if (bContains ? n.find(name) != std::string::npos : n == name) found = go;
    // Returning false ends the walk, which keeps the first match from being overwritten by a later
    // one.
    return found == nullptr;
  });
  return found;
}

bool IsChild(const engine::GameObject* value, const engine::GameObject* Target) {
  if (!Target || !value) return false;
  // The climb starts at Target itself, so an object counts as its own child.
  for (const engine::Transform* t = Target->transform(); t; t = t->parent())
    if (t->gameObject() == value) return true;
  return false;
}

void SendNotifyMsg(engine::Behaviour* sender, eNOTIFY_MSG eMsg, ObjectArray Param) {
  if (engine::IsNullOrDestroying(sender) || !sender->gameObject()->activeInHierarchy()) return;
  sender->StartCoroutine(SendNotifyMsgASync(sender->gameObject(), eMsg, std::move(Param)));
}

void SendNotifyMsg(engine::Behaviour* sender, engine::GameObject* Target, eNOTIFY_MSG eMsg, ObjectArray Param) {
  // The sender must be active because it runs the routine; the target's own activity is not
  // tested.
  if (engine::IsNullOrDestroying(sender) || !sender->gameObject()->activeInHierarchy()) return;
  if (engine::IsNullOrDestroying(Target)) return;
  sender->StartCoroutine(SendNotifyMsgASync(Target, eMsg, std::move(Param)));
}

engine::Routine SendNotifyMsgASync(engine::GameObject* value, eNOTIFY_MSG eMsg, ObjectArray Param) {
  // The reference is taken before the wait, since the raw pointer may dangle a frame later. Param
  // is a by-value parameter so that the routine owns it across the wait.
  engine::Ref<engine::GameObject> source(value);
  co_await engine::NextFrame{};
  // Gone means destroyed; an object whose destruction is still pending this frame
  // takes its notification.
  engine::GameObject* go = source.Get();
  if (!go) co_return;
  SendNotifyMsgSync(go, eMsg, Param);
}

bool SendNotifyMsgSync(engine::GameObject* value, eNOTIFY_MSG eMsg, const ObjectArray& Param) {
  if (!value) return false;
  const NotifyReceiver receiver = Receiver();
  if (!receiver) return false;
  // Handlers may re-parent or destroy objects: the walk follows references.
  engine::Ref<engine::Transform> node(value->transform());
  while (engine::Transform* t = node.Get()) {
    // The parent is noted before the receiver runs, so a handler that moves or destroys this node
    // does not divert the walk; if the parent itself is destroyed, the loop ends.
    engine::Ref<engine::Transform> parent(t->parent());
    if (receiver(t->gameObject(), value, eMsg, Param)) return true;
    node = parent;
  }
  return false;
}

}  // namespace ExtensionsClass
