# sources of the core: camera (list(APPEND FZ_CORE_SOURCES ...) and list(APPEND FZ_CORE_DEPS ...))
