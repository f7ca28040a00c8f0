#pragma once
// What the interface's background catcher asks of the active field touch mode
// (the world's GTouchType implements it): each call first picks the field
// object under the current touch and, when there is one, runs the mode's
// matching callback. A mode sets itself on the catcher when it begins and
// clears itself when it ends (GWorldWindows::SetFieldTouch).

class IGTouchType {
 public:
  virtual ~IGTouchType() = default;
  virtual void onClick() = 0;
  virtual void onPress(bool bPress) = 0;
  virtual void onDragStart() = 0;
  virtual void onDrag() = 0;
  virtual void onDragEnd() = 0;
};
