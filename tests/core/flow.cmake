# tests of the core: scene flow and level state (timelines on a virtual clock, coins, the stuck
# hint, the easy-mode offer, the fall out of the level, the start-up scenes)
fz_test(test_core_flow
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flow_timeline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/level_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_scenes_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_player fz_level fz_engine_particles fz_minigames)
