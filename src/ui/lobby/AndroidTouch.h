#pragma once
// The raw touches native code reports, by finger, for the whole run. A report
// (OnTouch) keeps the phase a frame must see: a touch stays Began until the
// end of the frame, and an ended or cancelled touch stays so; the end-of-frame
// step turns Began into Moved and drops ended and cancelled touches. Positions
// are screen pixels counted from the bottom. Enumeration is in the order the
// fingers first reported. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

class AndroidTouch {
 public:
  class Touch {
   public:
    int fingerId = 0;
    engine::Vector2 position;
    int tapCount = 0;

    engine::TouchPhase phase() const { return m_phase; }
    // Takes the reported phase under the keep rule above.
    void SetPhase(engine::TouchPhase reported);
    void BeganChecked() { m_phase = engine::TouchPhase::Moved; }

   private:
    friend class AndroidTouch;
    engine::TouchPhase m_phase = engine::TouchPhase::Began;
  };

  static AndroidTouch& instance();

  int touchCount() const { return static_cast<int>(dicTouch.size()); }
  // The touch at that position of the enumeration; none (and an empty error
  // line) past the count.
  const Touch* GetTouch(int index) const;
  void OnTouch(int pointerIndex, int fingerId, int tapCount, engine::TouchPhase phase, float x, float y);
  void OnEndOfFrame();

  std::vector<Touch> dicTouch;

 private:
  static std::unique_ptr<AndroidTouch> m_instance;
};
