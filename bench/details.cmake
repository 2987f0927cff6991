# The details window: the last day of a ten-year log listed into it, from Enter to the painted
# list, against the listing without windows, as a ratio measured in the same run.
add_executable(details_bench ${CMAKE_CURRENT_SOURCE_DIR}/details_bench.cpp)
target_link_libraries(details_bench PRIVATE trelvix_app benchmark::benchmark)
target_include_directories(details_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(details_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(details_bench TRELX2E)
