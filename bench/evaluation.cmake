# The evaluation of a long log against a bare read of its lines, and the memory it takes.
trelvix_bench(evaluation_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/evaluation_bench.cpp
              LIBS evaluation)
