#pragma once
// GGuildMgr: what the client knows of guilds between two server replies: the
// player's own guild, the guilds of the last search or suggestion, the join
// requests to the own guild and the guild picked in a list. It holds no rules:
// the guild replies store what the server sends and wake the guild windows
// through the callbacks of GGuildRefresh. Whether the player is in a guild at
// all is read from the player record, not from the stored guild.
//
// Lists and the own guild are replaced, never merged: each reply's object is
// stored as it is (shared). Getters of member and join lists give copies.
// Lifetime: a plain singleton for the run. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "net/protocol/GGuildData.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "net/protocol/records/GuildMessages.h"
#include "player/social/GGuildRefresh.h"

class GGuildMgr : public GSingletoneByClass<GGuildMgr> {
 public:
  // The own guild; when one is stored, a fresh GGuildMarkInfo goes to the guild badge.
  void SetMyGuild(std::shared_ptr<GGuildData> guild);
  const std::shared_ptr<GGuildData>& GetMyGuild() const { return m_Guild; }
  // The player record carries a guild id above 0.
  bool IsInGuild() const;
  // The own grade in the own guild; 0 without a guild or without the player in it.
  int32_t GetMyGrade() const;
  std::optional<std::vector<GGuildMemberInfo>> GetMyMemberList() const;
  // Members who are not the master; 0 without a guild.
  int32_t GetRemainMemberCount() const;
  void SetSuggestGuild(std::shared_ptr<std::vector<GGuildSummary>> list) { m_SuggestGuild = std::move(list); }
  const std::shared_ptr<std::vector<GGuildSummary>>& GetSuggestList() const { return m_SuggestGuild; }
  void SetSelectGuildId(uint32_t id) { m_SelectGuildId = id; }
  uint32_t GetSelectGuildId() const { return m_SelectGuildId; }
  // A missing list keeps the join list as it is.
  void SetMemberList(std::shared_ptr<std::vector<GGuildMemberInfo>> list) {
    if (list) m_JoinList = std::move(list);
  }
  std::vector<GGuildMemberInfo> GetMemberList() const { return *m_JoinList; }

  void SetRefreshAction(engine::Action callback) { m_Refresh.SetRefreshAction(std::move(callback)); }
  void AddRefreshAction(engine::Action callback) { m_Refresh.AddRefreshAction(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_Refresh.RemoveRefreshAction(callback); }
  void ClearRefreshAction() { m_Refresh.ClearRefreshAction(); }
  void RefreshUI() const { m_Refresh.RefreshUI(); }
  void AddRefreshDataAction(GGuildRefresh::DataCallback callback) { m_Refresh.AddRefreshDataAction(std::move(callback)); }
  void RemoveRefreshDataAction(const GGuildRefresh::DataCallback& callback) { m_Refresh.RemoveRefreshDataAction(callback); }
  void ClearRefreshDataAction() { m_Refresh.ClearRefreshDataAction(); }
  void RefreshDataUI(const GGuildData& data) const { m_Refresh.RefreshDataUI(data); }
  // Opens the guild window and resets its menu.
  void ResetGuildUI();
  const GGuildRefresh& Refresh() const { return m_Refresh; }

 private:
  friend class GSingletoneByClass<GGuildMgr>;
  GGuildMgr() = default;
  const GGuildMemberInfo* FindMe() const;

  GGuildRefresh m_Refresh;
  std::shared_ptr<std::vector<GGuildMemberInfo>> m_JoinList = std::make_shared<std::vector<GGuildMemberInfo>>();
  std::shared_ptr<std::vector<GGuildSummary>> m_SuggestGuild = std::make_shared<std::vector<GGuildSummary>>();
  std::shared_ptr<GGuildData> m_Guild;
  uint32_t m_SelectGuildId = 0;
};
