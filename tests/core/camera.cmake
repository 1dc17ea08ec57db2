# tests of the core: camera
