#pragma once
// The account of a run, one line per step as it happens: the pre-game state
// and the game mode as they change, the windows shown (every active top-level
// interface panel on a virtual screen: the window manager's visible root, or
// a scene's own such as the launcher's start pages; with the texts of its
// labels. A window loaded and kept under the hidden root is no player's to
// see) and closed, native alerts,
// the requests and replies of the game connection by op-code name, the
// player's currencies and bag after each step of the script that changed them
// ("purse: gold 1200, crystal 30, ...; bag 4": the items in the bag), the
// bundles fetched with a progress bar of the patch, the avatar's position
// once it stands in the field, and the steps of the battle tutorial (its
// requests and replies marked "(simulated)": the client's own stand-in
// server answers them). In a combat field (a stage's, an arena's, a mode's): the hand
// as it changes (with the MP), the avatar's HP, the damage each hit does to a
// monster, the icons an aura bar of the battle HUD shows, the result shown and
// the stage's clear record as the client holds it.
//
// At the end of every step it looks for what a player would see as an empty
// box in the windows that have settled (shown for a game second at least, their
// show done, no request owed an answer): a label shown with no text once its
// markup and spaces are taken out, or a button with nothing on it. It also
// looks at a window just before a touch (or the back key) lands in it, its
// show done and no request owed an answer, however briefly it has shown: a
// window touched before those hold is looked at as soon as they do, if it
// still shows. Each box is printed once a run ("blank box: WINDOW PATH
// (label)" or "(button)"), and its end names the windows looked at.
//
// It also keeps the requests still owed an answer: every request sent whose op
// code the handler table gives a wait rule, until a message of one of the op
// codes that rule names arrives (an answer or a refusal), whatever the wait
// indicator shows (it follows only the newest request). A request is given up
// as the client's own wait gives up on it: after the wait indicator's time-out,
// or when the connection is down.
//
// Made after the engine and before the first frame; AfterFrame polls once per
// frame (main thread). The network lines come from the client's network log,
// which the report turns on (category Network) and reads through a console
// sink while it lives.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "net/protocol/OperationCode.h"

// What the report follows of a battle (outside the class, so that the class's
// optional of it sees its member initialisers: clang checks it before the
// class is complete).
struct RoadReportBattle {
  std::string hand;
  int32_t avatarHp = -1;
  std::map<uint64_t, int32_t> monsterHp;
  bool resultShown = false;
  int32_t field = 0;  // the battle field
  std::string clearRecord;
  std::map<std::string, std::string> auraBars;  // unit frame -> the icons its aura bar shows
};

namespace engine {
class GameObject;
}
class KavraResponse;

class RoadReport {
 public:
  using Print = std::function<void(const std::string&)>;

  explicit RoadReport(Print print);
  ~RoadReport();
  RoadReport(const RoadReport&) = delete;
  RoadReport& operator=(const RoadReport&) = delete;

  void AfterFrame(int frame);
  // A step of the script has ended: prints the purse line when it differs from
  // the last one printed (the first once the player's data has come).
  void AfterStep();
  // The player's currencies and bag count as the client holds them ("" before
  // the player's data has come).
  std::string Purse() const;

  // What the run has shown so far, for the summary and the script's waits.
  const std::map<std::string, std::string>& Windows() const { return m_windows; }  // name -> texts
  std::string Mode() const { return m_mode; }
  std::string PreProcess() const { return m_preProcess; }
  std::optional<engine::Vector3> AvatarPosition() const { return m_avatar; }
  const std::string& TutorialState() const { return m_tutorialState; }
  int Requests() const { return m_requests; }
  int Replies() const { return m_replies; }
  // The requests of an op code sent to the game server so far, and the
  // messages of it received from it (not the battle tutorial's own).
  int Sent(const std::string& op) const;
  int Received(const std::string& op) const;
  int BundlesFetched() const { return m_bundlesFetched; }
  const std::string& Alert() const { return m_alert; }
  // The requests sent and still owed an answer, oldest first.
  std::vector<OperationCode> Unanswered() const;
  // Whether the server owes the client something it waits for: a request
  // above (Unanswered), a card of the battle (CARD_USE, CARD_USE_CONTROL: no
  // wait rule, answered or refused by a message of its own op code), or the
  // stop of a walk the client asked for (WalkOwed). The battle tutorial's own
  // server, which answers in the frame, owes none of them. A down connection
  // or the wait indicator's time-out gives each up.
  bool ServerOwes() const { return !m_owed.empty() || !m_owedUnruled.empty(); }
  // Whether the server owes the stop of the walk the client asked for last
  // (MOVE_TO_LOCATION: the client walks as the server orders, and the server
  // sends the avatar's MOVE_STOP when a walk of that length would have ended).
  // The server answers each walk asked for in turn, with its echo (the walk
  // and its destination) or its refusal, and echoes each stop the client
  // sends; a newer walk replaces the one under way without a stop. So the
  // walk ends with a stop of the avatar that comes once every walk asked for
  // has been answered and stands at the newest one's destination: not the
  // echo of a stop the client sent before it, nor the stop of an earlier
  // walk. It ends too with the newest walk's refusal, a stop or stick move
  // of the client's own, and a field's load, asked for or ordered (the
  // server drops the walk of a session that leaves its field); another
  // unit's walk or stop does nothing to it. A down connection or the wait
  // indicator's time-out gives it up, as ServerOwes says, with the answers
  // still counted as owed (one that has not come by then will not come).
  bool WalkOwed() const;

  // A box of a shown window that a player sees empty: a label that is active,
  // enabled, visible (its alpha and its panels' above 0), inside its panel's
  // clip and without text once markup and spaces are taken out; or an enabled
  // button whose collider's object has no label with text and no sprite or
  // texture with a name under it.
  struct BlankBox {
    std::string window;  // the window's object, as "window shown:" names it
    std::string path;    // the object below the window, "a/b/c"
    bool button = false;
    bool operator<(const BlankBox& o) const {
      return std::tie(window, path, button) < std::tie(o.window, o.path, o.button);
    }
  };
  // The blank boxes of the windows that have settled now (see above), and
  // those windows' names in `settled`.
  std::vector<BlankBox> BlankBoxes(std::vector<std::string>* settled = nullptr) const;
  static std::string Describe(const BlankBox& box);
  // A finger is about to go down at the screen point, on `target` when the
  // touch aims at an object: the windows it lands in (the one under the point,
  // and the one holding the target) are looked at for blank boxes now, or,
  // while a window's show is under way or a request is owed an answer, as
  // soon as neither holds, if the window still shows. A window placed only in
  // the frame just gone is looked at once the frame of the touch has run its
  // parts' first frame (their Start writes the template's captions, their
  // first Update what they count down), or as the touch found it when the
  // touch has closed it by then.
  // False: hold the touch a frame and ask again with `held` (once): a window
  // it lands in could be looked at now but has parts yet to start, which
  // fill their boxes as they start (and would never start if the touch
  // closed the window).
  [[nodiscard]] bool BeforeTouch(engine::Vector2 at, engine::GameObject* target = nullptr, bool held = false);
  // The device's back key is about to go down: the same for the window it
  // reaches first, the frontmost shown (the window manager passes the key on
  // to the one behind when a window does not take it).
  [[nodiscard]] bool BeforeBackKey(bool held = false);
  // The windows looked at for blank boxes so far, by name in name order:
  // "blank boxes looked for in: GUIMsgBox ..." (a window the run passed
  // through before it settled, without touching it, is not among them).
  std::string BlankCheckLine() const;

  // The windows shown now, by name, joined with ", ".
  std::string WindowList() const;
  // The classes of every window the window manager has shown in the run, by
  // their registered names in name order: "windows shown: GUIMsgBox ...".
  const std::set<std::string>& WindowClassesShown() const { return m_classesShown; }
  std::string WindowClassesLine() const;
  void Line(const std::string& text) const { m_print(text); }

 private:
  void OnLogLine(const std::string& text);
  void PollWindows();
  void PollDownloads();
  void PollAvatar();
  void PollTutorial();
  void PollBattle();
  // Prints the blank boxes not printed yet.
  void PollBlankBoxes();
  // Forgets the requests no answer will meet any more.
  void PollUnanswered();
  // Keeps ServerOwes' cards and walk as their requests and messages pass:
  // a request sent (from the network log) and a message received (every
  // message, just before its handler runs).
  void NoteSent(OperationCode code);
  void OnReceived(const KavraResponse& response);
  void Forget(OperationCode request);
  // Forgets the cards and the walk owed, and the walks asked for that are
  // still to be answered (no answer will come, or none is counted).
  void ForgetUnruled();
  // Keeps a touched window (null: none) to be looked at once it can be.
  void Touched(engine::GameObject* window);
  // BeforeTouch and BeforeBackKey for the windows the touch or key reaches.
  bool Touching(const std::vector<engine::GameObject*>& windows, bool held);
  // Whether the window could be looked at now: shown, its show done, no
  // request owed an answer.
  bool LookableNow(engine::GameObject* window) const;
  // Notes the frame in which each window of the visible root was first seen
  // with its show done; forgets those no longer shown.
  void PollPlaced();
  // Looks at the touched windows that can be looked at; forgets those no
  // longer shown (a window's boxes as the touch found them stand for it).
  // `touch`: a touch is about to land.
  void PollTouched(bool touch);
  // Prints the blank boxes of the window not printed yet; the window counts
  // as looked at.
  void LookAt(const std::string& window, const std::vector<BlankBox>& boxes);

  Print m_print;
  int m_sink = -1;
  int m_frame = 0;
  std::string m_mode = "None";
  std::string m_modeBegun = "None";  // the mode changed to, before its change has finished
  std::string m_preProcess;
  std::map<std::string, std::string> m_windows;
  std::set<std::string> m_classesShown;
  std::string m_alert;
  size_t m_alertsSeen = 0;
  std::vector<std::string> m_fetching;
  int m_bundlesFetched = 0;
  int m_progressShown = -1;
  int64_t m_patchSize = 0;
  std::optional<engine::Vector3> m_avatar;
  std::optional<engine::Vector3> m_avatarPrinted;
  std::string m_tutorialState;  // the battle tutorial's step ("" none)
  int m_requests = 0;
  int m_replies = 0;
  struct Owed {
    OperationCode request;
    float sentAt;  // the engine's unscaled time
  };
  std::vector<Owed> m_owed;
  std::vector<Owed> m_owedUnruled;  // the battle's cards and a walk (ServerOwes), one of each op code
  // The walks asked for whose echo or refusal has yet to come, and the
  // destination of the newest once its echo has come (WalkOwed).
  int m_walksInFlight = 0;
  std::optional<engine::Vector3> m_walkTo;
  std::map<std::string, int> m_sent, m_received;  // by op code
  std::string m_pursePrinted;
  std::set<BlankBox> m_blanksPrinted;
  std::set<std::string> m_blankWindows;  // the windows looked at for blank boxes
  // The windows touched and not looked at yet, with their boxes as the touch
  // found them when they were placed only in the frame before the touch.
  struct Touch {
    engine::Ref<engine::GameObject> window;
    std::string name;
    std::optional<std::vector<BlankBox>> asTouched;
  };
  std::vector<Touch> m_touched;
  // The windows of the visible root whose show is done, by the frame in which
  // the report first saw them so.
  struct Placed {
    engine::Ref<engine::GameObject> window;
    int frame = 0;
  };
  std::map<const engine::GameObject*, Placed> m_placed;
  // The battle as last printed.
  using Battle = RoadReportBattle;
  std::optional<Battle> m_battle;
};
