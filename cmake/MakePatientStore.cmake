# Makes the store of patients that the patient scenarios start with:
# cmake -DPROGRAM=... -DSTORE=... -DSCENARIO=... -P MakePatientStore.cmake
# The folder of STORE is emptied, then PROGRAM enters the patients through its patient window
# as SCENARIO says, so the store is written by the code under test and no binary file is kept.
get_filename_component(folder ${STORE} DIRECTORY)
file(REMOVE_RECURSE ${folder})
execute_process(
    COMMAND ${PROGRAM} --patients ${STORE} --scenario ${SCENARIO}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n--- output\n${output}--- errors\n${errors}")
endif()
