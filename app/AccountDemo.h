#pragma once
// The account SDK's demo screen as the client runs it without a screen: the
// screen's scene object, a drawing pass in every frame (after LateUpdate), and
// the buttons named
// on the command line pressed one after another (every third frame, so that the
// SDK's answer has arrived), each followed by the text area's content on the
// standard output ("demo: [caption] text"). Main thread only.

#include <cstddef>
#include <string>
#include <vector>

class DPASDKDemo;

class AccountDemo {
 public:
  explicit AccountDemo(std::vector<std::string> presses);
  // The frames the presses need, with their answers.
  int FramesNeeded() const { return static_cast<int>(m_presses.size() + 1) * kFramesPerPress + 1; }
  // After each frame step.
  void AfterFrame();
  // Prints the answer of the last press, if it was not printed yet.
  void Finish();

 private:
  static constexpr int kFramesPerPress = 3;
  DPASDKDemo* Screen() const;

  std::vector<std::string> m_presses;
  size_t m_next = 0;
  int m_frame = 0;
  std::string m_pending;  // the caption pressed last, its answer not printed yet
  bool m_hasPending = false;
};
