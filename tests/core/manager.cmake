# tests of the core: manager
