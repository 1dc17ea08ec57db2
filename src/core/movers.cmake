# sources of the core: movers (sine sway and bob, orbit, grid snapping, follow helpers)
list(APPEND FZ_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/go_to_object_xy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orbit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_core_mover_types.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sin_x.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sin_y.cpp
  ${CMAKE_CURRENT_LIST_DIR}/snap_to_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stay_on_object_xy.cpp)
list(APPEND FZ_CORE_DEPS fz_engine_render)
