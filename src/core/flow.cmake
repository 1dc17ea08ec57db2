# scene flow and level state sources
