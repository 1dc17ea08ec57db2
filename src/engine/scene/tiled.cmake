# Tiled map import (list(APPEND FZ_SCENE_TILED_SOURCES ...))
