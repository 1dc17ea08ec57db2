# tests of the core: input
