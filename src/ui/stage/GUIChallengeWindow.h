#pragma once
// The challenge window: the world map in 3D (the scene "WorldMap01_3DBG"
// loaded far above the field), the map's challenge icons (GUIWorldMapIconInfo
// parts of its template) and a marker with the player's face on the icon of
// the field the player stands in. "BtnRepeatBattle" opens the list of battle
// NPCs. Opened with no parameters; the back key closes it.
//
// Contract: the map scene and its holder live from a show to the close; the
// marker keeps its template place when no icon names the player's field and
// hides without an avatar. Main thread only.

#include <cstdint>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GResourceLinker;
namespace engine {
class TextureWidget;
}  // namespace engine

enum class eChallengeResID : int32_t {
  ID_USER_ICON = 0,
  ID_IMG_USER_FACE = 1,
};

class GUIChallengeWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Challenge_Main";
  static constexpr const char* kMapScene = "WorldMap01_3DBG";
  static constexpr const char* kRepeatBattle = "BtnRepeatBattle";

  engine::Ref<engine::GameObject> m_ObjParEmpty;
  engine::Ref<engine::GameObject> m_Obj3DWorldMap;
  engine::Ref<engine::GameObject> m_UserPos;
  engine::Ref<engine::TextureWidget> m_UserFace;
  engine::Ref<GResourceLinker> m_ResourceLinker;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onVisible() override;
  void onInvisible() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;

 private:
  // The marker onto the name of the icon of the player's field, if any.
  void PlaceUser();
  void FreeMap();
};
