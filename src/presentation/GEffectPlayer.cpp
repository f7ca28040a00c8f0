#include "presentation/GEffectPlayer.h"

namespace {
GEffectPlayer* g_EffectPlayer = nullptr;
}  // namespace

GEffectPlayer& GEffectPlayer::Get() {
  static GEffectPlayer none;
  return g_EffectPlayer ? *g_EffectPlayer : none;
}
void GEffectPlayer::Set(GEffectPlayer* player) { g_EffectPlayer = player; }

GEffectPlayer::EffectRef GEffectPlayer::Play(const std::shared_ptr<engine::ObjectTemplate>&, GSignal_EffectData&,
                                         const engine::Vector3&, float, bool) {
  return {};
}
GEffectPlayer::EffectRef GEffectPlayer::Play(const std::shared_ptr<engine::ObjectTemplate>&, const engine::Vector3&,
                                         const engine::Quaternion&, const engine::Vector3&, bool) {
  return {};
}
void GEffectPlayer::Remove(const EffectRef&) {}
void GEffectPlayer::LoopRemove(const EffectRef&, float) {}
void GEffectPlayer::Clear() {}
void GEffectPlayer::PreLoad(const GSignal_EffectData&, int) {}
