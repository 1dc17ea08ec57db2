# Shared compile settings and the helpers every folder uses to declare its targets.

add_library(fz_options INTERFACE)
target_compile_options(fz_options INTERFACE
  -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  # GCC 12 reports impossible overlaps inside std::string copies at -O3 (a known false positive).
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<BOOL:${FZ_WERROR}>:-Werror>)
target_include_directories(fz_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(fz_options INTERFACE
  FZ_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
  FZ_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  $<$<CONFIG:Debug>:FZ_DEVELOPMENT_BUILD=1>)
# Debug info is most of a debug build's size: compressed, the dev, release and sanitizer builds
# fit side by side on a small disk.
target_compile_options(fz_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
target_link_options(fz_options INTERFACE $<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
if(FZ_SANITIZE)
  # Position-dependent: the sanitizers' check data is mostly pointers, which a PIE binary would
  # carry a second time as load-time relocations (a third of every test binary's size).
  target_compile_options(fz_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined -fno-pie)
  target_link_options(fz_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()
# Fuzzing: every library gets libFuzzer's coverage and the sanitizers, so a target reaches the
# code it drives; fz_fuzz adds libFuzzer's main.
if(FZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FZ_FUZZ needs clang (libFuzzer)")
  endif()
  # clang 14 can't assemble the function-type check beside libFuzzer's coverage in some of the
  # game's files ("Cannot represent a difference across sections"), so that one check is off.
  target_compile_options(fz_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                         -fno-sanitize=function)
  target_link_options(fz_options INTERFACE -fsanitize=address,undefined)
endif()

# fz_library(name SOURCES ... DEPS ...): one static library per source folder.
function(fz_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC fz_options ${A_DEPS})
endfunction()

# fz_test(name SOURCES ... DEPS ...): a GoogleTest binary registered with CTest.
function(fz_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE fz_options fz_testing ${A_DEPS} GTest::gmock GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60)
endfunction()

# fz_bench(name SOURCES ... DEPS ...): a Google Benchmark binary; not part of CTest.
function(fz_bench name)
  if(NOT FZ_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE fz_options ${A_DEPS} benchmark::benchmark)
endfunction()

# fz_fuzz(name SOURCES ... DEPS ...): a libFuzzer target (FZ_FUZZ only); scripts/fuzz runs it.
function(fz_fuzz name)
  if(NOT FZ_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE fz_options ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
