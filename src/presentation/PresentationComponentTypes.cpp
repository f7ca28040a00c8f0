#include "presentation/PresentationComponentTypes.h"

#include "presentation/rendering/DepthOfField.h"
#include "presentation/rendering/KavraBlur.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "presentation/signals/GSignalBankReader.h"
#include "presentation/signals/GSignal_AnimMgr.h"
#include "presentation/signals/GSignal_BkData.h"

void RegisterPresentationComponentTypes() {
  engine::RegisterComponent<GSignal_BkData>("GSignal_BkData")
      .Field("m_AnimNameBank", &GSignal_BkData::m_AnimNameBank)
      .Field("m_SignalBank", &GSignal_BkData::m_SignalBank);
  engine::RegisterComponent<GSignal_AnimMgr>("GSignal_AnimMgr")
      .Field("m_ListAnimBack", &GSignal_AnimMgr::m_ListAnimBack)
      .Field("m_ListSignalMgrBack", &GSignal_AnimMgr::m_ListSignalMgrBack)
      .Field("m_SignalType", &GSignal_AnimMgr::m_SignalType);

  using namespace Kavra::ImageEffects;
  engine::RegisterComponent<KavraBlur>("KavraBlur")
      .Field("blurMode", &KavraBlur::blurMode)
      .Field("gaussianBlurSize", &KavraBlur::gaussianBlurSize)
      .Field("gaussianBlurDownsample", &KavraBlur::gaussianBlurDownsample)
      .Field("gaussianBlurIterations", &KavraBlur::gaussianBlurIterations)
      .Field("motionBlurAmount", &KavraBlur::motionBlurAmount)
      .Field("radialBlurStrength", &KavraBlur::radialBlurStrength)
      .Field("gaussianBlurShader", &KavraBlur::gaussianBlurShader)
      .Field("motionBlurShader", &KavraBlur::motionBlurShader)
      .Field("radialBlurShader", &KavraBlur::radialBlurShader);
  engine::RegisterComponent<KavraPostEffect>("KavraPostEffect")
      .Property("useGrayScale", &KavraPostEffect::useGrayScale, &KavraPostEffect::SetUseGrayScale)
      .Field("dof", &KavraPostEffect::dof)
      .Field("grayscaleAmount", &KavraPostEffect::grayscaleAmount)
      .Field("grayScaleShader", &KavraPostEffect::grayScaleShader);
  engine::RegisterComponent<DepthOfField>("DepthOfField")
      .Field("focus", &DepthOfField::focus)
      .Field("focalDistance", &DepthOfField::focalDistance)
      .Field("aperture", &DepthOfField::aperture)
      .Field("debug", &DepthOfField::debug)
      .Field("downsampleFactor", &DepthOfField::downsampleFactor)
      .Field("shader", &DepthOfField::shader);
}
