# tests of the core: save (save file and slots, fuzzle-save, sprite buttons, save-slot screen)
fz_test(test_core_save
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game_save_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test_support.cpp
  DEPS
    fz_core)
