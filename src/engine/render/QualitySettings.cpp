/*
 * Each getter and setter reads or writes one QualityState, which Q() fetches from the current
 * engine, so the values start at the defaults below.
 */
#include "engine/render/QualitySettings.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct QualityState {
  int masterTextureLimit = 0;
  int pixelLightCount = 4;
  float lodBias = 1.0f;
};
QualityState& Q() { return Engine::CurrentServiceState<QualityState>(); }
}  // namespace

int QualitySettings::masterTextureLimit() { return Q().masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int limit) { Q().masterTextureLimit = limit; }
int QualitySettings::pixelLightCount() { return Q().pixelLightCount; }
// A negative count is stored as 0: -3 reads back as 0.
void QualitySettings::SetPixelLightCount(int count) { Q().pixelLightCount = count < 0 ? 0 : count; }
float QualitySettings::lodBias() { return Q().lodBias; }
void QualitySettings::SetLodBias(float bias) { Q().lodBias = bias; }

}  // namespace engine
