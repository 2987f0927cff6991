# The details window: the last day of a ten-year log listed into it, from Enter to the painted
# list, against the listing without windows, as a ratio over rounds measured in the same run.
trelvix_bench(details_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/details_bench.cpp LIBS trelvix_app)
