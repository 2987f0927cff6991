# The evaluation of a long log against a bare read of its lines, and the memory it takes.
add_executable(evaluation_bench ${CMAKE_CURRENT_SOURCE_DIR}/evaluation_bench.cpp)
target_link_libraries(evaluation_bench PRIVATE evaluation benchmark::benchmark)
target_include_directories(evaluation_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(evaluation_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(evaluation_bench TRELX2E)
