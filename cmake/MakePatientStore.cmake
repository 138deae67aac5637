# Makes the store of patients that the patient scenarios start with:
# cmake -DPROGRAM=... -DSTORE=... -DSCENARIO=... -P MakePatientStore.cmake
# The folder of STORE is emptied, then PROGRAM enters the patients through its patient window
# as SCENARIO says, so the store is written by the code under test and no binary file is kept.
get_filename_component(folder ${STORE} DIRECTORY)
file(REMOVE_RECURSE ${folder})
# Played as any scenario is, with the store named and no output to compare.
set(PROGRAM_ARGS --patients ${STORE})
unset(EXPECTED)
include(${CMAKE_CURRENT_LIST_DIR}/RunScenario.cmake)
