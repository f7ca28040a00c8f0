#pragma once
// One slot of the character-selection page: an opened empty slot, a slot that
// can be bought, a character, or a character waiting for its deletion. Its
// three faces show one at a time (empty, buyable, character). A waiting slot
// counts down to its deletion every frame; when the time has run out the
// character leaves the account's list, the page refreshes and says so.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "masterdata/types/Type_UIGameString.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIPreProcess;
struct PlayerDispData;
namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine

class GUICharSelectSlot : public GUIWndBase {
 public:
  enum class eType : int32_t { Creatable = 0, Extensionable = 1, Exist = 2, WaitToDelete = 3 };
  static constexpr const char* kDeleteButtonName = "DeleteButton";

  void Awake() override;
  void Initialize(GUIPreProcess* owner, int uiIndex, bool isSelected);
  // `data` is the character for Exist and WaitToDelete, the price for Extensionable.
  void SetData(eType type, std::shared_ptr<PlayerDispData> data, int32_t price = 0);
  void SetSelceted(bool active);
  eType GetSlotType() const { return m_Type; }
  const std::shared_ptr<PlayerDispData>& GetData() const { return m_DispData; }
  int GetUIIndex() const { return m_UIIndex; }
  // The time left until the deletion, prefixed by the text `uiStr` and a blank;
  // empty once it has run out.
  std::string GetDeleteRemainTime(Type_UIGameString uiStr) const;
  // Frees the portrait texture.
  void Clear();

  // A touch on the slot selects it; a touch on its delete button asks to
  // delete its character, or to cancel a deletion that waits.
  void Click();
  void OnDeleteClick();
  bool onClick(engine::GameObject* go) override;
  void onUpdate() override;

  std::vector<engine::Ref<engine::GameObject>> m_Faces;
  engine::Ref<engine::Sprite> m_Goods;
  engine::Ref<GUIKavraFont> m_GoodsCount;
  engine::Ref<engine::Sprite> m_NoneSelected;
  engine::Ref<engine::TextureWidget> m_Icon;
  engine::Ref<GUIKavraFont> m_Level;
  engine::Ref<GUIKavraFont> m_MyName;
  engine::Ref<GUIKavraFont> m_RemainCount;
  BOOST_DESCRIBE_CLASS(GUICharSelectSlot, (),
                       (m_Faces, m_Goods, m_GoodsCount, m_NoneSelected, m_Icon, m_Level, m_MyName, m_RemainCount),
                       (), ())

 private:
  void ShowFace(int face);

  GUIPreProcess* m_Owner = nullptr;
  std::shared_ptr<PlayerDispData> m_DispData;
  eType m_Type = eType::Creatable;
  int m_UIIndex = -1;
};
