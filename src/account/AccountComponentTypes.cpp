#include "account/AccountComponentTypes.h"

#include "account/DLAds.h"
#include "account/DPASDKDemo.h"
#include "account/GDP_Start.h"
#include "engine/TemplateFields.h"

void RegisterAccountComponentTypes() {
  engine::RegisterComponent<DorlaAds::DLAds>("DLAds")
      .Field("enableDebug", &DorlaAds::DLAds::enableDebug)
      .Field("androidPluginClass", &DorlaAds::DLAds::androidPluginClass);
  engine::RegisterComponent<GDP_Start>("GDP_Start");
  engine::RegisterComponent<DPASDKDemo>("DPASDKDemo");
}
