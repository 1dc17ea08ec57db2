# sources of the core: save (list(APPEND FZ_CORE_SOURCES ...) and list(APPEND FZ_CORE_DEPS ...))
