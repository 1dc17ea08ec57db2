# tests of the core: save (save file and slots, fuzzle-save, sprite buttons, save-slot screen)
fz_test(test_core_save
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_save_data_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_format_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_mono_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_slot_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_test_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_tool_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_minigames)
add_dependencies(test_core_save fuzzle-save)
target_compile_definitions(test_core_save PRIVATE FZ_SAVE_TOOL="$<TARGET_FILE:fuzzle-save>")

# The Mono cross-check: the save classes compiled under the file's names (namespace and assembly
# Fuzzle.Save), read and written by the runtime's own serialiser.
find_program(FZ_MCS mcs)
find_program(FZ_MONO mono)
if(FZ_MCS AND FZ_MONO)
  set(save_check_exe ${CMAKE_CURRENT_BINARY_DIR}/save_mono/Fuzzle.Save.exe)
  add_custom_command(
    OUTPUT ${save_check_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/save_mono
    COMMAND ${FZ_MCS} -nologo -codepage:utf8 -warnaserror+ -r:System.Core
            -out:${save_check_exe} ${CMAKE_CURRENT_LIST_DIR}/mono/SaveCheck.cs
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/mono/SaveCheck.cs
    COMMENT "Compiling the Mono save check"
    VERBATIM)
  add_custom_target(save_mono_check DEPENDS ${save_check_exe})
  add_dependencies(test_core_save save_mono_check)
  target_compile_definitions(test_core_save PRIVATE
    FZ_MONO="${FZ_MONO}"
    FZ_SAVE_MONO_CHECK="${save_check_exe}")
endif()

# The save file's whole read under libFuzzer (FZ_FUZZ): just the save's own sources, so the
# target needs no game manager.
set(save_read_sources save_format game_data_fields level_dictionary string_set save_json)
list(TRANSFORM save_read_sources PREPEND ${PROJECT_SOURCE_DIR}/src/core/save/)
list(TRANSFORM save_read_sources APPEND .cpp)
fz_fuzz(fuzz_core_save_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_save_reader.cpp ${save_read_sources}
  DEPS fz_engine_nrbf fz_engine_object)
