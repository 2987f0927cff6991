# The main window's New: a ten-year log cleared and chosen again in the file dialog until the list
# is painted, against the start-up evaluation of the same log, as a ratio measured in one run.
add_executable(commands_bench ${CMAKE_CURRENT_SOURCE_DIR}/commands_bench.cpp)
target_link_libraries(commands_bench PRIVATE trelvix_app benchmark::benchmark)
target_include_directories(commands_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(commands_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(commands_bench TRELX2E)
