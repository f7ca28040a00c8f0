#pragma once
// The sockets of a model, set in its template. The first request builds a
// cache by socket type from the list (entries without a bone and repeated
// types are left out with a warning, the first of a type wins); a type the
// list lacks is cached once as a socket on the model's own scene object, with
// one warning. The cache is never cleared; pointers into it stay valid for the
// component's life.

#include <boost/describe/class.hpp>

#include <map>
#include <vector>

#include "engine/Component.h"
#include "world/objects/GSocketInfo.h"

class GSocketCtrl : public engine::Behaviour {
 public:
  std::vector<GSocketInfo> m_SocketInfos;

  const GSocketInfo* GetSocketInfo(Type_Socket type);
  // The socket's bone position; the model's own position when the bone is gone.
  engine::Vector3 GetWorldPos(Type_Socket type);
  // The socket's bone; null (with a warning) when the bone is gone.
  engine::GameObject* GetSocketObj(Type_Socket type);

 private:
  std::map<Type_Socket, GSocketInfo> m_CacheSocketInfo;
  BOOST_DESCRIBE_CLASS(GSocketCtrl, (), (m_SocketInfos), (), ())
};
