#pragma once
// The picture gallery of the patch page: the rows of the loading-resource table
// in a ring from a random start, each shown with its name for its interval.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIFlipper.h"

class DBC_Loading_Resources;
namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

class GUIPatchFlipper : public GUIFlipper {
 public:
  static constexpr const char* kPicturePath = "UI/Map/";

  bool Enable() override;
  void Flipping() override;
  void Disable() override {}

  int CurCount() const { return m_CurCount; }

  engine::Ref<engine::Label> m_CharName;
  engine::Ref<engine::TextureWidget> m_BGTexture;
  BOOST_DESCRIBE_CLASS(GUIPatchFlipper, (), (m_CharName, m_BGTexture), (), ())

 private:
  int m_CurCount = 0;
  int m_MaxCount = 0;
  bool m_Loaded = false;
  std::vector<const DBC_Loading_Resources*> m_LoadingResources;
};
