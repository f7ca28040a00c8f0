#pragma once
// The observer of one badge kind in the badge registry (GNewMarkMgr): told
// with the kind's info after every change of that kind.

class GNewMarkInfo;

class INewMarkNotify {
 public:
  virtual ~INewMarkNotify() = default;
  virtual void OnUpdateData(GNewMarkInfo* info) = 0;
};
