# sources of the core: scene flow and level state (transitions, fade overlay, preloaders, level
# data, coin tracker, level results, the game manager's scene changes in
# game_manager_scene_flow.cpp, listed with the manager)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_coins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_results.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_transitions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_flow_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_preloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_preloader_variants.cpp)
# The hero is one of the shared types the scene flow resets and poses, and the preloaders read
# the cutscene driver: CMake links these libraries together with the core.
list(APPEND FZ_CORE_DEPS fz_player fz_cutscenes fz_engine_anim fz_engine_render)
