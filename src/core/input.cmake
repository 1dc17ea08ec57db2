# sources of the core: input (list(APPEND FZ_CORE_SOURCES ...) and list(APPEND FZ_CORE_DEPS ...))
