/*
 * Registers the dialogue panels, the area and world maps and the NPC list under text names, with
 * bases and callable methods where a type has them. RegisterHudComponentTypes calls it before
 * adding its own entries, so GUIDialogBaseWindow is already registered when the battle and
 * open-field dialogue windows name it. Inside the function, the map bases likewise come before the
 * types built on them.
 */
#include "engine/TemplateFields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/hud/map/GUIAreaMapTextureInfo.h"
#include "ui/hud/GUICutsceneFrameWindow.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/GUIDialogBaseWindow.h"
#include "ui/hud/map/GUILocalMap.h"
#include "ui/hud/map/GUILocalMapMoveCursor.h"
#include "ui/hud/map/GUIMapButton.h"
#include "ui/hud/map/GUIMapFlag.h"
#include "ui/hud/map/GUIMinimap.h"
#include "ui/hud/GUINpc.h"
#include "ui/hud/GUINpcSlot.h"
#include "ui/hud/GUIWndFieldInfo.h"
#include "ui/hud/map/GUIWndLocalmap.h"
#include "ui/hud/map/GUIWndMapFlag.h"
#include "ui/hud/map/GUIWndMinimap.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/hud/map/GUIWndWorldMap.h"
#include "ui/hud/map/GUIWndWorldMapCloseup.h"
#include "ui/hud/map/GUIWorldMap.h"
#include "ui/hud/map/GUIWorldMapCloseup.h"
#include "ui/hud/map/GUIWorldMapIconInfo.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "ui/hud/HudComponentTypes.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void RegisterHudPanelComponentTypes() {
  // Dialogue panels.
  engine::RegisterComponent<GUIDialogBase>("GUIDialogBase").Base("GUIWndBase");
  // Renaming this string means changing the Base of GUIHUD_BattleDialogWindow and
  // GUIHUD_OpenDialogWindow as well.
  engine::RegisterComponent<GUIDialogBaseWindow>("GUIDialogBaseWindow").Base("GUIWndBase");
  engine::RegisterComponent<GUICutsceneFrameWindow>("GUICutsceneFrameWindow").Base("GUIWndBase");

  // Area maps and the map window.
  engine::RegisterComponent<GUIAreaMapTextureInfo>("GUIAreaMapTextureInfo");
  // Root of the map types: the area maps reach it through GUIAreaMapBase, while GUIWorldMap and
  // GUINpc name it directly.
  engine::RegisterComponent<GUIMapBase>("GUIMapBase").Base("GUIWndBase");
  engine::RegisterComponent<GUIAreaMapBase>("GUIAreaMapBase").Base("GUIMapBase");
  engine::RegisterComponent<GUIMinimap>("GUIMinimap").Base("GUIAreaMapBase").Method("CloseButton", &GUIMinimap::CloseButton);
  engine::RegisterComponent<GUILocalMap>("GUILocalMap").Base("GUIAreaMapBase").Method("Move", &GUILocalMap::Move);
  engine::RegisterComponent<GUILocalMapMoveCursor>("GUILocalMapMoveCursor");
  // LocalMap and WorldMap are bound on GUIMapFlag below as well, there to that class's own
  // functions, so the type decides which one runs.
  engine::RegisterComponent<GUIMapButton>("GUIMapButton")
      .Method("Back", &GUIMapButton::Back)
      .Method("Minimap", &GUIMapButton::Minimap)
      .Method("WorldMap", &GUIMapButton::WorldMap)
      .Method("LocalMap", &GUIMapButton::LocalMap)
      .Method("FindNPC", &GUIMapButton::FindNPC);
  engine::RegisterComponent<GUIMapFlag>("GUIMapFlag")
      .Base("GUIWndBase")
      .Method("LocalMap", &GUIMapFlag::LocalMap)
      .Method("WorldMap", &GUIMapFlag::WorldMap)
      .Method("NPC", &GUIMapFlag::NPC)
      .Method("CloseButton", &GUIMapFlag::CloseButton);
  // A separate type from GUIMinimap above, as GUIWndLocalmap is from GUILocalMap; the similar
  // names are not interchangeable.
  engine::RegisterComponent<GUIWndMinimap>("GUIWndMinimap").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndLocalmap>("GUIWndLocalmap").Base("GUIWndBase");
  engine::RegisterComponent<GUIWndMapFlag>("GUIWndMapFlag").Base("GUIWndBase");

  // The field map window.
  engine::RegisterComponent<GUIWndFieldInfo>("GUIWndFieldInfo").Base("GUIWndBase");
  engine::RegisterComponent<GUIWorldMapWindow>("GUIWorldMapWindow").Base("GUIWndBase");

  // The world map and the challenge icons.
  engine::RegisterComponent<GUIWorldMap>("GUIWorldMap")
      .Base("GUIMapBase")
      .Method("HideBlur", &GUIWorldMap::HideBlur)
      .Method("ShowBlur", &GUIWorldMap::ShowBlur)
      .Method("ZoomToArea", &GUIWorldMap::ZoomToArea);
  // Has neither base nor methods: the entry only makes the type known by name.
  engine::RegisterComponent<GUIWorldMapArea>("GUIWorldMapArea");
  engine::RegisterComponent<GUIWndWorldMap>("GUIWndWorldMap").Base("GUIWndBase");
  // EnterArea is bound on the close-up itself; the entry for GUIWndWorldMapCloseup binds no
  // methods.
  engine::RegisterComponent<GUIWorldMapCloseup>("GUIWorldMapCloseup")
      .Base("GUIWndBase")
      .Method("EnterArea", &GUIWorldMapCloseup::EnterArea);
  engine::RegisterComponent<GUIWndWorldMapCloseup>("GUIWndWorldMapCloseup").Base("GUIWndBase");
  engine::RegisterComponent<GUIWorldMapIconInfo>("GUIWorldMapIconInfo").Base("GUIWndBase");

  // The NPC list.
  engine::RegisterComponent<GUINpc>("GUINpc").Base("GUIMapBase").Method("Move", &GUINpc::Move);
  // The slot is a scroll-view item by its base, unlike GUINpc above, which hangs under GUIMapBase.
  engine::RegisterComponent<GUINpcSlot>("GUINpcSlot").Base("GUIScrollViewItem_ItemSlot").Method("Click", &GUINpcSlot::Click);
  // Names GUIWndBase although the class derives from GUIWindow; the level between is left out.
  engine::RegisterComponent<GUIWndNPCList>("GUIWndNPCList").Base("GUIWndBase");
}
