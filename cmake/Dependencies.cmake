# Libraries come from Debian packages (scripts/install-deps.sh); nothing is vendored.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json)
find_package(pugixml CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
# libcurl (libcurl4-openssl-dev): the HTTP client, over the same TLS library.
# Its header only: the engine loads the library at its first request.
find_path(CURL_INCLUDE_DIR curl/curl.h REQUIRED)
# zlib: the gzip form of web-login bodies.
find_package(ZLIB REQUIRED)
# libpng and libjpeg-turbo: pictures downloaded at run time are decoded by them.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# Debian ships cpp-httplib split into a header and a compiled library (built
# with OpenSSL support): both are needed.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_library(HTTPLIB_LIBRARY NAMES cpp-httplib REQUIRED)
add_library(deps_httplib INTERFACE)
target_include_directories(deps_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_compile_definitions(deps_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT)
target_link_libraries(deps_httplib INTERFACE ${HTTPLIB_LIBRARY} OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

find_path(DETOUR_INCLUDE_DIR DetourNavMeshQuery.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
# Recast (the same package) generates navigation meshes from triangle meshes.
find_library(RECAST_LIBRARY Recast REQUIRED)
add_library(deps_detour INTERFACE)
target_include_directories(deps_detour SYSTEM INTERFACE ${DETOUR_INCLUDE_DIR})
target_link_libraries(deps_detour INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Bullet's collision library (libbullet-dev): the physics broadphase, a tree of
# the colliders' world bounds with its cache of overlapping pairs. Only the
# collision part and its maths are linked; no dynamics.
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_library(BULLET_COLLISION_LIBRARY BulletCollision REQUIRED)
find_library(BULLET_MATH_LIBRARY LinearMath REQUIRED)
add_library(deps_bullet INTERFACE)
target_include_directories(deps_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIR})
target_link_libraries(deps_bullet INTERFACE ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY})
