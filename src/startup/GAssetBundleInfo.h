#pragma once
// The launcher scene's set-up of the asset bundles: the bundle folder on the
// patch server and the local-resources switch. Init copies both into the manager.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"

class GAssetBundleInfo : public engine::Behaviour {
 public:
  std::string m_AssetBundlesFolderTarget = "AssetBundles";
  bool m_TargetResouces = false;
  BOOST_DESCRIBE_CLASS(GAssetBundleInfo, (), (m_AssetBundlesFolderTarget, m_TargetResouces), (), ())

  virtual void Init();
};
