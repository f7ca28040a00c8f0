#pragma once
// A difficulty tab of the information book's stage pages: its data is the
// star score of the difficulty's stage (an int), shown by the first `score`
// of its star objects, and a block cover shown over a difficulty the stage
// does not offer.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/GameObject.h"
#include "ui/widgets/tabs/GUIMenuTap_Base.h"

class GUIInfo_LevelScoreTap : public GUIMenuTap_Base {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_Score;
  engine::Ref<engine::GameObject> m_Block;
  BOOST_DESCRIBE_CLASS(GUIInfo_LevelScoreTap, (), (m_Score, m_Block), (), ())

  void UpdateData(bool isActive, const std::any& data) override;
  void SetBlock(bool isBlock);
  int ShownScore() const { return m_ShownScore; }

 private:
  int m_ShownScore = 0;
};
