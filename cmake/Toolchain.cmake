# Compiler, linker and cache settings shared by every target.
add_compile_options(-Wall -Wextra -fdiagnostics-color=always)
# Warnings stop the build of the project's own code (the dependencies are
# installed packages, compiled elsewhere), under g++ (the normal build) and
# clang (the sanitizer and fuzz builds) alike. -DCLIENT_WERROR=OFF for a local
# build with a compiler this tree is not kept clean for.
option(CLIENT_WERROR "Treat compiler warnings as errors (g++ and clang)" ON)
if(CLIENT_WERROR AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
  add_compile_options(-Werror)
endif()
if(CLIENT_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlapping copies, oversized bounds and pointer overflows
  # inside the standard library's own string copy (`char_traits::copy`, where a
  # literal is joined to a moved string, `"<" + name`, and in strings copied at
  # -O3): known false positives of that release, raised in the library's
  # headers, not ours.
  if(CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
  endif()
endif()
# Every function and every object in a section of its own, so that the link of
# the client can leave out what nothing calls or reads (app/CMakeLists.txt).
add_compile_options(-ffunction-sections -fdata-sections)
# Coroutines are standard in C++20; g++ 12 still wants the switch spelled out.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fcoroutines>)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  # The compiler puts code it knows to be cold (error paths, the split-off
  # cold parts of functions) in .text.unlikely and start-up code in
  # .text.startup; kept apart, the pages of hot code hold no cold code, and a
  # run maps about half of the program's code instead of nearly all of it.
  # LLD merges them unless told to keep them; the GNU linker's own script
  # keeps them apart already and knows no such option, so a target linked
  # with it (CLIENT_GNU_LINKER set on the target) gets neither.
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:CLIENT_GNU_LINKER>>>:-fuse-ld=lld;-Wl,-z,keep-text-section-prefix>")
endif()
