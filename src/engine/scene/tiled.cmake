# Tiled map import (list(APPEND FZ_SCENE_TILED_SOURCES ...))
list(APPEND FZ_SCENE_TILED_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tiled_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiled_level.cpp)
