trelvix_fuzz(help_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/help_file_fuzz.cpp LIBS platform_core)
