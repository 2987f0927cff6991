# The profile work of a first start, against the same key writes saved one at a time and saved
# once; and TRELX.INI of a first start against the bytes it held when each write was a save.
trelvix_bench(profile_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/profile_bench.cpp
              LIBS tariff platform_core evaluation)
