#pragma once
// The boss banner: the boss's name, sub name and icon from the monster table,
// an alpha tween on the shared arch curve for the given duration and the boss
// effect behind the target widget. A missing boss row leaves the texts empty
// and the banner still runs. Closing frees the icon and removes the effect.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIFx;
class GUIKavraFont;
namespace engine {
class TextureWidget;
class TweenAlpha;
class Widget;
}  // namespace engine

class GUIStageBossName : public GUIWndBase {
 public:
  engine::Ref<GUIKavraFont> NameText;
  engine::Ref<GUIKavraFont> SubText;
  engine::Ref<engine::TweenAlpha> Tween;
  engine::Ref<engine::TextureWidget> BossIcon;
  engine::Ref<engine::Widget> EffectFxTargetWidget;
  std::string EffectFxName = "EF_UI_Battle_Boss";
  BOOST_DESCRIBE_CLASS(GUIStageBossName, (), (NameText, SubText, Tween, BossIcon, EffectFxTargetWidget, EffectFxName),
                       (), ())

  std::shared_ptr<GUIFx> m_Fx;

  void onClose() override;
  void Begin(int32_t bossId, float duration);
};
