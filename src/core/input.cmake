# sources of the core: input (action map, named controls, cheats, touch fingers, touch controls)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gamepad_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gamepad_controls_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_binding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_devices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_inputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_input.cpp)
list(APPEND FZ_CORE_DEPS fz_engine_input fz_engine_render nlohmann_json::nlohmann_json)
