#pragma once
// The star reward list's part: one row per reward step, with the step's goal
// (the stars it needs), the reward item of the player's class with its count
// and reward text, and the received mark on the first m_MaxIndex steps.
// Begin fills the rows of a stage field's star reward (StageStar) or of the
// training reward (Train) and its title; any other kind lists nothing. Closing
// empties the rows and the title, so a reopened window starts empty until the
// next Begin. The template's close control is bound to OnBack.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIScrollView;
namespace engine {
class Transform;
}  // namespace engine
enum class RewardCategoryType : int32_t;

class GUIReward : public GUIWndBase {
 public:
  struct RewardInfo {
    int32_t ItemId = 0;
    int32_t ItemCount = 0;
    std::string GoalString;  // the step's goal
    std::string Script;      // the reward's text
  };

  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIKavraFont> TitleLabel;
  BOOST_DESCRIBE_CLASS(GUIReward, (), (m_ScrollView, TitleLabel), (), ())

  std::vector<RewardInfo> Infos;
  int32_t m_MaxIndex = 0;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  void Begin(RewardCategoryType category, int32_t maxIndex, int32_t fieldId);
  // Hands the rows to the list, scrolled to the top.
  void RefreshUI();
  // The list's row callback: row `realIndex` of Infos on the row object `obj`.
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  // Closes the window (kept for the next show).
  void OnBack();
  // Empties the rows and the title.
  void ResetUI();

  // Left from the list's first form: both refresh the list as RefreshUI does;
  // CreateChild does nothing.
  void InitScrollView() { RefreshUI(); }
  void CreateRewardInfo(engine::Transform* /*trans*/) { RefreshUI(); }
  void CreateChild() {}

 private:
  void AddStageStar(int32_t fieldId);
  void AddTrain();
  void SetTitle(const std::string& title);
};
