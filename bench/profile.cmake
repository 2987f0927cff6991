# A first start's key writes into TRELX.INI, each opening, parsing and saving the profile, against
# the same writes into one profile in memory saved once.
add_executable(profile_bench ${CMAKE_CURRENT_SOURCE_DIR}/profile_bench.cpp)
target_link_libraries(profile_bench PRIVATE tariff platform_core benchmark::benchmark)
target_compile_definitions(profile_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(profile_bench TRELX2E)
