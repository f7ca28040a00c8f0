#pragma once
// One of the ordered template paths of a GPrefabPathCollector. In a template:
//   {"m_strPrefabPath": "UI/Parts/Tab"}

#include <boost/describe/class.hpp>

#include <string>

class GPrefabMultiPath {
 public:
  const std::string& Path() const { return m_strPrefabPath; }

 private:
  std::string m_strPrefabPath;
  BOOST_DESCRIBE_CLASS(GPrefabMultiPath, (), (), (), (m_strPrefabPath))
};
