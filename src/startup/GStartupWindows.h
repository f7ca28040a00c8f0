#pragma once
// GStartupWindows: what start-up and its modes (startup/) asks of the
// interface's windows (the stage's name and boss name, the training, the
// content modes' windows), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (ui/widgets/GUIStartupWindows) and binds it at
// start-up (RegisterWidgetHooks). Its own bodies are the neutral default: they
// do nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "core/GBoundInterface.h"

// The stage title's banners, by the lines they show: one (the world field, a
// battle stage, a duel, the arena), the mode and the field (a training, a
// weekday dungeon), or the mode, the boss and its sub name (a raid).
enum class eStageTitle : int32_t { None, OneLine, TwoLines, ThreeLines };

// A title banner: its kind, the field type (a Type_Field value, which picks
// the banner's effects) and its lines in label order (a banner shows as many
// as it has labels).
struct StageTitleArgs {
  eStageTitle title = eStageTitle::None;
  int32_t fieldType = 0;
  std::string line1;
  std::string line2;
  std::string line3;
};
BOOST_DESCRIBE_STRUCT(StageTitleArgs, (), (title, fieldType, line1, line2, line3))

// The boss's name banner: the monster row it shows and how long it plays.
struct BossNameArgs {
  int32_t bossId = 0;
  float duration = 0;
};
BOOST_DESCRIBE_STRUCT(BossNameArgs, (), (bossId, duration))

class GStartupWindows : public GBoundInterface<GStartupWindows> {
 public:
  virtual ~GStartupWindows() = default;

  // --- the stage's title and the boss's name
  // The title banner of the record's kind with its lines.
  virtual void ShowStageTitle(const StageTitleArgs& /*title*/) {}
  // Closes the title banner of the kind (it is recycled, not destroyed).
  virtual void CloseStageTitle(eStageTitle /*title*/) {}
  // The boss's name banner; it blocks touch input until it is closed.
  virtual void ShowBossName(const BossNameArgs& /*boss*/) {}

  // --- the open field's return from a content mode
  virtual void ShowTraining() {}
  // The weekday dungeon's and the arena's windows open behind a fade through black.
  virtual void FadeInDailyDungeon() {}
  virtual void FadeInArena() {}
};
