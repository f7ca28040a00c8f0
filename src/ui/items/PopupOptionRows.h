#pragma once
// The rows of an item popup's option column, each a component on its row
// template taken from the window-template pool. A row fills its labels and
// answers the widget by which the option column measures and places it.
// The set row lights the worn pieces of its set and counts them; the expiry
// row counts the remaining time down once a second.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

#include "engine/Component.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "core/codec/GDateTime.h"

namespace engine {
class GameObject;
class Label;
class Table;
class Widget;
}  // namespace engine
class DBC_Item;
class GUIKavraFont;

class PopupBaseInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> OptionTitle;
  engine::Ref<GUIKavraFont> OptionValue;
  BOOST_DESCRIBE_CLASS(PopupBaseInfo, (), (OptionTitle, OptionValue), (), ())

  // The value in general number format: up to 7 significant digits, no
  // trailing zeros (120, 7.5).
  engine::Widget* SetValue(const std::string& title, float value);
  engine::Widget* GetWidget() const;
};

class PopupItemSroty : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> Story;
  BOOST_DESCRIBE_CLASS(PopupItemSroty, (), (Story), (), ())

  // The label takes the height of the whole text at once.
  engine::Widget* SetValue(const std::string& story);
};

class PopupSetOption : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> EffectValue;
  engine::Ref<GUIKavraFont> EffectTitle;
  engine::Ref<GUIKavraFont> NoneEffectValue;
  engine::Ref<GUIKavraFont> NoneEffectTitle;
  BOOST_DESCRIBE_CLASS(PopupSetOption, (), (EffectValue, EffectTitle, NoneEffectValue, NoneEffectTitle), (), ())

  engine::Widget* SetEffectValue(const std::string& title, const std::string& value);
  engine::Widget* SetNoneEffect(const std::string& title, const std::string& value);
};

class PopupSetSprite : public engine::Behaviour {
 public:
  static constexpr int M_MAX_SET_COUNT = 6;

  engine::Ref<engine::GameObject> SetBackGround;
  engine::Ref<engine::GameObject> SetHelmet;
  engine::Ref<engine::GameObject> SetArmor;
  engine::Ref<engine::GameObject> SetShoulder;
  engine::Ref<engine::GameObject> SetGauntlet;
  engine::Ref<engine::GameObject> SetBelt;
  engine::Ref<engine::GameObject> SetBoots;
  engine::Ref<engine::Widget> CurWidget;
  engine::Ref<GUIKavraFont> SetOptionName;
  BOOST_DESCRIBE_CLASS(PopupSetSprite, (),
                       (SetBackGround, SetHelmet, SetArmor, SetShoulder, SetGauntlet, SetBelt, SetBoots, CurWidget,
                        SetOptionName),
                       (), ())

  // Lights the worn pieces of the item's set and grade; `setCount` gets how
  // many are worn.
  void SetValue(const DBC_Item* item, const std::string& setName, int& setCount);
  engine::Widget* GetWidget() const { return CurWidget.Get(); }
  void ResetItemActive();
  int CalculateItemActive(const DBC_Item* item);
  void SetItemActive(Type_EquipSlot slot);
};

class PopupSpecialOption : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> OptionTitle;
  engine::Ref<engine::Label> OptionTitleLabel;
  engine::Ref<GUIKavraFont> OptionValue;
  engine::Ref<engine::GameObject> NewMark;
  engine::Ref<engine::Table> Table;
  BOOST_DESCRIBE_CLASS(PopupSpecialOption, (), (OptionTitle, OptionTitleLabel, OptionValue, NewMark, Table), (), ())

  // A long title shrinks to the row's height instead of wrapping.
  engine::Widget* SetValue(const std::string& title, const std::string& value, bool active);
  void OnEnable() override;
};

class PopupExpireTime : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> ExpireTime;
  BOOST_DESCRIBE_CLASS(PopupExpireTime, (), (ExpireTime), (), ())

  std::optional<GDateTime> m_ExpireTime;
  float m_fTick = 0;

  // None without a time (warned); the row then counts down by itself.
  engine::Widget* SetValue(const std::optional<GDateTime>& expireTime);
  // Days, hours and minutes left, each only when above 0; "" under a minute.
  static std::string RemainText(const GDateTime& expireTime);
  void Update() override;
};

class PopupStakable : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> CountTitle;
  engine::Ref<GUIKavraFont> CountValue;
  BOOST_DESCRIBE_CLASS(PopupStakable, (), (CountTitle, CountValue), (), ())

  engine::Widget* SetValue(const std::string& title, const std::string& value);
};

class PopupAwaken : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> TypeTitle;
  engine::Ref<GUIKavraFont> OptionValue;
  engine::Ref<GUIKavraFont> OptionTitle;
  BOOST_DESCRIBE_CLASS(PopupAwaken, (), (TypeTitle, OptionValue, OptionTitle), (), ())

  void SetValue(const std::string& type, const std::string& title, const std::string& value);
};
