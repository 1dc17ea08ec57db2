# tests of the core: input (action map, named controls, cheats, touch fingers, touch controls)
fz_test(test_core_input
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/input_action_map_test.cpp
  DEPS
    fz_core)
