# tests of the core: movers (sine sway and bob, grid snapping, follow helpers). The ray-cast
# mover of the hero's library stands in for an enemy's collision mover.
fz_test(test_core_movers
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/movers_test.cpp
  DEPS fz_core fz_text fz_frontend fz_feedback fz_cutscenes fz_player fz_engine_physics fz_minigames)
