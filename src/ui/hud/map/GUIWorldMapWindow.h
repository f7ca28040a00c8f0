#pragma once
// The field map window: the whole open field on one picture (GUIWndFieldInfo),
// turned to the game camera's heading and centred on the avatar, with the
// avatar's mark, the announced NPCs' marks and a destination mark. A touch on
// the map stops the avatar (MOVE_STOP) and then walks it to the touched point
// (or the nearest walkable point); a refused walk sends a second stop.
//
// The NPC registry is class-wide and lives for the whole run: NPCs announce
// themselves while the field runs, whether the window is open or not, and the
// marks are rebuilt at the next field change after the registry changed.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "ui/framework/GPrefabPath.h"
#include "ui/framework/GUIWindowBase.h"

namespace engine {
class Panel;
class Sprite;
class TextureWidget;
}  // namespace engine
class DBC_Npc;
class GResourceLinker;
class GUIKavraFont;
class GUIWndFieldInfo;
enum class Type_QuestStep : int32_t;

enum class eWorldMapResID : int32_t {
  ID_MAP_PANEL_ROOT = 0,
  ID_DEFAULT_DRAG_REGION = 1,
  ID_MAP_COLLIDER = 2,
  ID_USER_ICON = 3,
  ID_IMG_USER_FACE = 4,
  ID_LB_USER_NAME = 5,
  ID_NPC_ICON_ROOT = 6,
  ID_PARTY_ICON_ROOT = 7,
  ID_PARTY_ICON = 8,
  ID_IMG_PARTY_FACE = 9,
  ID_MAP_ROOT = 10,
  ID_MOVEABLE_ICON = 11,
  ID_DONT_MOVE_ICON = 12,
  ID_LB_FIELD_NAME = 13,
  ID_BTN_ADVENTURE = 14,
};

class GUIWorldMapWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Area_Map";
  static constexpr const char* kNpcIconTemplate = "Area_Map_NPCIcon";
  static constexpr int32_t kDefaultField = 1001;
  static constexpr float kArrivalSqr = 10.0f;

  struct __stNPCSpawnInfo {
    const DBC_Npc* m_tblNPC = nullptr;
    engine::Vector3 m_vPos;
    Type_QuestStep m_QuestStep{};
    // The row is looked up again by id when used: the registry outlives the
    // master data at quit (and between runs of the store).
    int32_t m_NpcId = 0;
  };
  static inline std::vector<__stNPCSpawnInfo> s_listSpawnInfo;
  static inline bool s_bRefreshSpawnInfo = false;

  engine::Ref<GUIKavraFont> m_lbFieldName;
  engine::Ref<engine::GameObject> m_MapRoot;
  engine::Ref<engine::Panel> m_MapPanelRoot;
  engine::Ref<engine::GameObject> m_NPCIconRoot;
  GPrefabPath m_NPCIconSource;
  std::vector<engine::Ref<engine::GameObject>> m_listNPCIcon;
  engine::Ref<engine::GameObject> m_goDefaultDragRegion;
  engine::Ref<engine::GameObject> m_goCollider;
  engine::Ref<engine::GameObject> m_UserPos;
  engine::Ref<engine::GameObject> m_btnAdventure;
  engine::Ref<engine::TextureWidget> m_UserFace;
  engine::Ref<engine::Sprite> m_MoveableIcon;
  engine::Ref<engine::Sprite> m_DontMoveIcon;
  engine::Ref<GResourceLinker> m_ResourceLinker;
  engine::Ref<GUIWndFieldInfo> m_wndFieldInfo;
  int32_t m_nFieldID = 0;

  int32_t FieldID() const { return m_nFieldID; }
  void SetFieldID(int32_t id) { ChangeField(id); }

  void onCreate() override;
  void onInitialize() override;
  // Shows the map of the player's current field (the default field without
  // a user store), or of the field its Begin names.
  void onShow(const ObjectArray& Param) override;
  // The typed show: the map of the field `field`.
  void Begin(int32_t field);
  void onClose() override;
  void onDestory() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
  void onLateUpdate() override;

  void ChangeField(int32_t nFieldID);
  void UpdateCharPos(bool bForced);
  engine::Vector3 GetMaterixRotate(const engine::Vector3& origin) const;
  void FreeFieldWnd();
  void DestoryNPCIcon();

  // The registry. Only NPCs of the quest, relic-box, secret-shop, card-making
  // and adamantium kinds are kept; every call but the clear marks it changed.
  static void AddNpcSpawnInfo(int32_t npcid, const engine::Vector3& vPos, Type_QuestStep QuestStep);
  static void RemoveNpcSpawnInfo(int32_t npcid);
  static void ClearNpcSpawnInfo();

 private:
  void BuildNpcIcons();
  // The touch on the map: stop, then the walk (or a second stop).
  void MoveToTouch();
  void OnAdventure();
  static float CameraYaw();

  std::optional<int32_t> m_NextField;
};
