# tests of the core: manager
fz_test(test_core_manager
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio_manager_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device_performance_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_manager_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/math_ease_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/set_initial_settings_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_minigames)
