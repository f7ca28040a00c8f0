#pragma once
// The flight engine: every running projectile flight, stepped once per frame
// in the order they were added.
//
// Contract: the manager owns its flights. A flight whose data has IsEnded is
// dropped on the next frame, before it could step again; Remove and RemoveAll
// drop at once, without callbacks and without touching the data. A removal
// during the frame's walk (an arrival callback that removes its projectile)
// takes the flight out of the walk at once and frees it after the walk, so a
// flight pointer stays valid until then. Flights step before the projectiles
// (GProjectileMgr), after the world's objects. The step allocates nothing.
// A scene-object singleton made on first use, kept across scene loads.
// Main thread only.

#include <list>
#include <memory>
#include <vector>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"

class GTweener;
namespace engine {
class GameObject;
}

class GTweenerMgr : public GSingletoneByComponent<GTweenerMgr> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::Flights;
  using List = std::list<std::unique_ptr<GTweener>>;

  GTweenerMgr();
  ~GTweenerMgr() override;

  void Update() override;
  // One frame of `deltaTime` seconds (Update steps with the frame's time).
  void Step(float deltaTime);

  GTweener* Add(std::unique_ptr<GTweener> tweener);
  void Remove(GTweener* tweener);
  void Remove(engine::GameObject* sceneObject);
  // The first flight whose projectile has that resource object.
  GTweener* Find(engine::GameObject* sceneObject) const;
  void RemoveAll();
  // The one-pass step: an ended flight is dropped at once, the others step.
  void PickDelete();

  size_t Count() const { return m_List.size(); }
  const List& GetList() const { return m_List; }

  List m_List;
  std::vector<List::iterator> m_Nodes;

 private:
  void Note(List::iterator node);
  void DropNoted();
  bool m_Walking = false;
};
