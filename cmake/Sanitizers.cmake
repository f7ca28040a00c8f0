# Builds that look for faults (clang): scripts/check.sh runs them.
#
#   -DCLIENT_SANITIZE=address,undefined   every target instrumented
#   -DCLIENT_SANITIZE=thread
#   -DCLIENT_FUZZ=ON                      libFuzzer's coverage on every target and the
#                                         fuzz targets of fuzz/ (address,undefined
#                                         unless CLIENT_SANITIZE says otherwise)
#
# A fault stops the program at once (no recovery), so a test or fuzz run that
# hits one fails. The normal build sets neither and is unchanged.
#
#   -DCLIENT_SHARED_LIBS=ON               engine and client as shared libraries

# Engine and client as shared libraries: each instrumented test program then
# links only its own code instead of a copy of the whole client (a few MB each,
# not hundreds). Used by the builds that look for faults; releases stay static.
option(CLIENT_SHARED_LIBS "Build the engine and client libraries as shared libraries" OFF)
if(CLIENT_SHARED_LIBS)
  set(CLIENT_LIBRARY_TYPE SHARED)
else()
  set(CLIENT_LIBRARY_TYPE STATIC)
endif()

set(CLIENT_SANITIZE "" CACHE STRING "Sanitizers for every target (address,undefined or thread); clang")
option(CLIENT_FUZZ "Build the fuzz targets of fuzz/ with libFuzzer (clang)" OFF)

if(CLIENT_FUZZ AND NOT CLIENT_SANITIZE)
  set(CLIENT_SANITIZE "address,undefined")
endif()

if(CLIENT_SANITIZE OR CLIENT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CLIENT_SANITIZE and CLIENT_FUZZ need clang (CMAKE_CXX_COMPILER=clang++-14)")
  endif()
endif()

if(CLIENT_SANITIZE)
  add_compile_options(-fsanitize=${CLIENT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -gline-tables-only)
  add_link_options(-fsanitize=${CLIENT_SANITIZE})
  if(CLIENT_SANITIZE MATCHES "address")
    # The standard library's own bounds and state checks (operator[], front() of
    # an empty container, ...): reads inside a container's spare capacity that
    # AddressSanitizer alone cannot see.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
  endif()
  if(CLIENT_SANITIZE MATCHES "undefined")
    # clang 14 cannot emit the function-type check's data for some files
    # ("Cannot represent a difference across sections"); every other check stays.
    add_compile_options(-fno-sanitize=function)
    add_link_options(-fno-sanitize=function)
  endif()
endif()

if(CLIENT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
