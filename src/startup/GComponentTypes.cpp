#include "startup/GComponentTypes.h"

#include "engine/TemplateFields.h"
#include "startup/GAssetBundleInfo.h"
#include "startup/GGlobalPool.h"
#include "startup/GPrefabAsyncLoaderMgr.h"
#include "startup/GPrefabPath.h"
#include "startup/GPrefabPathCollector.h"
#include "startup/GPrefabPool.h"
#include "startup/GResourceID.h"
#include "startup/GResourceLinker.h"

void RegisterStartupComponentTypes() {
  engine::RegisterComponent<GPrefabPool>("GPrefabPool").Field("m_PreLoadList", &GPrefabPool::m_PreLoadList);
  engine::RegisterComponent<GGlobalPool>("GGlobalPool").Base("GPrefabPool");
  engine::RegisterComponent<GPrefabAsyncLoaderMgr>("GPrefabAsyncLoaderMgr");
  engine::RegisterComponent<GAssetBundleInfo>("GAssetBundleInfo")
      .Field("m_AssetBundlesFolderTarget", &GAssetBundleInfo::m_AssetBundlesFolderTarget)
      .Field("m_TargetResouces", &GAssetBundleInfo::m_TargetResouces);
  engine::RegisterComponent<GPrefabPathCollector>("GPrefabPathCollector")
      .Field("m_First", &GPrefabPathCollector::m_First)
      .Field("m_Second", &GPrefabPathCollector::m_Second)
      .Field("m_Third", &GPrefabPathCollector::m_Third)
      .Field("m_Fourth", &GPrefabPathCollector::m_Fourth)
      .Field("m_Fivth", &GPrefabPathCollector::m_Fivth)
      .Field("m_Sixth", &GPrefabPathCollector::m_Sixth)
      .Field("m_Seventh", &GPrefabPathCollector::m_Seventh)
      .Field("m_Eighth", &GPrefabPathCollector::m_Eighth);
  engine::RegisterComponent<GResourceID>("GResourceID").Field("m_strResourceID", &GResourceID::m_strResourceID);
  engine::RegisterComponent<GResourceLinker>("GResourceLinker")
      .Field("m_strSourcePath", &GResourceLinker::m_strSourcePath)
      .Field("m_strEnumName", &GResourceLinker::m_strEnumName)
      .Field("m_Components", &GResourceLinker::m_Components);
}
