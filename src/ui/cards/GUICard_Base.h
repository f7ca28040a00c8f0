#pragma once
// The card face of every card window: picture, rarity marks, job and school
// icons, name, mana cost, enchant level, usage type, definition and (when the
// template has the label) the tagged description. It draws an owned card by
// its instance id (looked up in GCardDeckMgr) or a card row directly.
//
// Faces are pooled templates ("Card_CardCommon" for a plain face,
// "Card_CardEdit" for a list card, GUICardDeck_CommonCard): a caller takes one
// from the window-template pool, draws it, and gives it back; the pool's free
// notification releases the picture. Pictures are shared pool textures: the
// face only sets, copies and releases references. The optional widgets may be
// absent from a template and are then skipped. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cards/collection/GCardScriptTagRequest.h"
#include "engine/Component.h"
#include "engine/SerializationCallbacks.h"

class DBC_Card;
class GUIActiveMgr;
class GUIKavraFont;
namespace engine {
class Grid;
class Sprite;
class TextureWidget;
}  // namespace engine

class GUICard_Base : public engine::Behaviour, public engine::SerializationCallbackReceiver {
 public:
  engine::Ref<GUIKavraFont> m_Info;
  engine::Ref<engine::TextureWidget> m_SprMainIcon;
  engine::Ref<engine::Sprite> m_SprJob;
  engine::Ref<engine::Sprite> m_SprSchool;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<GUIKavraFont> m_NameCard;
  engine::Ref<GUIKavraFont> m_UsageType;
  engine::Ref<GUIKavraFont> m_EnchantLv;
  engine::Ref<GUIKavraFont> m_Mana;
  engine::Ref<GUIKavraFont> m_Definition;
  engine::Ref<GUIActiveMgr> m_Grade;
  BOOST_DESCRIBE_CLASS(GUICard_Base, (),
                       (m_Info, m_SprMainIcon, m_SprJob, m_SprSchool, m_Grid, m_NameCard, m_UsageType, m_EnchantLv,
                        m_Mana, m_Definition, m_Grade),
                       (), ())

  void Awake() override { OnCreate(); }
  // At creation: a template whose picture widget holds a picture already is warned of.
  void OnAfterDeserialize() override { CheckPicture(); }
  void OnBeforeSerialize() override {}

  uint32_t GetID() const { return m_ID; }
  void SetID(uint32_t id) { m_ID = id; }
  int32_t GetTableID() const { return m_TableID; }
  void SetTableID(int32_t id) { m_TableID = id; }
  bool ShowAddoption() const { return m_ShowAddoption; }

  // Draws a table card; false and no change for none.
  virtual bool SetUIFromDBC(const DBC_Card* card, bool showAdd);
  // Draws an owned card (when `active`) and shows or hides the face.
  void SetUIFromID(uint32_t cardID, bool active, bool showAdd);
  // Draws the same owned card again, the face keeping its visibility.
  void UpdateData(bool showAdd);
  virtual void SetLabels(const DBC_Card& card);
  virtual void SetEnchantLv(const DBC_Card& card);
  // The formatted description; empty for none.
  std::string GetScript(const DBC_Card* card);
  void SetScript(const DBC_Card* card);
  // Takes the picture, icons, texts and ids of another face; false for none.
  virtual bool CopyUIFromAnother(const GUICard_Base* other);
  // No card: id 0, picture released.
  virtual void Clear();
  // The pool's free notification.
  void OnFree();

  // Drawing shared with the card rows that draw a card themselves: the first
  // `rare` marks ("Rare is Null" without the rarity's row), the school icon
  // ("School is Null" without its row), and the usage line (none, logged,
  // without the usage's row; empty for a usage without a text).
  static void ShowRarity(GUIActiveMgr* grade, engine::Grid* grid, int32_t rare);
  static bool ShowSchool(engine::Sprite* sprite, int32_t school);
  static std::optional<std::string> UsageText(int32_t usage);

 protected:
  // The at-creation hook.
  virtual void OnCreate();
  virtual void CheckPicture();
  virtual void _SetUIFromID(uint32_t cardID, bool active);
  GCardScriptTagRequest& ScriptReq();
  // A card without its row: no picture, marks or texts.
  void ClearDrawing();

  std::unique_ptr<GCardScriptTagRequest> m_ScriptReq;
  bool m_ShowAddoption = false;
  uint32_t m_ID = 0;
  int32_t m_TableID = 0;
};
