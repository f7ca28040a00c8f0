#pragma once
// The motion control of a character model: joins the model's animation
// component to its animation control (GAnimCtrl: starts, cross-fades, pauses
// and times the clips) and to its signal controller (GSignal_Ctrl: the timed
// cues of the clip that plays). Created with the model and owned by it; its
// owner is the world object that holds the model, set while it does.
//
// A model's clips come in animation sets, templates per owner kind and set
// name ("Common", "World", "Battle", or a spell's own set): "Player/<Job>/
// <Job>_<set>" for players, "Monster/<folder>/<name>_<set>" from the monster
// or NPC row for monsters and NPCs. A loaded set's clips join the model's
// animation component and its signal bank joins the signal controller. The
// control loads the sets its owner needs in the current game mode when the
// owner is set, and a set on demand when a clip it holds is asked for. Each
// set is tried once per model (a failed one is not tried again), and the
// loaded sets stay with the model while it goes back to its pool. Main
// thread only.

#include <memory>
#include <string>
#include <vector>

#include "presentation/signals/GSignal_Ctrl.h"
#include "presentation/signals/eEventType.h"
#include "world/animation/GAnimCtrl.h"

class GObject;

class GMotionCtrl {
 public:
  enum class AniType : int32_t { Common = 0, World = 1, Battle = 2 };

  // The tags by which a clip name tells its set.
  static constexpr const char* m_AniTag_Common = "_Common_";
  static constexpr const char* m_AniTag_World = "_World_";
  static constexpr const char* m_AniTag_Battle = "_Battle_";
  static constexpr const char* m_AniTag_Spell = "_Spell_";
  // Cue instances made ahead per cue template when a set loads for a monster,
  // or for a player outside the open field.
  static constexpr int m_PreLoadCount = 1;

  bool Create(engine::Animation* animation);
  void Destroy();
  bool SetOwner(GObject* owner);
  GObject* GetOwner() const { return m_Owner; }
  void Reset();
  void OnAllocItem() { Reset(); }
  void OnFreeItem();
  void Update();
  void OnCreateResource() {}
  // The sets the new game mode needs.
  void OnModeChange() { InitAnimLists(false); }
  void InitAnimLists(bool isFullLoad);
  void PreLoadAnimation(const std::string& setName);
  bool InitializeData(const std::string& path, int preLoadCount);
  void SetPause(bool isPause);
  void CullModeAlwaysOn();
  void CullModeAlwaysOff();
  engine::Animation* GetAnimation() const;
  // Switches the cues to the clip, then starts it (loading its set first when
  // the model lacks it); the cues switch whatever the animation control answers.
  bool ChangeAnimation(const GAnimPlayInfo& info);
  // The set that holds a clip, or empty.
  std::string ConvertAniPrefab(const std::string& clipName) const;
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) const;
  int GetSignalEventAmount(eEventType type) const { return m_SignalCtrl.GetSignalEventAmount(type); }
  void ExitSignal() { m_SignalCtrl.Exit(); }
  float GetSignalTime() const { return m_SignalCtrl.GetTime(); }

  GAnimCtrl& GetAnimCtrl() { return m_AnimCtrl; }
  GSignal_Ctrl& GetSignalCtrl() { return m_SignalCtrl; }
  const std::vector<std::string>& GetLoadAnims() const { return m_LoadAnims; }

 private:
  // The set's template path from the owner's monster or NPC row; empty (with a
  // warning when the row is missing) when there is none to load.
  template <class Row>
  std::string MonsterStylePath(const char* table, const std::string& setName) const;

  GObject* m_Owner = nullptr;
  GAnimCtrl m_AnimCtrl;
  std::vector<std::string> m_LoadAnims;
  GSignal_Ctrl m_SignalCtrl;
};
