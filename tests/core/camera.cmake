# tests of the core: camera (game camera, rig, shake, pixel-perfect output, pointer cursor)
fz_test(test_core_camera
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/camera_output_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_follow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_rig_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_shake_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_cursor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_size_adjust_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/camera_helpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/backgrounds_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/focus_camera_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/helpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/legacy_cursor_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_engine_physics fz_minigames)
