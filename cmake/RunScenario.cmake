# Plays one scenario file:
# cmake -DPROGRAM=... [-DPROGRAM_ARGS=...] -DSCENARIO=... [-DEXPECTED=...] -P RunScenario.cmake
# Passes when the program exits with 0 (every expect held) and, when EXPECTED names a file,
# prints exactly that file's lines (so message boxes and input boxes are checked too).
# The arguments come as one list whose separators were escaped to pass through CTest.
string(REPLACE "\\;" ";" PROGRAM_ARGS "${PROGRAM_ARGS}")
# With ICU_REGENERATE_OUT set in the environment, a scenario that passes writes what it
# printed into EXPECTED instead (tools/regenerate_scenario_outputs.sh).
execute_process(
    COMMAND ${PROGRAM} ${PROGRAM_ARGS} --scenario ${SCENARIO}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n--- output\n${output}--- errors\n${errors}")
endif()
if(EXPECTED AND DEFINED ENV{ICU_REGENERATE_OUT})
    file(WRITE ${EXPECTED} "${output}")
elseif(EXPECTED)
    file(READ ${EXPECTED} expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- got\n${output}")
    endif()
endif()
