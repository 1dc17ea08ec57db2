# sources of the core: manager (game manager and its companions, start-up settings, sound, maths)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/audio_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_music_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_performance_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_manager_scene_flow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/load_level_music_from_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/looping_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_camera_point.cpp
  ${CMAKE_CURRENT_LIST_DIR}/play_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_manager_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_refs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/set_initial_settings.cpp)
# The text, menu and feedback folders hold the few services the game manager calls; each of them
# also depends on the core.
list(APPEND FZ_CORE_DEPS fz_engine_scene fz_engine_platform fz_engine_audio fz_text fz_frontend fz_feedback)
