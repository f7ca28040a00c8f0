#pragma once
// The buff-pool window's part: the buff pool's rows, read once at
// initialisation, shown one per snippet (extra rows or snippets stay hidden).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class DBC_System_HotTimeBuffPool;
class GUIHotTime_Snippet;

class GUIHotTime_BlessFrm : public GUIWndBase {
 public:
  std::vector<engine::Ref<GUIHotTime_Snippet>> m_Snippets;
  BOOST_DESCRIBE_CLASS(GUIHotTime_BlessFrm, (), (m_Snippets), (), ())

  std::vector<const DBC_System_HotTimeBuffPool*> m_Data;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  // Layout button: closes the window.
  void On_Click();
};
