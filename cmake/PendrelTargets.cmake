# Helpers shared by every subsystem and test folder.

# Warnings for our own code (generated code gets none of these).
function(pendrel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# pendrel_compile_in_batches(<target>): with PENDREL_UNITY_BUILD, the
# target's sources are compiled a few at a time in one translation unit, and
# the Qt headers every source includes are precompiled once for the target.
# A source that cannot share a unit (names that clash with a neighbour's)
# says so with the SKIP_UNITY_BUILD_INCLUSION property.
function(pendrel_compile_in_batches target)
    if(NOT PENDREL_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/QtPrecompiled.h)
endfunction()

# pendrel_add_library(<name> [FOLDERS <dirs>...] [EXCLUDE <regex>...] [ALSO <files>...]
#                     [INCLUDES <dirs>...] [DEPS <targets>...])
# Builds every .cpp/.h of the calling folder (and subfolders) into the static
# library pendrel_<name>. FOLDERS limits the sources to those subfolders of
# the calling folder; EXCLUDE drops every file whose path matches one of the
# expressions (files that belong to another library); ALSO adds files from
# elsewhere (the exceptions another library's folders leave); INCLUDES adds
# folders (below the calling one) whose headers are included by bare name. DEPS are linked
# publicly: a subsystem may depend only on the layers below it. A library
# whose folders hold no source yet is an interface library.
function(pendrel_add_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;ALSO;INCLUDES;DEPS" ${ARGN})
    set(patterns)
    if(ARG_FOLDERS)
        foreach(folder ${ARG_FOLDERS})
            list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
                                 ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
        endforeach()
    else()
        set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(expression ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "${expression}")
    endforeach()
    list(APPEND sources ${ARG_ALSO})
    set(include_dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(folder ${ARG_FOLDERS} ${ARG_INCLUDES})
        list(APPEND include_dirs ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    if(compiled)
        add_library(pendrel_${name} STATIC ${sources})
        target_include_directories(pendrel_${name} PUBLIC ${include_dirs})
        target_link_libraries(pendrel_${name} PUBLIC ${ARG_DEPS})
        pendrel_warnings(pendrel_${name})
        pendrel_compile_in_batches(pendrel_${name})
    else()
        add_library(pendrel_${name} INTERFACE)
        target_include_directories(pendrel_${name} INTERFACE ${include_dirs})
        target_link_libraries(pendrel_${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# pendrel_add_test(<name> SOURCES <files>... [LIBS <targets>...] [LABELS <labels>...])
# Adds one QtTest test to ctest. The tests of a folder are linked into one
# program, the folder's runner <folder>_tests (one link instead of one per
# test): the first of SOURCES is the test's own file, <name>.cpp, whose entry
# registers under <name>, and ctest runs `<folder>_tests <name>`; the test still runs on
# its own (`ctest -R <name>`, or the runner with the name and QtTest's
# arguments). LIBS are linked into the runner. Every test runs headless, in
# UTC, with its own temporary configuration directory and working directory
# (the test main of tests/support sets them up; the environment here covers
# tools that bypass it). PENDREL_TEST_ARTIFACTS names the folder, outside that
# temporary directory, where the test saves what should outlive it (grabs of
# widgets). Every test carries the label `unit` unless LABELS says otherwise:
# tests that start the simulator or reach the network say `integration`
# (`./test.sh -L unit` runs the quick ones only).
function(pendrel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(runner ${folder}_tests)
    if(NOT TARGET ${runner})
        add_executable(${runner} ${PROJECT_SOURCE_DIR}/tests/support/TestRunnerMain.cpp)
        target_link_libraries(${runner} PRIVATE pendrel_testsupport pendrel_qttest)
        if(PENDREL_TEST_CODE_OPTIONS)
            target_compile_options(${runner} PRIVATE ${PENDREL_TEST_CODE_OPTIONS})
        endif()
        if(PENDREL_TEST_PCH)
            target_precompile_headers(${runner} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/TestPrecompiled.h)
        endif()
        if(PENDREL_UNITY_BUILD)
            # Tests compiled together share the code of the headers they all
            # use (instrumented inline functions are most of a test's object).
            # The runner's batches are made once the folder is read
            # (pendrel_batch_runner_sources).
            set_target_properties(${runner} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
            # A test's class uses names of its file's anonymous namespace;
            # in a batch its file is not the one compiled, and GCC warns of
            # a link that no other file can make.
            target_compile_options(${runner} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
            cmake_language(EVAL CODE "cmake_language(DEFER CALL pendrel_batch_runner_sources [[${runner}]])")
        endif()
        pendrel_warnings(${runner})
    endif()
    list(GET ARG_SOURCES 0 test_source)
    get_filename_component(test_source ${test_source} ABSOLUTE)
    get_filename_component(entry_name ${test_source} NAME_WE)
    if(NOT entry_name STREQUAL name)
        message(FATAL_ERROR "test ${name}: its entry registers under its file's name, ${entry_name}")
    endif()
    target_sources(${runner} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${runner} PRIVATE ${ARG_LIBS})
    set_property(GLOBAL PROPERTY PENDREL_TEST_RUNNER_${name} ${runner})
    set_property(GLOBAL PROPERTY PENDREL_TEST_SOURCE_${name} ${test_source})
    add_test(NAME ${name} COMMAND ${runner} ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;PENDREL_TEST=1;PENDREL_TEST_ARTIFACTS=${CMAKE_BINARY_DIR}/test-artifacts/${name}"
        TIMEOUT 300)
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# pendrel_test_alone(<names>...): the sources of these tests are compiled on
# their own, not in a batch with their neighbours: their file-local names
# clash with another test's of the folder.
function(pendrel_test_alone)
    foreach(name ${ARGN})
        get_property(test_source GLOBAL PROPERTY PENDREL_TEST_SOURCE_${name})
        if(NOT test_source)
            message(FATAL_ERROR "no test named ${name}")
        endif()
        set_property(SOURCE ${test_source} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()

# pendrel_test_batch(<names>...): these tests, whose file-local names clash
# with a neighbour's in the folder's batches but not with each other's, are
# compiled together in a batch of their own. A test compiled alone costs
# about three times what it costs in a batch.
function(pendrel_test_batch first)
    foreach(name ${first} ${ARGN})
        get_property(test_source GLOBAL PROPERTY PENDREL_TEST_SOURCE_${name})
        if(NOT test_source)
            message(FATAL_ERROR "no test named ${name}")
        endif()
        set_property(SOURCE ${test_source} PROPERTY UNITY_GROUP ${first})
    endforeach()
endfunction()

# pendrel_batch_runner_sources(<runner>): puts the runner's sources that no
# test batch names and that may share a unit, in the order given, into
# batches of 8, as a unity build's batches would be. Called once the folder
# is read.
function(pendrel_batch_runner_sources runner)
    get_target_property(listed ${runner} SOURCES)
    set(sources)
    foreach(source ${listed})
        get_filename_component(source ${source} ABSOLUTE)
        list(APPEND sources ${source})
    endforeach()
    list(REMOVE_DUPLICATES sources)
    set(index 0)
    set(batch 0)
    foreach(source ${sources})
        if(NOT source MATCHES "\\.(cpp|cxx|cc)$")
            continue()
        endif()
        # Sources of their own definitions or options are compiled alone.
        set(alone FALSE)
        foreach(property SKIP_UNITY_BUILD_INCLUSION UNITY_GROUP COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS
                         INCLUDE_DIRECTORIES)
            get_property(value SOURCE ${source} PROPERTY ${property})
            if(value)
                set(alone TRUE)
            endif()
        endforeach()
        if(alone)
            continue()
        endif()
        set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${runner}_${batch})
        math(EXPR index "${index} + 1")
        if(index EQUAL 8)
            set(index 0)
            math(EXPR batch "${batch} + 1")
        endif()
    endforeach()
endfunction()

# pendrel_test_runner(<name> <variable>): the program that runs test <name>.
function(pendrel_test_runner name variable)
    get_property(runner GLOBAL PROPERTY PENDREL_TEST_RUNNER_${name})
    if(NOT runner)
        message(FATAL_ERROR "no test named ${name}")
    endif()
    set(${variable} ${runner} PARENT_SCOPE)
endfunction()

# pendrel_test_link(<name> <targets>...): libraries test <name> needs beyond
# its folder's (linked into its runner).
function(pendrel_test_link name)
    pendrel_test_runner(${name} runner)
    target_link_libraries(${runner} PRIVATE ${ARGN})
endfunction()

# pendrel_test_sources(<name> <files>...): fixture sources of test <name>
# (compiled once into its runner, however many of its tests name them).
function(pendrel_test_sources name)
    pendrel_test_runner(${name} runner)
    target_sources(${runner} PRIVATE ${ARGN})
endfunction()

# pendrel_test_definitions(<name> <definitions>...): preprocessor definitions
# that only the source of test <name> sees.
function(pendrel_test_definitions name)
    get_property(test_source GLOBAL PROPERTY PENDREL_TEST_SOURCE_${name})
    set_property(SOURCE ${test_source} APPEND PROPERTY COMPILE_DEFINITIONS ${ARGN})
endfunction()

# pendrel_test_dependencies(<name> <targets>...): targets built before the
# runner of test <name> (programs the test starts).
function(pendrel_test_dependencies name)
    pendrel_test_runner(${name} runner)
    add_dependencies(${runner} ${ARGN})
endfunction()

# pendrel_add_tests_in_folder(LIBS <targets>... [LABELS <labels>...])
# Adds every tst_*.cpp of the calling folder as its own test executable,
# each with LABELS (default `unit`).
function(pendrel_add_tests_in_folder)
    cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        pendrel_add_test(${test_name} SOURCES ${test_source} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endforeach()
endfunction()
