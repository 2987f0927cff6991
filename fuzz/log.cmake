trelvix_fuzz(log SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/log_fuzz.cpp LIBS evaluation)
target_include_directories(log_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
