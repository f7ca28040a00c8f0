#pragma once
// A small sprite icon of one master-data row by kind and id: a monster, an
// item or a card, with grade, level and count labels, a grade frame and a
// school mark. It draws from three sprite atlases (no textures), lays itself
// out from two sizes its owner gives, knows nothing of owned items, and routes
// its touches through the simple icon control it owns (m_Ctrl).
//
// CurType and TableID keep the last request, also when its row was missing;
// a missing row leaves the slot's look as it was, apart from what was already
// changed. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class GUIIconSimpleCtrl;
class GUIKavraFont;
namespace engine {
class Atlas;
class GameObject;
class Sprite;
class Widget;
class WidgetCollider;
}  // namespace engine

class GUIISimpleSlot : public engine::Behaviour {
 public:
  enum class eType : int32_t { None = 0, Monster = 1, Item = 2, Card = 3, ETC = 4 };

  engine::Ref<engine::Atlas> m_MonsterAtlas;
  engine::Ref<engine::Atlas> m_ItemAtlas;
  engine::Ref<engine::Atlas> m_CardAtlas;
  engine::Ref<engine::Sprite> m_SprFrame;
  engine::Ref<engine::Sprite> m_SprBackGround;
  engine::Ref<engine::Sprite> m_SprIcon;
  engine::Ref<engine::Sprite> m_SprGradeBG;
  engine::Ref<engine::Sprite> m_SprSchool;
  engine::Ref<engine::Widget> m_WidgetFrame;
  engine::Ref<engine::Widget> m_WidgetBackGround;
  engine::Ref<engine::Widget> m_WidgetIcon;
  engine::Ref<engine::Widget> m_WidgetGradeBG;
  engine::Ref<engine::Widget> m_WidgetSchool;
  engine::Ref<GUIKavraFont> m_LabelGrade;
  engine::Ref<GUIKavraFont> m_LabelLevel;
  engine::Ref<GUIKavraFont> m_LabelCount;
  engine::Ref<engine::WidgetCollider> m_Collider;
  engine::Ref<GUIIconSimpleCtrl> m_Ctrl;
  BOOST_DESCRIBE_CLASS(GUIISimpleSlot, (),
                       (m_MonsterAtlas, m_ItemAtlas, m_CardAtlas, m_SprFrame, m_SprBackGround, m_SprIcon, m_SprGradeBG,
                        m_SprSchool, m_WidgetFrame, m_WidgetBackGround, m_WidgetIcon, m_WidgetGradeBG, m_WidgetSchool,
                        m_LabelGrade, m_LabelLevel, m_LabelCount, m_Collider, m_Ctrl),
                       (), ())

  eType CurType() const { return m_CurType; }
  int32_t TableID() const { return m_TableID; }

  // The placement reset, the parts sized and placed for the sizes, the touch
  // control told whether presses count.
  virtual void Initialize(int32_t IconSize, int32_t BGSize, bool canClick);
  void SetUIFromMDB(eType type, int32_t tableID, bool active, int32_t count);
  // The marker's placement, then the row with count 1.
  void SetUIFromMDB(engine::GameObject* dummy, eType type, int32_t tableID, bool active);
  // Every active widget of the slot draws `basedepth` higher.
  void SetDepth(int32_t basedepth);
  void CloseMessageBox() {}
  void On_Click() {}

  void Awake() override;

 private:
  void ShowCard(int32_t tableID);
  void ShowItem(int32_t tableID, int32_t count);
  void ShowMonster(int32_t tableID);

  eType m_CurType = eType::None;
  int32_t m_TableID = 0;
};
