/*
 * Sets keys and mouse buttons between frames and checks what the queries answer inside the
 * following frames. A change made through the setters becomes visible only when the next Step
 * begins, and it then holds for that whole frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Notes, each Update, which of the key queries hold.
struct KeyWatcher : Behaviour {
  std::vector<std::vector<bool>> frames;
  void Update() override {
    frames.push_back({Input::GetKeyDown(KeyCode::F1), Input::GetKey(KeyCode::F1), Input::GetKeyUp(KeyCode::F1),
                      Input::GetMouseButtonDown(0), Input::GetMouseButton(0)});
  }
};
}  // namespace

class InputKeysTest : public testsupport::EngineTest {};

TEST_F(InputKeysTest, APressCountsForTheWholeNextFrame) {
  auto* w = GameObject::Create("w")->AddComponent<KeyWatcher>();
  Step();  // Start
  // Drops the frames noted while starting up, so that the list begins with the press.
  w->frames.clear();
  Input::SetKey(KeyCode::F1, true);
  Input::SetMouseButton(0, true);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1));  // not before the frame
  Step(2);
  Input::SetKey(KeyCode::F1, false);
  Input::SetMouseButton(0, false);
  // The release is seen in the first of these frames; the second shows that the up signal lasts
  // one frame only.
  Step(2);
  using F = std::vector<bool>;
  EXPECT_EQ(w->frames, (std::vector<F>{
                           {true, true, false, true, true},     // pressed this frame
                           {false, true, false, false, true},   // held
                           {false, false, true, false, false},  // released this frame
                           {false, false, false, false, false},
                       }));
}

TEST_F(InputKeysTest, ATapBetweenTwoFramesStillCountsAsAPress) {
  // Both changes come before any frame, so the next one must report down, held and up together, or
  // a quick tap would be lost.
  Input::SetKey(KeyCode::Space, true);
  Input::SetKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // A button that was never set reads as not pressed.
  EXPECT_FALSE(Input::GetMouseButton(7));
  Input::SetMousePosition({10, 20});
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
}
