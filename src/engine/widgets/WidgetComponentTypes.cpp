#include "engine/widgets/WidgetComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/WidgetEnumDescriptions.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RichTextLabel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenColor.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WrapContent.h"

namespace engine {
BOOST_DESCRIBE_STRUCT(WidgetAnchor, (), (target, relative, absolute))
BOOST_DESCRIBE_STRUCT(AtlasSprite, (), (name, rect, borderLeft, borderRight, borderTop, borderBottom))

namespace {
template <class T>
void TweenerFields(ComponentTypeBuilder<T>& b) {
  b.Field("style", &T::style)
      .Field("method", &T::method)
      .Field("delay", &T::delay)
      .Field("duration", &T::duration)
      .Field("ignoreTimeScale", &T::ignoreTimeScale)
      .Field("tweenGroup", &T::tweenGroup)
      .Field("onFinished", &T::onFinished)
      .Method("PlayForward", &T::PlayForward)
      .Method("PlayReverse", &T::PlayReverse)
      .Method("ResetToBeginning", &T::ResetToBeginning)
      .Method("Toggle", &T::Toggle);
}
}  // namespace

void RegisterWidgetComponentTypes() {
  RegisterComponent<Widget>("Widget")
      .Property("depth", &Widget::depth, &Widget::SetDepth)
      .Property("minWidth", &Widget::minWidth, &Widget::SetMinWidth)
      .Property("minHeight", &Widget::minHeight, &Widget::SetMinHeight)
      .Property("width", &Widget::width, &Widget::SetWidth)
      .Property("height", &Widget::height, &Widget::SetHeight)
      .Property("pivot", &Widget::pivot, &Widget::SetRawPivot)
      .Property("color", &Widget::color, &Widget::SetColor)
      .Property("alpha", &Widget::alpha, &Widget::SetAlpha)
      .Property("grayscale", &Widget::grayscale, &Widget::SetGrayscale)
      .Property("bright", &Widget::bright, &Widget::SetBright)
      .Field("leftAnchor", &Widget::leftAnchor)
      .Field("rightAnchor", &Widget::rightAnchor)
      .Field("bottomAnchor", &Widget::bottomAnchor)
      .Field("topAnchor", &Widget::topAnchor)
      .Field("anchorUpdate", &Widget::anchorUpdate)
      .Method("UpdateAnchors", &Widget::UpdateAnchors)
      .Method("Start", &Widget::StartMessage)
      .Method("MarkAsChanged", &Widget::MarkAsChanged)
      .Method("MakePixelPerfect", &Widget::MakePixelPerfect);
  RegisterComponent<Sprite>("Sprite")
      .Base("Widget")
      .Field("atlas", &Sprite::atlas)
      .Field("atlasName", &Sprite::atlasName)
      .Property("spriteName", &Sprite::spriteName, &Sprite::SetSpriteName)
      .Field("type", &Sprite::type)
      .Field("clipWidget", &Sprite::clipWidget);
  RegisterComponent<Label>("Label")
      .Base("Widget")
      .Property("font", &Label::font, &Label::SetFont)
      .Property("dynamic", &Label::isDynamic, &Label::SetDynamic)
      .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
      .Property("overflow", &Label::overflow, &Label::SetOverflow)
      .Field("alignment", &Label::alignment)
      .Property("maxLineCount", &Label::maxLineCount, &Label::SetMaxLineCount)
      .Property("supportEncoding", &Label::supportEncoding, &Label::SetSupportEncoding)
      .Property("multiLine", &Label::multiLine, &Label::SetMultiLine)
      .Property("text", &Label::text, &Label::SetText);
  RegisterComponent<TextureWidget>("Texture")
      .Base("Widget")
      .Property("mainTexture", &TextureWidget::mainTexture, &TextureWidget::SetMainTexture)
      .Field("uvRect", &TextureWidget::uvRect)
      .Property("IsContent", &TextureWidget::IsContent, &TextureWidget::SetIsContent);
  RegisterComponent<RichTextLabel>("RichTextLabel")
      .Base("Widget")
      .Field("font", &RichTextLabel::font)
      .Property("fontSize", &RichTextLabel::fontSize, &RichTextLabel::SetFontSize)
      .Property("maxLineWidth", &RichTextLabel::maxLineWidth, &RichTextLabel::SetMaxLineWidth)
      .Property("text", &RichTextLabel::text, &RichTextLabel::SetText);
  RegisterComponent<Atlas>("Atlas")
      .Field("sprites", &Atlas::sprites)
      .Field("texture", &Atlas::texture)
      .Field("textureWidth", &Atlas::textureWidth)
      .Field("textureHeight", &Atlas::textureHeight);
  RegisterComponent<Panel>("Panel")
      .Property("depth", &Panel::depth, &Panel::SetDepth)
      .Property("alpha", &Panel::alpha, &Panel::SetAlpha)
      .Property("renderQueue", &Panel::renderQueue, &Panel::SetRenderQueue)
      .Property("startingRenderQueue", &Panel::startingRenderQueue, &Panel::SetStartingRenderQueue)
      .Property("clipping", &Panel::clipping, &Panel::SetClipping)
      .Property("baseClipRegion", &Panel::baseClipRegion, &Panel::SetBaseClipRegion)
      .Property("clipOffset", &Panel::clipOffset, &Panel::SetClipOffset)
      .Field("clipSoftness", &Panel::clipSoftness)
      .Method("Refresh", &Panel::Refresh)
      .Method("ParentHasChanged", &Panel::ParentHasChanged);
  RegisterComponent<InterfaceRoot>("InterfaceRoot")
      .Field("scalingStyle", &InterfaceRoot::scalingStyle)
      .Field("manualWidth", &InterfaceRoot::manualWidth)
      .Field("manualHeight", &InterfaceRoot::manualHeight)
      .Field("minimumHeight", &InterfaceRoot::minimumHeight)
      .Field("maximumHeight", &InterfaceRoot::maximumHeight)
      .Field("fitWidth", &InterfaceRoot::fitWidth)
      .Field("fitHeight", &InterfaceRoot::fitHeight)
      .Field("scaleTransform", &InterfaceRoot::scaleTransform);
  RegisterComponent<InterfaceCamera>("InterfaceCamera")
      .Field("eventReceiverMask", &InterfaceCamera::eventReceiverMask)
      .Field("dragThreshold", &InterfaceCamera::dragThreshold)
      .Field("tooltipDelay", &InterfaceCamera::tooltipDelay)
      .Field("doubleClickTime", &InterfaceCamera::doubleClickTime);
  RegisterComponent<WidgetCollider>("WidgetCollider").Field("center", &WidgetCollider::center).Field("size", &WidgetCollider::size);
  RegisterComponent<Button>("Button")
      .Field("tweenTarget", &Button::tweenTarget)
      .Field("hover", &Button::hover)
      .Field("pressed", &Button::pressed)
      .Field("disabledColor", &Button::disabledColor)
      .Property("normalSprite", &Button::normalSprite, &Button::SetNormalSprite)
      .Field("hoverSprite", &Button::hoverSprite)
      .Field("pressedSprite", &Button::pressedSprite)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("onClick", &Button::onClick);
  RegisterComponent<Toggle>("Toggle")
      .Field("group", &Toggle::group)
      .Field("startsActive", &Toggle::startsActive)
      .Field("optionCanBeNone", &Toggle::optionCanBeNone)
      .Field("activeSprite", &Toggle::activeSprite)
      .Field("onChange", &Toggle::onChange);
  RegisterComponent<Slider>("Slider")
      .Field("foreground", &Slider::foreground)
      .Field("fullSize", &Slider::fullSize)
      .Property("value", &Slider::value, &Slider::SetValue);
  RegisterComponent<InputField>("InputField")
      .Field("label", &InputField::label)
      .Field("characterLimit", &InputField::characterLimit)
      .Property("value", &InputField::value, &InputField::SetValue)
      .Field("onSubmit", &InputField::onSubmit)
      .Field("onChange", &InputField::onChange)
      .Method("Submit", &InputField::Submit);
  RegisterComponent<EventListener>("EventListener");
  RegisterComponent<EventTrigger>("EventTrigger")
      .Field("onClick", &EventTrigger::onClick)
      .Field("onDoubleClick", &EventTrigger::onDoubleClick)
      .Field("onHover", &EventTrigger::onHover)
      .Field("onPress", &EventTrigger::onPress)
      .Field("onSelect", &EventTrigger::onSelect)
      .Field("onScroll", &EventTrigger::onScroll)
      .Field("onDragStart", &EventTrigger::onDragStart)
      .Field("onDrag", &EventTrigger::onDrag)
      .Field("onDragOver", &EventTrigger::onDragOver)
      .Field("onDragOut", &EventTrigger::onDragOut)
      .Field("onDragEnd", &EventTrigger::onDragEnd)
      .Field("onDrop", &EventTrigger::onDrop)
      .Field("onKey", &EventTrigger::onKey)
      .Field("onTooltip", &EventTrigger::onTooltip);
  RegisterComponent<Grid>("Grid")
      .Field("arrangement", &Grid::arrangement)
      .Field("sorting", &Grid::sorting)
      .Field("pivot", &Grid::pivot)
      .Field("maxPerLine", &Grid::maxPerLine)
      .Field("cellWidth", &Grid::cellWidth)
      .Field("cellHeight", &Grid::cellHeight)
      .Field("hideInactive", &Grid::hideInactive)
      .Field("repositionNow", &Grid::repositionNow)
      .Method("Reposition", &Grid::Reposition);
  RegisterComponent<Table>("Table")
      .Field("columns", &Table::columns)
      .Field("direction", &Table::direction)
      .Field("sorting", &Table::sorting)
      .Field("pivot", &Table::pivot)
      .Field("padding", &Table::padding)
      .Field("hideInactive", &Table::hideInactive)
      .Field("repositionNow", &Table::repositionNow)
      .Method("Reposition", &Table::Reposition);
  RegisterComponent<ScrollView>("ScrollView")
      .Field("movement", &ScrollView::movement)
      .Field("dragEffect", &ScrollView::dragEffect)
      .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel)
      .Field("disableDragIfFits", &ScrollView::disableDragIfFits)
      .Field("customMovement", &ScrollView::customMovement)
      .Field("contentPivot", &ScrollView::contentPivot)
      .Field("momentumAmount", &ScrollView::momentumAmount)
      .Method("ResetPosition", &ScrollView::ResetPosition);
  RegisterComponent<DragScrollView>("DragScrollView").Field("scrollView", &DragScrollView::scrollView);
  RegisterComponent<SpringPanel>("SpringPanel").Field("target", &SpringPanel::target).Field("strength", &SpringPanel::strength);
  RegisterComponent<WrapContent>("WrapContent")
      .Field("itemSize", &WrapContent::itemSize)
      .Field("cullContent", &WrapContent::cullContent)
      .Field("minIndex", &WrapContent::minIndex)
      .Field("maxIndex", &WrapContent::maxIndex)
      .Field("hideInactive", &WrapContent::hideInactive)
      .Method("SortBasedOnScrollMovement", &WrapContent::SortBasedOnScrollMovement)
      .Method("Refresh", &WrapContent::Refresh);
  {
    auto b = RegisterComponent<TweenAlpha>("TweenAlpha").Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
    TweenerFields(b);
  }
  {
    auto b = RegisterComponent<TweenColor>("TweenColor").Field("from", &TweenColor::from).Field("to", &TweenColor::to);
    TweenerFields(b);
  }
  {
    auto b = RegisterComponent<TweenPosition>("TweenPosition")
                 .Field("from", &TweenPosition::from)
                 .Field("to", &TweenPosition::to)
                 .Field("worldSpace", &TweenPosition::worldSpace);
    TweenerFields(b);
  }
  {
    auto b = RegisterComponent<TweenScale>("TweenScale").Field("from", &TweenScale::from).Field("to", &TweenScale::to);
    TweenerFields(b);
  }
  {
    auto b = RegisterComponent<TweenRotation>("TweenRotation").Field("from", &TweenRotation::from).Field("to", &TweenRotation::to);
    TweenerFields(b);
  }
}

}  // namespace engine
