#pragma once
// The base of the payloads an animation signal carries (no fields of its own).

class GSEvent_Base {
 public:
  virtual ~GSEvent_Base() = default;
};
