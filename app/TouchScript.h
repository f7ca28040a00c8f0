#pragma once
// A touch script: what a player does, one step per line, run against the
// client frame by frame. Blank lines and text after "#" are ignored.
//
//   wait window NAME [SECONDS]     until the window (top-level panel) NAME shows; NAME
//                                  may list several ("A|B"), each matching a window of
//                                  that name or one whose name begins with it
//   wait closed NAME [SECONDS]     until no window NAME ("A|B": none of them) shows
//   wait text TEXT... [in SECONDS] until a shown window carries TEXT
//   wait mode MODE [SECONDS]       until the game mode MODE has begun (eModeType name; "A|B"
//                                  for either)
//   wait tutorial STEP... [in SECONDS]
//                                  until the battle tutorial's step graph is in the state STEP
//   wait pregame STATE [SECONDS]   until the pre-game state is STATE (ePreProcess name)
//   wait alert [SECONDS]           until a native alert is open
//   wait avatar [SECONDS]          until the own character stands in the field
//   wait arrive X Z [R] [SECONDS]  until the avatar is within R (default 1) of (X, Z)
//   wait still [SECONDS]           until the avatar stands in the field and walks no more
//   wait stop [SECONDS]            the same, and the walk asked for last has ended as the
//                                  server ends it: its stop has come (not a stop of an
//                                  earlier move), or its refusal, or the client's own stop,
//                                  stick move or field's load ended it (see
//                                  RoadReport::WalkOwed); a touch after it meets the
//                                  avatar where the server has it
//   wait seconds S                 lets S seconds of game time pass
//   wait answers [SECONDS]         until no request waits for its answer: every request
//                                  sent whose answers the handler table names has met one
//                                  of them (or a refusal), or been given up as the client
//                                  gives it up, and the wait indicator is closed
//   wait object NAME [SECONDS]     until the object NAME (a name, a path "a/b", or names each
//                                  below the one before, as tap finds them) is active
//   tap NAME                       touches the centre of the interface object NAME,
//                                  holds it a frame and lifts. NAME: a name, a path
//                                  "a/b" from a scene root, or else names each found
//                                  below the one before at any depth ("Window/Button")
//   tap-text TEXT... [in NAME]     touches the centre of the first control of a shown
//                                  window (active, taking touches) that shows TEXT as a
//                                  label's whole text, its own or one below it: a card of
//                                  a list by its name, wherever the list put it; with "in
//                                  NAME" only below the active object NAME (a name or path)
//   tap-at X Y                     touches the screen pixel (X, Y)
//   tap-field X Z                  touches the ground of the field at (X, Z), at the land's
//                                  height there, through the main camera (a character in
//                                  front of that point takes the touch); fails where a
//                                  control of a window covers that point (the control
//                                  would take the touch)
//   walk X Z [R [SECONDS]]         walks the avatar to within R (default 1) of (X, Z) by
//                                  touches on the ground, as a player does from wherever
//                                  the avatar stands: each touch at most 4 units along the
//                                  way, on the screen, on the ground (not on a character)
//                                  and under no control (nearer, or to either side, where
//                                  the point ahead is not), again whenever the avatar
//                                  stands still; fails where no such point is left
//   drag X Y DX DY FRAMES|Ns       puts a finger down at the screen pixel (X, Y), moves it
//                                  by (DX, DY) over four frames, holds it FRAMES frames
//                                  (or, written "1.5s", that many seconds of game time
//                                  from the finger's down, whatever the frames' lengths)
//                                  and lifts it; reports whether the on-screen joystick
//                                  showed and how far the avatar went
//   play-cards until NAME [SECONDS]
//                                  plays the battle hand as a player does until the window
//                                  NAME ("A|B") shows: whenever the hand takes a card, taps
//                                  the first card that can be played now (its MP paid, no
//                                  cast under way) and lifts in the next frame; the next
//                                  tap waits until that card has left the hand (or half a
//                                  second of frames); a card that aims at an enemy gets a
//                                  tap on the living enemy (a monster, a duel's opponent) nearest
//                                  to the avatar; reports
//                                  the card, what took the tap and the target. A card
//                                  aimed at the ground gets a tap on the ground at that
//                                  enemy's feet; either tap goes to the nearest enemy
//                                  that no control (the hand, a window) covers
//   aim [SECONDS]                  once a card being played aims (at an enemy or the
//                                  ground), touches its target as play-cards does
//   type NAME TEXT...              types TEXT into the input field on NAME
//   show NAME                      prints the active objects below NAME, one a line (to
//                                  find the names a script taps), with the screen pixel
//                                  of each that takes touches and the name of the sprite
//                                  or texture each picture shows ("Icon [Item_Box_01]")
//   press ok | cancel              answers the native alert
//   press back                     presses the device's back key (and lets go in the
//                                  next frame): closes the top window
//   when window NAME: STEP         runs STEP only while the window NAME shows
//   when mode MODE: STEP           runs STEP only in the game mode MODE ("A|B")
//   when shown NAME: STEP          runs STEP only while an active object NAME (a name, or
//                                  a path "a/b") exists: a button, a row, a mark
//   when text TEXT...: STEP        runs STEP only while a shown window carries TEXT
//   when level N: STEP             runs STEP only while the own character is at level N or
//                                  above (a stage fought until a level is reached)
//   when vp N: STEP                runs STEP only while the own character's vitality is N
//                                  or more (a mode whose entry costs it)
//   unless window|mode|shown|text|level|vp ...: STEP
//                                  the opposite: runs STEP only while the condition does
//                                  not hold. Conditions may follow each other ("when
//                                  shown A: unless shown B: STEP"): all must hold. A
//                                  second run of a script skips with these what the
//                                  first did ("unless text Guild Hero: ...")
//   include FILE                   the steps of FILE (relative to the including
//                                  script's folder), in its place
//
// A wait fails once its time (default 30 s of game time) has passed, and at
// least a quarter of it in real time: the game clock of a fast run goes far
// ahead of the wall clock, and a download or a server answer takes real time,
// more of it on a loaded machine. A step that fails stops the script with the
// reason.
//
// A touch (or the back key) that would land in a window that has parts made
// in this frame, yet to start, is held a frame (once): the run looks at the
// window for blank boxes just before the touch, and those parts fill their
// boxes as they start. A touch aimed at an object goes to where the object
// stands after that frame.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class RoadReport;
namespace engine {
class GameObject;
}

class TouchScript {
 public:
  // What a card being played aims at, by its battle control's guide.
  enum class Aim { None, Enemy, Ground };
  struct Step {
    int line = 0;
    std::string file;         // the included file the step comes from ("" the script itself)
    std::string text;         // the line as written, for messages
    struct Condition {
      std::string kind;   // "window", "mode", "shown", "text" or "level"
      std::string what;   // "when window NAME:" / "when text TEXT:" ...: the NAME, MODE or TEXT
      bool negate = false;  // "unless": the step runs while the condition does not hold
    };
    std::vector<Condition> conditions;  // all must hold for the step to run
    std::string verb;         // "wait", "tap", ...
    std::vector<std::string> args;
  };
  enum class State { Running, Done, Failed };

  // False with the line and the reason when the text is not a script.
  // `folder`: where the files it includes are found ("" the working folder).
  static std::optional<TouchScript> Parse(const std::string& text, std::string& error, const std::string& folder = "");
  static std::optional<TouchScript> Load(const std::string& path, std::string& error);

  // Before the frame's engine step: injects the touches of the current step.
  // After it: checks its wait and moves on. `gameTime`: the seconds of game
  // time since the run began.
  void BeforeFrame(RoadReport& report);
  void AfterFrame(RoadReport& report, double gameTime);

  // Done once the last step has ended and no finger or key it put down is
  // still down or held.
  State state() const {
    return m_state == State::Done && (m_held || m_lift || m_backUp || m_drag) ? State::Running : m_state;
  }
  const std::string& failure() const { return m_failure; }
  size_t StepsDone() const { return m_index; }
  size_t StepCount() const { return m_steps.size(); }
  // The line of the step being run ("" once done).
  std::string Current() const { return m_index < m_steps.size() ? m_steps[m_index].text : std::string(); }

 private:
  static bool ParseInto(const std::string& text, const std::string& folder, const std::string& file, int depth,
                        std::vector<Step>& steps, std::string& error);
  // Whether the step's condition lets it run; else what was not met, for the skip's line.
  static bool ConditionHolds(const RoadReport& report, const Step& step, std::string& unmet);
  bool Start(RoadReport& report, const Step& step);  // false: failed (m_failure set)
  bool WaitDone(RoadReport& report, const Step& step, double gameTime);
  // Whether the avatar stands within R of (X, Z) (the step's words).
  static bool Arrived(const RoadReport& report, const std::string& x, const std::string& z, const std::string& r);
  double WaitSeconds(const Step& step) const;
  void Fail(const Step& step, const std::string& why);
  void Next();

  std::vector<Step> m_steps;
  size_t m_index = 0;
  State m_state = State::Running;
  std::string m_failure;
  bool m_started = false;
  double m_stepGameStart = -1;
  std::chrono::steady_clock::time_point m_stepRealStart;
  bool m_lift = false;          // a finger is down: lift it in the next frame
  // A tap's finger stays down this many frames more before its lift, as a
  // finger does: the windows hear of a press a frame after it (their
  // notifications are delivered in the next frame), and a lift in that same
  // frame would click before they heard of the press.
  static constexpr int kTapHoldFrames = 1;
  int m_hold = 0;
  bool m_backUp = false;        // the back key is down: let go in the next frame
  engine::Vector2 m_liftAt{};
  // A drag under way: where the finger went down and goes, the frames done
  // and to go (or the game seconds to hold it from its down), whether the
  // joystick showed, and where the avatar stood.
  struct Drag {
    engine::Vector2 from, to;
    int frame = 0, frames = 0;
    std::optional<double> holdSeconds;
    double downAt = 0;  // the engine's unscaled time at the down
    bool joystickShown = false;
    std::optional<engine::Vector3> avatarFrom;
  };
  std::optional<Drag> m_drag;
  // One frame of the drag; true while it goes on.
  bool DragFrame(RoadReport& report);
  // play-cards: the card last tapped (its RefID, 0 none) and the frames since.
  int32_t m_cardTapped = 0;
  int m_framesSinceCard = 0;
  int m_framesSinceTarget = 0;  // while a card aims: frames since its aim began
  // One frame of play-cards: a tap on a card that can be played, if any.
  void PlayCardsFrame(RoadReport& report);
  // walk: the frames since its last touch on the ground, and those the avatar
  // has stood still.
  int m_walkFrames = 0;
  int m_walkStill = 0;
  std::chrono::steady_clock::time_point m_walkTouched;  // the last touch's time
  // One frame of a walk: a touch on the next point of the way once the
  // avatar stands still; false (m_failure set) when no point is free.
  bool WalkFrame(RoadReport& report, const Step& step);
  // aim: its touch has gone down.
  bool m_aimed = false;
  // Touches the nearest enemy a touch reaches for the aim; false when none.
  bool TouchTarget(RoadReport& report, Aim aim);
  // A finger goes down at the screen point, on `target` when the touch aims at
  // an object (the report looks at the windows it lands in first), or, when
  // the report holds it, in the next frame.
  void TouchDown(RoadReport& report, engine::Vector2 at, engine::GameObject* target = nullptr);
  // The back key goes down now, or in the next frame when the report holds it.
  void BackKeyDown(RoadReport& report);
  // A touch or the back key held a frame by the report.
  struct Held {
    bool backKey = false;
    engine::Vector2 at{};
    std::optional<engine::Ref<engine::GameObject>> target;
  };
  std::optional<Held> m_held;
  // Puts down what was held; false when nothing was.
  bool DownHeld(RoadReport& report);
};
