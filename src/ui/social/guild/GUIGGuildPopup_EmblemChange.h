#pragma once
// The management window's emblem popup: the marks other than the guild's own,
// the crystal price of the one touched, and a confirmation that sends
// GUILD_MOD_INFO with the guild's introduction and free-join setting kept.
// While open it rebuilds its list on every guild refresh (the choice goes back
// to the first mark); a confirmation already asked sends the mark the player
// chose then, whatever refresh came meanwhile.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

enum class TypeScollReset : int32_t;
class DBC_Type_GuildMark;
class GUIKavraFont;
class GUIScrollView;

class GUIGGuildPopup_EmblemChange : public GUIGuildSub_Base {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIKavraFont> m_Price;
  BOOST_DESCRIBE_CLASS(GUIGGuildPopup_EmblemChange, (GUIGuildSub_Base), (m_ScrollView, m_Price), (), ())

  int32_t m_SelectEmblemId = 0;
  std::vector<const DBC_Type_GuildMark*> m_Data;
  // The mark the open confirmation asks about.
  int32_t m_ConfirmEmblemId = 0;

  void Show(const ObjectArray& param) override { GUIGuildSub_Base::Show(param); }
  void Close() override;

  void Begin();
  void Initialize();
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void OnClickMark(int32_t markId);
  // The ChangePrice of the chosen mark's row; -1 without one.
  int32_t GetCurrentSelectMarkPrice() const;
  void OnChangeEmblem();
  void OnChangeEmblemStep2();

 private:
  engine::Action InitializeDelegate() { return engine::Action::Bind(this, &GUIGGuildPopup_EmblemChange::Initialize); }
  void Redraw(TypeScollReset reset);
};
