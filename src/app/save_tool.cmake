# the fuzzle-save command-line tool: a save file as JSON and back
add_executable(fuzzle-save ${CMAKE_CURRENT_LIST_DIR}/fuzzle_save.cpp)
target_link_libraries(fuzzle-save PRIVATE fz_options fz_core)
