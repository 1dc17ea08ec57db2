# sources of the core: input (action map, named controls, cheats, touch fingers, touch controls)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/cheat_listener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cheats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gamepad_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gamepad_controls_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_action_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_binding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_devices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_platform_stubs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/multi_touch_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/player_inputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/primary_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_input_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speedrun_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_arrow_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_controlls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_inventory_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_settings_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_time_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whistle_icon.cpp)
list(APPEND FZ_CORE_DEPS fz_engine_input fz_engine_render fz_engine_physics nlohmann_json::nlohmann_json)
