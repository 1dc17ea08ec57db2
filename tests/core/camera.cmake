# tests of the core: camera (game camera, rig, shake, pixel-perfect output, pointer cursor)
fz_test(test_core_camera
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/camera_output_test.cpp
  DEPS
    fz_core fz_engine_physics)
