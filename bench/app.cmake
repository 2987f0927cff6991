# The main window: a ten-year log evaluated into it against the evaluation without windows, and
# the program's start against a window linked to Qt Widgets alone, each as a ratio over rounds
# measured in the same run. The two starts are programs of their own beside the benchmark.
add_executable(start_trelvix ${CMAKE_CURRENT_SOURCE_DIR}/start_trelvix.cpp)
target_link_libraries(start_trelvix PRIVATE trelvix_app)
add_dependencies(start_trelvix TRELX2E)

add_executable(start_qt_window ${CMAKE_CURRENT_SOURCE_DIR}/start_qt_window.cpp)
target_link_libraries(start_qt_window PRIVATE Qt6::Widgets)

add_executable(app_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp)
target_link_libraries(app_bench PRIVATE trelvix_app benchmark::benchmark)
target_include_directories(app_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(app_bench PRIVATE TRELVIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             TRELVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(app_bench TRELX2E start_trelvix start_qt_window)
