#pragma once
// The base of the pre-game states: each step does its work in task groups and
// moves the chain on from their finish callbacks.

class GPreProcessState {
 public:
  virtual ~GPreProcessState() = default;
  virtual void OnBegin() {}
  virtual void Update() {}
  virtual void OnEnd() {}
};
