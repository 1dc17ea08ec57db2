# sources of the core: manager (game manager and its companions, start-up settings, sound, maths)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/device_performance_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ease.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_math.cpp)
list(APPEND FZ_CORE_DEPS fz_engine_scene fz_engine_platform)
