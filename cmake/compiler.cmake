set(ORVELL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

if(ORVELL_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
  add_compile_options(-fsanitize=${ORVELL_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ORVELL_SANITIZE})
else()
  set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fno-math-errno")
endif()

option(ORVELL_FUZZ "Builds the fuzzers of the readers of saved and local files, with clang's libFuzzer" OFF)
if(ORVELL_FUZZ)
  # Everything is instrumented for the fuzzers' coverage; only the fuzzers themselves link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
include_directories(${PROJECT_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
