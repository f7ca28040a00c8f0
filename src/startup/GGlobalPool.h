#pragma once
// The template pool shared by the whole client. Made from the template
// "Manager/GGlobalPool" (its pre-load list) on first use, kept across scene
// loads, destroyed by the singleton registry at the end (order 3) with all its
// pools and instances.

#include "core/GSingletoneByPrefabPool.h"
#include "startup/GPrefabPool.h"

class GGlobalPool : public GSingletoneByPrefabPool<GGlobalPool> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "Manager/GGlobalPool", true)
};
