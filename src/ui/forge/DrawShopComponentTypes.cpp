#include "ui/forge/DrawShopComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/Widget.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIRandomItemResult.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/widgets/GUIKavraFont.h"

void RegisterDrawShopComponentTypes() {
  // The box popup and its shells.
  engine::RegisterComponent<GUIPopupRandomBox>("GUIPopupRandomBox")
      .Base("GUIWndBase")
      .Method("Open", &GUIPopupRandomBox::Open)
      .Method("Sell", &GUIPopupRandomBox::Sell)
      .Method("CloseButton", &GUIPopupRandomBox::CloseButton);
  engine::RegisterComponent<GUIWndRandomBoxLeft>("GUIWndRandomBoxLeft").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndRandomBoxRight>("GUIWndRandomBoxRight").Base("GUIWndBase");
  // The card-pack reveal.
  engine::RegisterComponent<GUIRandomCardStep1>("GUIRandomCardStep1")
      .Base("GUIWndBase")
      .Method("ClickCard", &GUIRandomCardStep1::ClickCard);
  engine::RegisterComponent<GUIWndRandomCardStep1>("GUIWndRandomCardStep1").Base("GUIWndBase");
  engine::RegisterComponent<GUIRandomCardStep2>("GUIRandomCardStep2")
      .Base("GUIWndBase")
      .Method("OnCompleteEffect", &GUIRandomCardStep2::OnCompleteEffect);
  engine::RegisterComponent<GUIWndRandomCardStep2>("GUIWndRandomCardStep2").Base("GUIWndBase");
  engine::RegisterComponent<GUIRandomCardStep3>("GUIRandomCardStep3")
      .Base("GUIWndBase")
      .Method("ContirmButton", &GUIRandomCardStep3::ContirmButton)
      .Method("ClickEvent", &GUIRandomCardStep3::ClickEvent)
      .Method("OpenOneTime", &GUIRandomCardStep3::OpenOneTime)
      .Method("RetryOpen", &GUIRandomCardStep3::RetryOpen)
      .Method("On_ShopingAgain", &GUIRandomCardStep3::On_ShopingAgain)
      .Method("OnClickEquip", &GUIRandomCardStep3::OnClickEquip);
  engine::RegisterComponent<GUIWndRandomCardStep3>("GUIWndRandomCardStep3").Base("GUIWndBase");
  // The item-box reveal.
  engine::RegisterComponent<GUIRandomItemOpen>("GUIRandomItemOpen")
      .Base("GUIWndBase")
      .Method("Openimmediately", &GUIRandomItemOpen::Openimmediately);
  engine::RegisterComponent<GUIWndRandomItemOpen>("GUIWndRandomItemOpen").Base("GUIWndBase");
  engine::RegisterComponent<GUIRandomItemResult>("GUIRandomItemResult")
      .Base("GUIWndBase")
      .Method("ContirmButton", &GUIRandomItemResult::ContirmButton)
      .Method("OnRetryOpen", &GUIRandomItemResult::OnRetryOpen)
      .Method("On_ShopingAgain", &GUIRandomItemResult::On_ShopingAgain);
  engine::RegisterComponent<GUIWndRandomItemResult>("GUIWndRandomItemResult").Base("GUIWndBase");
}
