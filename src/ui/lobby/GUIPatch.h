#pragma once
// The patch page. In its initialisation step (bundles compared, nothing
// fetched) it shows no progress; in the download step its bar follows the
// bundle manager's download fraction every frame and its count label shows the
// percentage with the bundles done and to fetch. The launcher forwards each
// progress report of the bundle manager while this page is current.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Object.h"
#include "ui/lobby/GUIBIBase.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class GUIPatch : public GUIBIBase {
 public:
  void FadeOut() override;
  void FadeIn(bool arg) override;
  void SetPathFileName(const std::string& fileName, bool init);

  void OnEnable() override;
  void Update() override;

  bool IsInitialisationMode() const { return m_PatchType; }
  const std::string& Percent() const { return m_Percent; }

  engine::Ref<engine::Label> m_PatchCountLabel;
  engine::Ref<engine::Slider> m_PatchProcess;
  engine::Ref<engine::Label> m_PercentLabel;
  BOOST_DESCRIBE_CLASS(GUIPatch, (), (m_PatchCountLabel, m_PatchProcess, m_PercentLabel), (), ())

 private:
  void ShowProgress(bool show);

  bool m_PatchType = false;
  std::string m_Percent;
};
