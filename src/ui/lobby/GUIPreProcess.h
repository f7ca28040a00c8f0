#pragma once
// The character-selection page: the account's characters in a row of slots,
// the selected one standing in the lobby scene as a model, and the start,
// create, delete, cancel-deletion and slot-purchase commands. It keeps no
// state of the account: every refresh reads the user data again.
//
// Buttons are the template's objects "StartButton", "CharCreate", "CharDelete"
// and "CharDeleteCancel"; drags on the object "Background" turn the model.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIModelTurner.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/lobby/GUICharSelectSlot.h"

class GLobbyPlayer;
class GUIDoubleSprBtn;
class GUIKavraFont;
struct PlayerDispData;

class GUIPreProcess : public GUIWndBase {
 public:
  static constexpr int kMaxSlotCount = 5;
  static constexpr const char* kBackgroundName = "Background";

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  void onUpdate() override;
  bool onClick(engine::GameObject* go) override;
  bool onDrag(engine::GameObject* go, engine::Vector2 delta) override;
  bool onDragStart(engine::GameObject* go) override;
  bool onDragEnd(engine::GameObject* go) override;

  void StartButton();
  void CharCreate();
  void CharDelete();
  void CharDeleteCancel();
  void OnSlotClick(GUICharSelectSlot* slot);

  void SetPeekData(int index);
  void ChangeDisplay(const std::shared_ptr<PlayerDispData>& data);
  void SetReLoad(bool value) { m_Reload = value; }
  bool ReLoad() const { return m_Reload; }

  int GetCurIdx() const { return m_CurIdx; }
  bool IsStarted() const { return m_IsStarted; }
  engine::GameObject* GetCurrentPlayer() const;
  GUICharSelectSlot* GetSlot(int index) const;

  engine::Ref<GUIDoubleSprBtn> m_DeleteBtn;
  std::vector<engine::Ref<GUICharSelectSlot>> m_CharSlot;
  engine::Ref<GUIKavraFont> m_Crystal;
  BOOST_DESCRIBE_CLASS(GUIPreProcess, (), (m_DeleteBtn, m_CharSlot, m_Crystal), (), ())

 private:
  void FirstSelection();
  void OpenCreation();
  // The purchase of the next slot; `checkFirst` checks the crystals before the question.
  void OfferSlot(bool checkFirst);
  void OnCrystalChanged(int32_t value);
  void DestroyModel();
  GUICharSelectSlot::eType SelectedType() const;

  std::vector<std::shared_ptr<PlayerDispData>> m_UserList;
  engine::Ref<GLobbyPlayer> m_CurrentPlayer;
  std::string m_CurrentName;
  int m_CurIdx = 0;
  engine::Vector3 m_BasePos;
  int32_t m_Job = 0;
  bool m_IsFirst = false;
  bool m_Reload = false;
  bool m_IsStarted = false;
  bool m_Subscribed = false;
  GUIModelTurner m_Turner;
};
