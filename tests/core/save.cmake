# tests of the core: save
