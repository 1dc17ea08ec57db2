# sources of the core: manager (list(APPEND FZ_CORE_SOURCES ...) and list(APPEND FZ_CORE_DEPS ...))
