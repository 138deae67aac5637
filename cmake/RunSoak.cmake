# Plays a cycle scenario many times over and checks that the memory stays level:
#   cmake -DPROGRAM=... [-DPROGRAM_ARGS=a;b] -DCYCLE=... -DSHORT=50 -DLONG=500 -DALLOWED_KIB=2048 -DWORK_DIR=... -P RunSoak.cmake
# The scenario of N cycles is the cycle file N times over, made here. The peak resident memory
# of each run is measured by GNU time; the long run may exceed the short one by ALLOWED_KIB.
find_program(GNU_TIME NAMES time PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT GNU_TIME)
    message(FATAL_ERROR "GNU time (/usr/bin/time) is needed: tools/setup.sh installs it")
endif()

file(READ ${CYCLE} cycle)
get_filename_component(stem ${CYCLE} NAME_WE)
file(MAKE_DIRECTORY ${WORK_DIR})

function(peak_of cycles result)
    set(scenario ${WORK_DIR}/${stem}-${cycles}.scn)
    string(REPEAT "${cycle}" ${cycles} text)
    file(WRITE ${scenario} "${text}")
    set(peak_file ${WORK_DIR}/${stem}-${cycles}.peak)
    execute_process(
        COMMAND ${GNU_TIME} -f %M -o ${peak_file} ${PROGRAM} ${PROGRAM_ARGS} --scenario ${scenario}
        OUTPUT_QUIET
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${cycles} cycles: exit status ${status}\n${errors}")
    endif()
    file(STRINGS ${peak_file} lines)
    list(GET lines -1 peak)
    set(${result} ${peak} PARENT_SCOPE)
endfunction()

peak_of(${SHORT} short_peak)
peak_of(${LONG} long_peak)
math(EXPR growth "${long_peak} - ${short_peak}")
message(STATUS "peak ${short_peak} KiB after ${SHORT} cycles, ${long_peak} KiB after ${LONG}: ${growth} KiB more")
if(growth GREATER ALLOWED_KIB)
    message(FATAL_ERROR "the memory grows over the cycles: ${growth} KiB more than after ${SHORT}, "
                        "at most ${ALLOWED_KIB} KiB allowed")
endif()
