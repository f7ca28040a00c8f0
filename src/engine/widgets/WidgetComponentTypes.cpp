/*
 * Ties the toolkit's C++ classes to the names object templates use, together with the properties
 * and methods that can be reached by string. A property is given as a getter and setter pair, so a
 * value set by name takes the same path as a call from code, with its clamping and change marking.
 * Plain data members described in the classes themselves are not repeated here. The widget kinds
 * name "Widget" as their base, and the tweens share one helper because they answer to the same
 * four methods.
 */
#include "engine/widgets/WidgetComponentTypes.h"

#include "engine/TemplateFields.h"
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
namespace {
// A tween: its class's and Tweener's described members as fields, and the
// methods every tween takes by name.
template <class T>
void RegisterTween(std::string name) {
  // The member pointers are taken through T, which also compiles when a method is inherited: the
  // pointer then has the base class's type. A tween type lacking one of the four names fails to
  // compile here.
  RegisterComponent<T>(std::move(name))
      .Method("PlayForward", &T::PlayForward)
      .Method("PlayReverse", &T::PlayReverse)
      .Method("ResetToBeginning", &T::ResetToBeginning)
      .Method("Toggle", &T::Toggle);
}
}  // namespace

// The strings are the contract with the templates. A C++ class or accessor can be renamed freely
// as long as its string stays; changing a string breaks the templates and messages that use it.
void RegisterWidgetComponentTypes() {
  // "pivot" goes to SetRawPivot, which keeps the position and moves the rectangle: a widget 100
  // wide at x = 0 spans -50 to 50 with Center and 0 to 100 with Left. SetPivot would shift the
  // object instead, upsetting a position given beside it. "Start" is bound to StartMessage, which
  // reapplies the anchors, and not to the lifecycle Start(). MakePixelPerfect is virtual, so a
  // call through this pointer reaches the override of the actual widget.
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
      .Method("UpdateAnchors", &Widget::UpdateAnchors)
      .Method("Start", &Widget::StartMessage)
      .Method("MarkAsChanged", &Widget::MarkAsChanged)
      .Method("MakePixelPerfect", &Widget::MakePixelPerfect);
  // The base is named by its registered string, so it has to match the name given to Widget above.
  // Depth, size, colour and the rest come from there and are not listed again.
  RegisterComponent<Sprite>("Sprite")
      .Base("Widget")
      .Property("spriteName", &Sprite::spriteName, &Sprite::SetSpriteName);
  // The names follow the setters rather than the getters: "dynamic" is read through isDynamic.
  RegisterComponent<Label>("Label")
      .Base("Widget")
      .Property("font", &Label::font, &Label::SetFont)
      .Property("dynamic", &Label::isDynamic, &Label::SetDynamic)
      .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
      .Property("overflow", &Label::overflow, &Label::SetOverflow)
      .Property("maxLineCount", &Label::maxLineCount, &Label::SetMaxLineCount)
      .Property("supportEncoding", &Label::supportEncoding, &Label::SetSupportEncoding)
      .Property("multiLine", &Label::multiLine, &Label::SetMultiLine)
      .Property("text", &Label::text, &Label::SetText);
  // Registered as "Texture", not under its class name TextureWidget; engine::Texture is a
  // different class, the image resource a widget draws with.
  RegisterComponent<TextureWidget>("Texture")
      .Base("Widget")
      .Property("mainTexture", &TextureWidget::mainTexture, &TextureWidget::SetMainTexture)
      .Property("IsContent", &TextureWidget::IsContent, &TextureWidget::SetIsContent);
  RegisterComponent<RichTextLabel>("RichTextLabel")
      .Base("Widget")
      .Property("fontSize", &RichTextLabel::fontSize, &RichTextLabel::SetFontSize)
      .Property("maxLineWidth", &RichTextLabel::maxLineWidth, &RichTextLabel::SetMaxLineWidth)
      .Property("text", &RichTextLabel::text, &RichTextLabel::SetText);
  RegisterComponent<Atlas>("Atlas");
  // No Base here: a panel is not registered as a widget, so its "depth" and "alpha" are its own
  // accessors and separate from the widget properties of the same names.
  RegisterComponent<Panel>("Panel")
      .Property("depth", &Panel::depth, &Panel::SetDepth)
      .Property("alpha", &Panel::alpha, &Panel::SetAlpha)
      .Property("renderQueue", &Panel::renderQueue, &Panel::SetRenderQueue)
      .Property("startingRenderQueue", &Panel::startingRenderQueue, &Panel::SetStartingRenderQueue)
      .Property("clipping", &Panel::clipping, &Panel::SetClipping)
      .Property("baseClipRegion", &Panel::baseClipRegion, &Panel::SetBaseClipRegion)
      .Property("clipOffset", &Panel::clipOffset, &Panel::SetClipOffset)
      .Method("Refresh", &Panel::Refresh)
      .Method("ParentHasChanged", &Panel::ParentHasChanged);
  RegisterComponent<InterfaceRoot>("InterfaceRoot");
  RegisterComponent<InterfaceCamera>("InterfaceCamera");
  // center and size need no Property call: they are public members without a setter, described in
  // the class with BOOST_DESCRIBE_CLASS.
  RegisterComponent<WidgetCollider>("WidgetCollider");
  RegisterComponent<Button>("Button").Property("normalSprite", &Button::normalSprite, &Button::SetNormalSprite);
  RegisterComponent<Toggle>("Toggle");
  RegisterComponent<Slider>("Slider").Property("value", &Slider::value, &Slider::SetValue);
  RegisterComponent<InputField>("InputField")
      .Property("value", &InputField::value, &InputField::SetValue)
      .Method("Submit", &InputField::Submit);
  RegisterComponent<EventListener>("EventListener");
  RegisterComponent<EventTrigger>("EventTrigger");
  RegisterComponent<Grid>("Grid").Method("Reposition", &Grid::Reposition);
  RegisterComponent<Table>("Table").Method("Reposition", &Table::Reposition);
  RegisterComponent<ScrollView>("ScrollView").Method("ResetPosition", &ScrollView::ResetPosition);
  RegisterComponent<DragScrollView>("DragScrollView");
  RegisterComponent<SpringPanel>("SpringPanel");
  // The two methods differ in what they do to the rows: SortBasedOnScrollMovement lays them out
  // again from the origin, while Refresh leaves them where they are and reports their indices
  // again.
  RegisterComponent<WrapContent>("WrapContent")
      .Method("SortBasedOnScrollMovement", &WrapContent::SortBasedOnScrollMovement)
      .Method("Refresh", &WrapContent::Refresh);
  // The name and the type argument are independent, so nothing but care keeps them matching when a
  // tween is added.
  RegisterTween<TweenAlpha>("TweenAlpha");
  RegisterTween<TweenColor>("TweenColor");
  RegisterTween<TweenPosition>("TweenPosition");
  RegisterTween<TweenScale>("TweenScale");
  RegisterTween<TweenRotation>("TweenRotation");
}

}  // namespace engine
