# The profile work of a first start, against the same key writes saved one at a time and saved
# once; and TRELX.INI of a first start against the bytes it held when each write was a save.
add_executable(profile_bench ${CMAKE_CURRENT_SOURCE_DIR}/profile_bench.cpp)
target_link_libraries(profile_bench PRIVATE tariff platform_core benchmark::benchmark)
target_compile_definitions(profile_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                                TRELVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(profile_bench TRELX2E)
