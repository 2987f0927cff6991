# Run as a test: every shell line under FOLDER that makes xdotool wait (a synchronous call or
# behave) puts a time limit on it with `timeout`.
#   cmake -DFOLDER=... -P bounded_waits.cmake
file(GLOB_RECURSE scripts "${FOLDER}/*.sh")
set(unbounded "")
foreach(script IN LISTS scripts)
    file(STRINGS ${script} lines REGEX "xdotool.*([-][-]sync|behave)")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#" AND NOT line MATCHES "timeout")
            list(APPEND unbounded "${script}: ${line}")
        endif()
    endforeach()
endforeach()
if(unbounded)
    list(JOIN unbounded "\n" text)
    message(FATAL_ERROR "xdotool waits without a time limit:\n${text}")
endif()
