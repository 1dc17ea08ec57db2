# Third-party libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
if(FZ_BENCH)
  find_package(benchmark REQUIRED)
endif()
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
include(GoogleTest)

# stb is header-only; its implementation is compiled once in engine/render.
find_path(STB_INCLUDE_DIR stb/stb_image.h REQUIRED)
add_library(fz_stb INTERFACE)
target_include_directories(fz_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR}/stb)

# cpp-httplib (tests only: a loopback server).
find_path(HTTPLIB_INCLUDE_DIR httplib.h)
