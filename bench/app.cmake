# The main window: a ten-year log evaluated into it against the evaluation without windows, and
# the program's start against a minimal Qt window's, each as a ratio measured in the same run.
add_executable(app_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE trelvix_app benchmark::benchmark)
target_include_directories(app_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(app_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             TRELVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(app_bench TRELX2E)
