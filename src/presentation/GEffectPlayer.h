#pragma once
// What the presentation code asks of the effect manager: play an effect
// template (driven by a signal's effect data, or at a fixed place), end it,
// let a looping one fade out, and pre-create instances. A playing effect is
// handed out as a weak handle to its effect component (GEffect), null once the
// instance is gone.
//
// Get() answers a player whose operations go to the effect manager (GEffectMgr,
// made on first use), unless a test set a player of its own with Set (Set(nullptr)
// goes back to the manager). While the singletons are being destroyed it plays
// nothing. Main thread only.

#include <memory>

#include "engine/Math.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GSignal_EffectData;
namespace engine {
class ObjectTemplate;
}

class GEffectPlayer {
 public:
  using EffectRef = engine::Ref<engine::Behaviour>;

  virtual ~GEffectPlayer() = default;

  static GEffectPlayer& Get();
  static void Set(GEffectPlayer* player);

  // Plays `performer` placed and followed by the signal's effect data (its
  // socket object or dummy, offset, rotation, follow mode, scale), looping as
  // its signal's wrap mode says. `insertTime` is not used. None when no
  // instance could be had.
  virtual EffectRef Play(const std::shared_ptr<engine::ObjectTemplate>& performer,
                                    GSignal_EffectData& signal, const engine::Vector3& scale, float insertTime,
                                    bool isLoop);
  // Plays `performer` at a fixed place; the zero scale means (1, 1, 1).
  virtual EffectRef Play(const std::shared_ptr<engine::ObjectTemplate>& performer,
                                    const engine::Vector3& pos, const engine::Quaternion& rot,
                                    const engine::Vector3& scale, bool isLoop);
  // Ends and frees an effect at once.
  virtual void Remove(const EffectRef& effect);
  // Lets a looping effect end and frees it after `delayTime` seconds.
  virtual void LoopRemove(const EffectRef& effect, float delayTime);
  // Ends and frees every playing effect.
  virtual void Clear();
  // Pre-creates `count` instances of the signal's performer template when it
  // has no pool yet.
  virtual void PreLoad(const GSignal_EffectData& signal, int count);
};
