# The main window: a ten-year log evaluated into it against the evaluation without windows, and
# the program's start against a window linked to Qt Widgets alone, each as a ratio over rounds
# measured in the same run. The two starts are programs of their own beside the benchmark.
add_executable(start_trelvix ${CMAKE_CURRENT_SOURCE_DIR}/start_trelvix.cpp)
target_link_libraries(start_trelvix PRIVATE trelvix_app)
# Its window's parts are reached as the benchmarks reach them.
target_include_directories(start_trelvix PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
add_dependencies(start_trelvix TRELX2E)

add_executable(start_qt_window ${CMAKE_CURRENT_SOURCE_DIR}/start_qt_window.cpp)
target_link_libraries(start_qt_window PRIVATE Qt6::Widgets)

trelvix_bench(app_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp LIBS trelvix_app)
add_dependencies(app_bench start_trelvix start_qt_window)
