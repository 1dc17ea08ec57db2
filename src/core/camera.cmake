# sources of the core: camera (game camera, rig, shake, pixel-perfect output, pointer cursor)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/camera_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_man.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_shake.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_track.cpp
  ${CMAKE_CURRENT_LIST_DIR}/camera_transition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_hands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_cursor_movement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pixel_perfect_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_camera_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/res_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_size_adjust.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stay_on_object_xy_cam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xbr.cpp)
list(APPEND FZ_CORE_DEPS fz_engine_render fz_engine_anim fz_engine_input fz_engine_physics)
