#pragma once
// A tap handler of the ground whose hooks do nothing; no touch type uses it.

class GTouch_BGCollision {
 public:
  void OnTouchStart() {}
  void OnTouchDown() {}
  void OnTouchUp() {}
};
