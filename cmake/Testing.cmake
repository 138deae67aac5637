# Helpers that register Qt Test executables and scenario files with CTest.
# Every test runs offscreen under Russian regional settings, as CI does, and with the fonts
# it was written for alone (cmake/fonts.conf.in), whatever fonts the machine has; no setting
# of the machine's (/etc/xdg, such as a ward's store) reaches it.

set(ICU_FONT_CACHE ${CMAKE_BINARY_DIR}/fontconfig-cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${CMAKE_BINARY_DIR}/fonts.conf @ONLY)
set(ICU_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    LC_ALL=ru_RU.UTF-8
    LANG=ru_RU.UTF-8
    XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime
    XDG_CONFIG_DIRS=${CMAKE_BINARY_DIR}/xdg-config-dirs
    FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/fonts.conf
    ASAN_OPTIONS=detect_leaks=1
    LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)

# icu_add_qt_test(NAME SOURCES src... LIBRARIES lib...)
function(icu_add_qt_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
        TIMEOUT 120
        LABELS unit)
endfunction()

# icu_add_layout_test(NAME SOURCES src... LIBRARIES lib...)
# A layout test runs twice: as NAME at the default font and as NAME.large_font with the
# font 25 % larger in pixels (logical DPI 120, high-DPI scaling off so nothing else grows),
# both on a 1366 x 768 screen.
function(icu_add_layout_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    icu_add_qt_test(${name} SOURCES ${ARG_SOURCES} LIBRARIES testing ${ARG_LIBRARIES})
    set(environment ${ICU_TEST_ENVIRONMENT})
    list(FILTER environment EXCLUDE REGEX "^QT_QPA_PLATFORM=")
    list(APPEND environment QT_ENABLE_HIGHDPI_SCALING=0)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "${environment};QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/screen_default.json")
    add_test(NAME ${name}.large_font COMMAND ${name})
    set_tests_properties(${name}.large_font PROPERTIES
        ENVIRONMENT "${environment};QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/screen_large_font.json"
        TIMEOUT 120
        LABELS unit)
endfunction()

# icu_add_postgres_test(NAME SOURCES src... LIBRARIES lib...)
# A Qt Test that starts PostgreSQL servers of its own (testing/postgres_server.h): label
# "postgres" besides "unit", so that a machine without the server's programs can leave them
# out (ctest -LE postgres); there they skip, saying why.
function(icu_add_postgres_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    icu_add_qt_test(${name} SOURCES ${ARG_SOURCES} LIBRARIES postgres_server ${ARG_LIBRARIES})
    set_property(TEST ${name} APPEND PROPERTY LABELS postgres)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

# icu_add_postgres_run(NAME VARIANT ARGS args...)
# A further run of the Qt Test NAME, as NAME.VARIANT with ARGS, against PostgreSQL servers it
# starts itself: labelled "postgres" as icu_add_postgres_test's.
function(icu_add_postgres_run name variant)
    cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
    add_test(NAME ${name}.${variant} COMMAND ${name} ${ARG_ARGS})
    set_tests_properties(${name}.${variant} PROPERTIES
        ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
        TIMEOUT 300
        LABELS "unit;postgres")
endfunction()

# icu_pinned_to_qt_metrics(TEST...): the tests expect pixels as Qt 6.4 and DejaVu Sans lay
# them out (sizes, positions, pictures), not only relations between them. Label
# "qt_metrics" lets a Qt or font upgrade run them apart (ctest -L qt_metrics) and tell a
# change of metrics from a fault.
function(icu_pinned_to_qt_metrics)
    set_property(TEST ${ARGN} APPEND PROPERTY LABELS qt_metrics)
endfunction()

# icu_add_scenario_tests(PROGRAM_TARGET DIRECTORY)
# One test per *.scn file in DIRECTORY: the program plays it and must exit with 0 (every
# expect held). When NAME.out lies beside NAME.scn, the printed lines must equal it too. A
# scenario that expects a rectangle in pixels is pinned to Qt's metrics (see above).
function(icu_add_scenario_tests program directory)
    file(GLOB scenarios CONFIGURE_DEPENDS ${directory}/*.scn)
    foreach(scenario IN LISTS scenarios)
        get_filename_component(stem ${scenario} NAME_WE)
        set(expected ${directory}/${stem}.out)
        if(NOT EXISTS ${expected})
            set(expected "")
        endif()
        set(test_name scenario.${program}.${stem})
        add_test(NAME ${test_name}
                 COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DSCENARIO=${scenario}
                         -DEXPECTED=${expected} -P ${PROJECT_SOURCE_DIR}/cmake/RunScenario.cmake
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
            TIMEOUT 120
            LABELS scenario)
        file(STRINGS ${scenario} pixels REGEX "^expect [^ ]+:(geometry|plotarea) ")
        if(pixels)
            icu_pinned_to_qt_metrics(${test_name})
        endif()
    endforeach()
endfunction()

# The store of patients the patient scenarios start with, made afresh in each test run (the
# test patients.fixture, desktop/tests/CMakeLists.txt), and its current patient.
set(ICU_PATIENT_FIXTURE ${CMAKE_BINARY_DIR}/patients-fixture/patients.sqlite)
set(ICU_FIXTURE_PATIENT "ИБ-42")

# icu_add_patient_scenario_tests(PROGRAM_TARGET DIRECTORY [ARGS program arguments...])
# One test per *.scn file in DIRECTORY, as icu_add_scenario_tests, played with
# "--patients" the fixture store and "--patient" its patient. The scenarios only read the
# store, so they may run side by side.
function(icu_add_patient_scenario_tests program directory)
    cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
    set(arguments ${ARG_ARGS} --patients ${ICU_PATIENT_FIXTURE} --patient ${ICU_FIXTURE_PATIENT})
    string(REPLACE ";" "\\;" arguments "${arguments}")
    file(GLOB scenarios CONFIGURE_DEPENDS ${directory}/*.scn)
    foreach(scenario IN LISTS scenarios)
        get_filename_component(stem ${scenario} NAME_WE)
        set(test_name scenario.${program}.${stem})
        add_test(NAME ${test_name}
                 COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DPROGRAM_ARGS=${arguments}"
                         -DSCENARIO=${scenario} -P ${PROJECT_SOURCE_DIR}/cmake/RunScenario.cmake
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
            FIXTURES_REQUIRED patient_store
            TIMEOUT 120
            LABELS scenario)
    endforeach()
endfunction()

# icu_add_ward_scenario_tests(PROGRAM_TARGET DIRECTORY [ARGS program arguments...])
# One test per *.scn file in DIRECTORY, as icu_add_scenario_tests, played with "--patients" the
# ward's store on a PostgreSQL server started for the test alone (testing/with_ward_server):
# labels "scenario" and "postgres"; skipped where PostgreSQL 15 is not installed.
function(icu_add_ward_scenario_tests program directory)
    cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
    set(arguments $<TARGET_FILE:${program}> ${ARG_ARGS})
    string(REPLACE ";" "\\;" arguments "${arguments}")
    file(GLOB scenarios CONFIGURE_DEPENDS ${directory}/*.scn)
    foreach(scenario IN LISTS scenarios)
        get_filename_component(stem ${scenario} NAME_WE)
        set(expected ${directory}/${stem}.out)
        if(NOT EXISTS ${expected})
            set(expected "")
        endif()
        set(test_name scenario.${program}.${stem})
        add_test(NAME ${test_name}
                 COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:with_ward_server> "-DPROGRAM_ARGS=${arguments}"
                         -DSCENARIO=${scenario} -DEXPECTED=${expected} -P ${PROJECT_SOURCE_DIR}/cmake/RunScenario.cmake
                 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        set_tests_properties(${test_name} PROPERTIES
            ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
            SKIP_REGULAR_EXPRESSION "PostgreSQL 15 is not installed"
            TIMEOUT 120
            LABELS "scenario;postgres")
    endforeach()
endfunction()

# icu_add_soak_test(PROGRAM_TARGET CYCLE_FILE [ARGS program arguments...])
# The cycle scenario played 50 times and 500 times: the peak memory of the long run may
# exceed that of the short one by at most 2 MiB. Label "soak": run in the optimised build
# only, apart from the ordinary tests.
function(icu_add_soak_test program cycle)
    cmake_parse_arguments(ARG "" "" "ARGS" ${ARGN})
    string(REPLACE ";" "\\;" program_args "${ARG_ARGS}")
    set(test_name soak.${program})
    add_test(NAME ${test_name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DPROGRAM_ARGS=${program_args}"
                     -DCYCLE=${cycle} -DSHORT=50 -DLONG=500
                     -DALLOWED_KIB=2048 -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/soak
                     -P ${PROJECT_SOURCE_DIR}/cmake/RunSoak.cmake
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${test_name} PROPERTIES
        ENVIRONMENT "${ICU_TEST_ENVIRONMENT}"
        TIMEOUT 600
        LABELS soak)
endfunction()
