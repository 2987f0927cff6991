trelvix_fuzz(log SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/log_fuzz.cpp LIBS evaluation)
