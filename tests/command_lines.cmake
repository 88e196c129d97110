# Runs the programs with command lines that they must refuse, with status 2 and a word on why.
# cmake -DPIPKIN=... -DPLAYTEST=... -P command_lines.cmake
function(expect_refused)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 2 OR "${out}${err}" STREQUAL "")
        message(SEND_ERROR "expected status 2 and a reason from: ${ARGN}\n  got ${status}: ${out}${err}")
    endif()
endfunction()

expect_refused("${PIPKIN}" --data-dir "")
foreach(seconds inf nan -5 1e9)
    expect_refused("${PLAYTEST}" scene Scene2 --mash ${seconds})
endforeach()
foreach(shape 3:4 0:0 wide 4:)
    expect_refused("${PLAYTEST}" scene Scene2 --shape ${shape})
endforeach()
