/*
 * Forwards each request to the effect manager, which is looked up anew on every call. Effects are
 * wrapped into weak handles on the way out and turned back into GEffect pointers when they are to
 * be removed. Without a manager, Play gives an empty handle and the other operations do nothing.
 */
#include "presentation/GEffectPlayer.h"

#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"

namespace {
// Not owned: whoever calls Set keeps the object alive until it is replaced or reset.
GEffectPlayer* g_EffectPlayer = nullptr;

GEffectPlayer::EffectRef Handle(GEffect* effect) { return GEffectPlayer::EffectRef(effect); }
// The handle holds the general Behaviour type, so a downcast is needed. It gives null for an empty
// handle or a behaviour that is no GEffect, and that null is passed on to the manager.
GEffect* EffectOf(const GEffectPlayer::EffectRef& effect) { return dynamic_cast<GEffect*>(effect.Get()); }
}  // namespace

GEffectPlayer& GEffectPlayer::Get() {
  // Stateless, so switching between it and a player given to Set loses nothing here.
  static GEffectPlayer manager;
  return g_EffectPlayer ? *g_EffectPlayer : manager;
}
void GEffectPlayer::Set(GEffectPlayer* player) { g_EffectPlayer = player; }

GEffectPlayer::EffectRef GEffectPlayer::Play(const std::shared_ptr<engine::ObjectTemplate>& performer,
                                             GSignal_EffectData& signal, const engine::Vector3& scale,
                                             float insertTime, bool isLoop) {
  GEffectMgr* mgr = GEffectMgr::Get();
  return mgr ? Handle(mgr->Play(performer, signal, scale, insertTime, isLoop)) : EffectRef();
}
GEffectPlayer::EffectRef GEffectPlayer::Play(const std::shared_ptr<engine::ObjectTemplate>& performer,
                                             const engine::Vector3& pos, const engine::Quaternion& rot,
                                             const engine::Vector3& scale, bool isLoop) {
  GEffectMgr* mgr = GEffectMgr::Get();
  return mgr ? Handle(mgr->Play(performer, pos, rot, scale, isLoop)) : EffectRef();
}
void GEffectPlayer::Remove(const EffectRef& effect) {
  if (GEffectMgr* mgr = GEffectMgr::Get()) mgr->Remove(EffectOf(effect));
}
void GEffectPlayer::LoopRemove(const EffectRef& effect, float delayTime) {
  if (GEffectMgr* mgr = GEffectMgr::Get()) mgr->LoopRemove(EffectOf(effect), delayTime);
}
void GEffectPlayer::Clear() {
  if (GEffectMgr* mgr = GEffectMgr::Get()) mgr->Clear();
}
void GEffectPlayer::PreLoad(const GSignal_EffectData& signal, int count) {
  if (GEffectMgr* mgr = GEffectMgr::Get()) mgr->PreLoad(signal, count);
}
