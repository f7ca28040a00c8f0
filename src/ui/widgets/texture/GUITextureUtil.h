#pragma once
// Icon setters of texture widgets: each builds the texture path from the icon
// name and its folder, gives the texture the widget showed back to the pool
// and takes the new one from it (GUITexturePoolMgr). A widget that already
// shows a texture of that name is left alone, so windows may call the setters
// on every refresh. Player portraits are loaded directly and not counted.
// Every miss is a warning and leaves the widget without a texture.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/widgets/GUIPrefab_Base.h"

namespace engine {
class Texture;
class TextureWidget;
}  // namespace engine

class GUITextureUtil {
 public:
  static void SetCardIcon(engine::TextureWidget* tex, const std::string& iconName);
  static void SetMonsterIcon(engine::TextureWidget* tex, const std::string& iconName);
  // Holy stones (item type 24) show card pictures.
  static void SetItemIcon(engine::TextureWidget* tex, const std::string& iconName, int32_t itemType);
  static void SetShopIcon(engine::TextureWidget* tex, const std::string& iconName, int32_t itemType);
  static void SetHolystoneIcon(engine::TextureWidget* tex, const std::string& iconName, bool cardImageUse);
  static void SetAdventureBG(engine::TextureWidget* tex, const std::string& iconName);
  // The item's portrait when it has one of the figure's shape, else the class's.
  static void SetPlayerIcon(engine::TextureWidget* tex, int32_t job, GUIPrefab_Base::eFigure type, int32_t itemId);
  static void CopyTexture(engine::TextureWidget* tex, const std::shared_ptr<engine::Texture>& texture);
  static void FreeIcon(engine::TextureWidget* tex);
};
