# Run as a test: TRELVIX names neither libcups nor libasound among the libraries it needs, so a
# start maps neither (nor CUPS' TLS, Kerberos and DNS-SD libraries); TRELXCUPS.so and the tone
# load them when the first printout or tone asks for them.
#   cmake -DPROGRAM=path/to/TRELVIX -P start_libraries.cmake
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
if(NOT needed)
    message(FATAL_ERROR "no needed libraries found in ${PROGRAM}")
endif()
foreach(entry IN LISTS needed)
    if(entry MATCHES "libcups|libasound")
        message(FATAL_ERROR "${PROGRAM} loads at start: ${entry}")
    endif()
endforeach()
list(LENGTH needed count)
message(STATUS "${count} libraries needed at start, none of them for printing or sound")
