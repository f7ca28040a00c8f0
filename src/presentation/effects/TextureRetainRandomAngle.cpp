/*
 * Draws the angle once, at Start, from 0 to 6.2831, about one full turn; a material that is not an
 * effect material is left alone.
 */
#include "presentation/effects/TextureRetainRandomAngle.h"

#include "core/GUtil_Random.h"
#include "engine/render/Material.h"
#include "presentation/effects/GEffectMaterials.h"

void TextureRetainRandomAngle::Start() {
  mat = GEffectMaterials::RendererMaterial(gameObject());
  if (!mat || !GEffectMaterials::IsFxMaterial(*mat)) return;
  if (mat->GetFloat("_SpecialMode") == 4.0f && mat->GetFloat("_RetainAngle") == 1.0f)
    mat->SetFloat("_RotationSpeed", GUtil::Random(0.0f, 6.2831f));
}
