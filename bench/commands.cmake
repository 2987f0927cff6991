# The main window's New: a ten-year log cleared and chosen again in the file dialog until the list
# is painted, against the start-up evaluation of the same log, as a ratio measured in one run.
trelvix_bench(commands_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/commands_bench.cpp
              LIBS trelvix_app)
