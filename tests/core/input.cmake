# tests of the core: input (action map, named controls, cheats, touch fingers, touch controls)
fz_test(test_core_input
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cheats_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_action_map_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/primary_input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pointer_steps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/touch_buttons_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/touch_fingers_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_minigames)
