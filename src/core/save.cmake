# sources of the core: save (the save file and slots, sprite buttons, the save-slot screen)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_pointer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/erase_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_data_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_save_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_save_data_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_dictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/named_members.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_save_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_game_on_disable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_json.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_screen_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_slot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_set.cpp)
# game_save_data.cpp may also be listed by the manager's list, which came first.
list(REMOVE_DUPLICATES FZ_CORE_SOURCES)
list(APPEND FZ_CORE_DEPS fz_engine_nrbf fz_engine_platform fz_engine_physics fz_engine_render)
