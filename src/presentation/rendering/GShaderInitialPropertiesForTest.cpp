/*
 * Writes two fixed globals, then calls SetInfo directly, so even an environment marked as a cut
 * scene's is applied.
 */
#include "presentation/rendering/GShaderInitialPropertiesForTest.h"

#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/GGlobalShader.h"

void GShaderInitialPropertiesForTest::Start() {
  GGlobalShader::SetGlobalFloat("_LowCalcMaxDistance", 99999);
  GGlobalShader::SetGlobalFloat("_AdumbrateWorld", 1);
  if (GEnvironmentSetting* env = genvset.Get()) env->SetInfo();
}
