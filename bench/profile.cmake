# A first start's key writes into TRELX.INI, each opening, parsing and saving the profile, against
# the same writes into one profile in memory saved once.
trelvix_bench(profile_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/profile_bench.cpp
              LIBS tariff platform_core evaluation)
