trelvix_fuzz(profile SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/profile_fuzz.cpp LIBS platform_core tariff)
