#pragma once
// The controls of the mission slots, one per mission category: filling the
// slot from a server record (GMission*) or a table row, the reward claim
// through the mission manager and the "Go" shortcut with its level gate.
//
// Forms of the data given to UpdateData:
//   [GMission*]        a list row; the current mission of a sequence
//   [GMission*, true]  the period window's fixed slot (the percent form)
//   [row]              a finished mission of a sequence (sequential, monthly)
//   [row, true]        the preview of a sequence's last mission
// A record's count above its target is lowered in the record itself (not by
// the event control, nor shown-only by a general mission's UIValue cap). A
// target of 0 shows 0% and an empty gauge.
//
// Contract: the claim's answer reaches the control only while it lives (the
// manager's callbacks hold it weakly). Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ObjectArray.h"
#include "engine/Object.h"

class GUIItemSlot;
class GUIMission_CommonSlot;

class GUIMission_Ctrl : public std::enable_shared_from_this<GUIMission_Ctrl> {
 public:
  explicit GUIMission_Ctrl(GUIMission_CommonSlot* owner) : m_Owner(owner) {}
  virtual ~GUIMission_Ctrl() = default;

  virtual void UpdateData(const ObjectArray& data) { (void)data; }
  // The "Go" button: whether a command ran.
  virtual bool OnForClear();
  virtual void OnGetReward() {}
  // Frees the reward icon.
  virtual void Clear();
  // The answer codes 0 and 1451 (the reward went to the mailbox), as int32_t.
  virtual void RecvRewardSuccess(const std::any& packet) { (void)packet; }
  virtual void RecvRewardFailed(int32_t resCode) { (void)resCode; }

  // Runs the window row's command; false (and a warning) without the row.
  static bool ParseCommand(int32_t shortcut);
  // The "Go" gate for a row's shortcut: the window row, the avatar's level
  // against its MinLevel (a notice below it), then the command.
  static bool GoShortcut(int32_t shortcut);

  GUIMission_CommonSlot* m_Owner;
  int32_t m_TableId = -1;
  engine::Ref<GUIItemSlot> m_RewardSlot;
  std::string m_RewardName;

 protected:
  friend struct GUIMission_Fill;
  bool IsCleared() const;
  void ShowCleared(bool show) const;
  // The reward button's object shows only while the reward is not taken.
  void Rewardable(bool isReward) const;
  void SetButtonLook(bool active) const;
  void SetLastLook(bool active) const;
  void SetGauge(int32_t amount, int32_t max) const;
  void SetIcon(const std::string& sprite) const;
  void ShowItem(int32_t itemId);
  // Sends the claim; the answer comes to RecvRewardSuccess / RecvRewardFailed.
  void SendClaim(int32_t category);
  // The answer's message box, the category window's refresh and the
  // manager's Packet_Clear.
  void ShowRewardNotice(const std::any& packet) const;
  static void ShowRewardFailed();
  template <class Window>
  static void Finish();
};

class GUIMission_CtrlPeriod : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
  void UpdateData(const ObjectArray& data) override;
  bool OnForClear() override;
  void OnGetReward() override;
  void RecvRewardSuccess(const std::any& packet) override;
  void RecvRewardFailed(int32_t resCode) override;
};

class GUIMission_CtrlGeneral : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
  void UpdateData(const ObjectArray& data) override;
  bool OnForClear() override;
  void OnGetReward() override;
  void RecvRewardSuccess(const std::any& packet) override;
  void RecvRewardFailed(int32_t resCode) override;
};

class GUIMission_CtrlSequential : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
  void UpdateData(const ObjectArray& data) override;
  bool OnForClear() override;
  void OnGetReward() override;
  void RecvRewardSuccess(const std::any& packet) override;
  void RecvRewardFailed(int32_t resCode) override;
};

class GUIMission_CtrlMonthlySequential : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
  void UpdateData(const ObjectArray& data) override;
  bool OnForClear() override;
  void OnGetReward() override;
  void RecvRewardSuccess(const std::any& packet) override;
  void RecvRewardFailed(int32_t resCode) override;
};

class GUIMission_CtrlEvent : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
  void UpdateData(const ObjectArray& data) override;
  bool OnForClear() override;
  void OnGetReward() override;
  void RecvRewardSuccess(const std::any& packet) override;
  void RecvRewardFailed(int32_t resCode) override;
};

// A list row's control; it adds nothing and no slot makes it.
class GUIMission_ScrollCtrl : public GUIMission_Ctrl {
 public:
  using GUIMission_Ctrl::GUIMission_Ctrl;
};
