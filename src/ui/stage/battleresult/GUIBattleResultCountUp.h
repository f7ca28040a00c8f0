#pragma once
// What the count-up result frames share (the stage's normal frame, the raid,
// training and weekday frames): a slide-in from the right, the clear or the
// failure panel whose numbers count up one after another, the stars of a
// clear flying in one by one, the confirm button once the numbers are done,
// and the end flag IsEnd of the result chain.
//
// The end flag is set when the step time runs out; once the button delay has
// passed, also under field auto play, and by itself for a failure (a clear
// waits for the confirm button, OnEnd). The back key (OnForceOnEnd) ends the
// frame once the button delay has passed; a failed frame then asks the main
// frame to end the whole result (it does only while its exit button shows).
// Labels are reset to 0 on every show: a reused frame never shows the numbers
// of an earlier result.

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;
class GUIGoldFlow;

class GUIBattleResultCountUp : public GUIWndBase {
 public:
  static constexpr const char* kStarSound = "SO_Ui_Result_Show_Star";
  static constexpr const char* kStarEffect = "EF_UI_BattleResult_Star";

  std::vector<engine::Ref<engine::GameObject>> FullStars;
  engine::Ref<engine::GameObject> ClearGroup;
  engine::Ref<engine::GameObject> NoClearGroup;
  engine::Ref<engine::GameObject> ConfirmButton;
  BOOST_DESCRIBE_CLASS(GUIBattleResultCountUp, (), (FullStars, ClearGroup, NoClearGroup, ConfirmButton), (), ())

  GTimer m_Timer;
  GTimer m_ButtonShowTimer;
  float m_ButtonShowDelayTime = 2.0f;
  float m_StepTime = 0;
  engine::Ref<engine::AudioSource> effectSound;
  std::vector<std::shared_ptr<GUIFx>> m_Fx;
  bool isWait = true;
  int effectCount = 0;
  bool IsEnd = false;

  void onClose() override;
  void onUpdate() override;

  // The confirm button.
  void OnEnd() { IsEnd = true; }
  // The back key.
  void OnForceOnEnd();
  static int GetStarIndex(int curIndex, int maxStarCount);
  // The sequence of one star and its landing (exposed for the chain's tests).
  void PlaySound();

 protected:
  // One count-up: its labels start together (minutes and seconds of a time).
  struct Entry {
    int gate = 0;  // shown when positive
    std::vector<std::pair<GUIGoldFlow*, int>> labels;
    bool isTime = false;
  };
  struct Layout {
    float slideTime = 0.3f;
    float clearStep = 0.3f;
    float failStep = 0.3f;
    bool stars = false;
  };

  // The record's outcome, after Begin.
  virtual bool Success() const = 0;
  virtual std::vector<Entry> ClearEntries() const = 0;
  virtual std::vector<Entry> FailEntries() const = 0;
  // Every count-up label of the frame, reset to 0 on show.
  virtual std::vector<GUIGoldFlow*> Labels() const = 0;
  virtual void OnClearShown() {}

  // Reset, slide in and, when the slide has ended (or at once), count.
  void BeginFrame(const Layout& layout, float stepTime, int starCount, bool countAfterSlide);

 private:
  void ResetUI();
  void Count(int starCount);
  void Fill(engine::GameObject* group, const std::vector<Entry>& entries, float step);
  engine::Routine SetStars(int starCount);
  void ReleaseEffects();

  Layout m_Layout;
  int m_StarCount = 0;
  engine::Coroutine m_StarRoutine;
};
