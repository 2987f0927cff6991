# Included by cpack for each generator: for the Debian package, Depends from the binaries that it
# packs, by dpkg-shlibdeps as CPack would run it. The build tree's binaries need the same
# libraries as the stripped ones that are packed.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
include(${CPACK_TRELVIX_BINARIES_FILE})
find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
if(NOT SHLIBDEPS_EXECUTABLE)
    message(FATAL_ERROR "The package's dependencies need dpkg-shlibdeps (package dpkg-dev)")
endif()
# dpkg-shlibdeps reads debian/control of the folder it runs in; an empty one is enough.
file(WRITE ${CPACK_TRELVIX_SHLIBDEPS_DIR}/debian/control "")
execute_process(COMMAND ${SHLIBDEPS_EXECUTABLE} -O ${TRELVIX_PACKAGE_BINARIES}
    WORKING_DIRECTORY ${CPACK_TRELVIX_SHLIBDEPS_DIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps ${TRELVIX_PACKAGE_BINARIES}: ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
